// The date screens and the entry of draws on the real window system: the states and
// menu items on the way in and out, what is ignored while a second-level screen is
// open, and the whole road of a new draw and of a correction by real clicks.

#include "analysis/frequency_analysis.h"
#include "analysis/regression_analysis.h"
#include "analysis/skipping_analysis.h"
#include "dates/date_selection.h"
#include "gui_fixture.h"
#include "shell/selectors.h"
#include "support/live_session.h"

namespace {

class DateScreensFlow : public ProgramTest {
 protected:
  TMainWindow* Top() { return Live().TopWindow(); }
  void ClickTop(int id) { Click(Top(), id); }
  bool Enabled(const TWindow* w, int id) {
    QAction* a = Action(w, id);
    return a != nullptr && a->isEnabled();
  }
  // The grid runs down its five columns of seven: 1..7 in the first.
  void ClickNumber(int n) {
    const QPoint at(41 * ((n - 1) / 7) + 92, 39 * ((n - 1) % 7) + 158);
    QTest::mouseClick(HostOf(Top())->Client(), Qt::LeftButton, {}, at);
    SettleEvents();
  }
};

// Each date screen, its second-level screen, and back: the states and the menu items
// grayed on the way in and enabled again on the way out.
TEST_F(DateScreensFlow, SecondLevelScreensGrayAndRestoreTheirOpenersItems) {
  struct Road {
    int Button;
    Screen DateState, SecondState;
    int Help;
    bool Navigation;  // the opener has "Go Back" and "Go Forward" menus
  } const roads[] = {
      {Cmd::OpenChartDate, Screen::ChartDate, Screen::FrequencyChart, Cmd::HelpChartDate, true},
      {Cmd::OpenEntryDate, Screen::EntryDate, Screen::DataEntry, Cmd::HelpEntryDate, false},
      {Cmd::OpenTrendDate, Screen::TrendDate, Screen::TrendGraph, Cmd::HelpTrendDate, true}};
  for (const Road& r : roads) {
    Click(Live().MainWindow(), r.Button);
    ASSERT_EQ(Live().State(), r.DateState);
    TMainWindow* dates = Top();
    EXPECT_FALSE(Enabled(Live().MainWindow(), Cmd::About));
    EXPECT_TRUE(Enabled(dates, r.Help));
    ClickTop(Cmd::OpenSecondLevel);
    ASSERT_EQ(Live().State(), r.SecondState);
    EXPECT_FALSE(Enabled(dates, r.Help)) << r.Help;
    if (r.Navigation) {
      for (int id : {Cmd::GoBackFirst, Cmd::GoBackLast, Cmd::GoForwardFirst, Cmd::GoForwardLast})
        EXPECT_FALSE(Enabled(dates, id)) << id;
    }

    // Beneath the second-level screen the date screen takes no commands.
    const int chosen = Live().Chosen.Date.Selected;
    for (int id : {Cmd::DrawBack, Cmd::DrawAhead, Cmd::EightDrawsBack, Cmd::EightDrawsAhead,
                   Cmd::LastEnteredDraw, Cmd::ExitScreen, Cmd::OpenSecondLevel}) {
      dates->Command(id);
      SettleEvents();
    }
    EXPECT_EQ(Live().Chosen.Date.Selected, chosen);
    EXPECT_EQ(Live().State(), r.SecondState);

    ClickTop(Cmd::ExitSecondLevel);  // "Exit" or "Exit without Saving"
    ASSERT_EQ(Live().State(), r.DateState);
    EXPECT_EQ(Top(), dates);
    EXPECT_TRUE(Enabled(dates, r.Help));
    if (r.Navigation) {
      for (int id : {Cmd::GoBackFirst, Cmd::GoBackLast, Cmd::GoForwardFirst, Cmd::GoForwardLast})
        EXPECT_TRUE(Enabled(dates, id)) << id;
    }
    ClickTop(Cmd::ExitScreen);
    ASSERT_EQ(Live().State(), Screen::Main);
    EXPECT_TRUE(Enabled(Live().MainWindow(), Cmd::About));
  }
}

TEST_F(DateScreensFlow, ANewDrawByClicksIsCountedEverywhere) {
  const auto frequencyBefore = AnalyzeFrequency(Live().Draws.Latest(RecentSpan), 5).Counts;
  const DrawRow leaving = Live().Draws.All()[static_cast<std::size_t>(Live().Draws.Count() - 12)];
  const DrawRow entered{3, 8, 19, 26, 35};
  // Over the whole history (span 6) a drawing in the new draw ends the number's
  // current gap (the table keeps its counts); every other number's current gap grows.
  std::vector<GapTable> gapsBefore;
  for (int n = 1; n <= 35; ++n)
    gapsBefore.push_back(ComputeGapTable(Live().Draws.All(), n, Live().Draws.Count()));

  Click(Live().MainWindow(), Cmd::OpenEntryDate);  // "Enter New or Change Old Data"
  ClickTop(Cmd::DrawAhead);                        // "1 Draw Ahead": the next draw
  ClickTop(Cmd::OpenSecondLevel);                  // "Enter/Change Data"
  ASSERT_EQ(Live().State(), Screen::DataEntry);
  for (int n : entered) ClickNumber(n);
  ClickTop(Cmd::OpenFrequency);  // "Save New Data and Exit"
  ASSERT_EQ(Live().State(), Screen::EntryDate);
  EXPECT_EQ(Live().Draws.Count(), 821);
  EXPECT_EQ(Live().Chosen.Date.EntryCount, 821);
  EXPECT_EQ(Live().Chosen.Date.Row, 208) << "the choice stays on the stored draw";
  ClickTop(Cmd::ExitScreen);

  Click(Live().MainWindow(), Cmd::OpenFrequency);  // Frequency Analyzer, 12 draws
  ClickTop(Cmd::SpanButtonFirst + 4);
  const auto frequencyAfter = AnalyzeFrequency(Live().Draws.Latest(RecentSpan), 5).Counts;
  for (int n = 1; n <= 35; ++n) {
    int expected = frequencyBefore[static_cast<std::size_t>(n)];
    for (int e : entered) expected += e == n;
    for (int l : leaving) expected -= l == n;
    EXPECT_EQ(frequencyAfter[static_cast<std::size_t>(n)], expected) << n;
  }
  ClickTop(Cmd::ExitScreen);

  Click(Live().MainWindow(), Cmd::OpenRegression);  // Regression analyzer
  for (int n : entered)
    EXPECT_TRUE(AnalyzeRegression(Live().Draws.Latest(RecentSpan), n).Hit[208]) << n;
  ClickTop(Cmd::ExitScreen);

  Click(Live().MainWindow(), Cmd::OpenSkipping);  // Skipping habit table
  for (int n = 1; n <= 35; ++n) {
    const GapTable after = ComputeGapTable(Live().Draws.All(), n, Live().Draws.Count());
    const GapTable& was = gapsBefore[static_cast<std::size_t>(n - 1)];
    if (std::find(entered.begin(), entered.end(), n) != entered.end()) {
      EXPECT_EQ(after, was) << n << ": its current gap became an ended one";
    } else {
      EXPECT_NE(after, was) << n << ": its current gap grew by one draw";
    }
  }
  ClickTop(Cmd::ExitScreen);
}

TEST_F(DateScreensFlow, ACorrectionChangesOnlyItsOwnDraw) {
  const auto before = LiveDraws();
  Click(Live().MainWindow(), Cmd::OpenEntryDate);
  ClickTop(Cmd::DrawBack);  // "1 Draw Back": row 207
  ASSERT_EQ(Live().Chosen.Date.Row, 207);
  const int index = Live().Chosen.Date.Selected;
  ClickTop(Cmd::OpenSecondLevel);
  ASSERT_EQ(Live().State(), Screen::DataEntry);
  const DrawRow old = before[static_cast<std::size_t>(index)];
  ClickNumber(old[0]);  // deselect one old number
  int fresh = 1;
  while (std::find(old.begin(), old.end(), fresh) != old.end()) ++fresh;
  ClickNumber(fresh);
  ClickTop(Cmd::OpenFrequency);
  ASSERT_EQ(Live().State(), Screen::EntryDate);
  EXPECT_EQ(Live().Draws.Count(), 820);
  for (int i = 0; i < 820; ++i) {
    if (i == index) continue;
    EXPECT_EQ(Live().Draws.All()[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)])
        << i;
  }
  const DrawRow& changed = Live().Draws.All()[static_cast<std::size_t>(index)];
  EXPECT_NE(std::find(changed.begin(), changed.end(), fresh), changed.end());
  EXPECT_EQ(std::find(changed.begin(), changed.end(), old[0]), changed.end());
  ClickTop(Cmd::ExitScreen);
}

}  // namespace
