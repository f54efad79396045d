#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "chance/backtest_screen.h"
#include "chance/chance_commands.h"
#include "chance/chance_screen.h"
#include "chance/chance_texts.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/screen_state.h"
#include "stats/backtest.h"
#include "support/live_session.h"
#include "support/screen_session.h"

namespace {

struct Opening {
  int Command;
  Screen State;
  const char* Caption;
  int Help;
  const char* Dialog;
};

const Opening Openings[] = {
    {ChanceCmd::OpenChanceCheck, Screen::ChanceCheck, "Chance Check", 1141, "DIALOG_C"},
    {ChanceCmd::OpenBacktest, Screen::Backtest, "Backtest of Rules", 1142, "DIALOG_B"},
    {ChanceCmd::OpenDrawTests, Screen::DrawTests, "Draw Tests", 2001, "DIALOG_D"},
};

}  // namespace

TEST(ChanceScreens, TakeOnlyTheirOwnWayOutAndHelpWhileOpen) {
  for (const Opening& o : Openings) {
    SCOPED_TRACE(o.Caption);
    ScreenSession s;
    TMainWindow* main = Live().MainWindow();
    s.OpenMain(o.Command);
    ASSERT_EQ(Live().State(), o.State);
    ASSERT_NE(&s.Top(), main);
    // The main window's buttons and the other Statistics item do nothing meanwhile.
    main->Command(1000);
    main->Command(ChanceCmd::OpenChanceCheck + ChanceCmd::OpenBacktest - o.Command);
    main->Command(Cmd::ExitProgram);
    EXPECT_EQ(Live().State(), o.State);
    EXPECT_EQ(s.system.QuitCode, -1);
    // Its own help item shows its own dialog, over the screen.
    s.Send(o.Help);
    ASSERT_EQ(s.system.Dialogs.size(), 1u);
    EXPECT_EQ(s.system.Dialogs[0], o.Dialog);
    // "Exit" leaves as from any first-level screen; the second-level way out does not.
    s.Send(Cmd::ExitSecondLevel);
    EXPECT_EQ(Live().State(), o.State);
    s.Send(Cmd::ExitScreen);
    EXPECT_EQ(Live().State(), Screen::Main);
    EXPECT_EQ(&s.Top(), main);
  }
}

TEST(ChanceScreens, TheWindowManagersCloseActsAsExit) {
  for (const Opening& o : Openings) {
    ScreenSession s;
    s.OpenMain(o.Command);
    s.Top().CloseRequested();
    s.system.PaintAll();
    EXPECT_EQ(Live().State(), Screen::Main) << o.Caption;
    EXPECT_EQ(&s.Top(), Live().MainWindow());
  }
}

TEST(ChanceScreens, NewCommandsOutsideTheirScreensDoNothing) {
  ScreenSession s;
  Live().Chosen.TestSpan = 3;
  for (int id :
       {ChanceCmd::WholeHistory, ChanceCmd::Gaps, ChanceCmd::RuleFirst, ChanceCmd::RuleLast})
    Live().MainWindow()->Command(id);
  s.OpenMain(1000);
  for (int id : {ChanceCmd::WholeHistory, ChanceCmd::Gaps, ChanceCmd::RuleFirst}) s.Send(id);
  EXPECT_EQ(Live().Chosen.TestSpan, 1);
  EXPECT_EQ(Live().State(), Screen::Frequency);
  EXPECT_TRUE(s.system.Dialogs.empty());
}

TEST(ChanceCheck, SpanButtonsAndTheGapsPage) {
  ScreenSession s;
  Live().Chosen.TestSpan = 4;
  s.OpenMain(ChanceCmd::OpenChanceCheck);
  auto& screen = dynamic_cast<TChanceScreen&>(s.Top());
  EXPECT_EQ(Live().Chosen.TestSpan, 1);  // every visit starts on the 208 draws
  EXPECT_EQ(screen.Showing(), TChanceScreen::Page::Counts);
  ASSERT_EQ(screen.Buttons.size(), 8u);
  const int ids[] = {717, 718, 719, 720, 721, 722, 1027, 1013};
  const char* texts[] = {"208 Draws", "104 Draws", "52 Draws", "24 Draws",
                         "12 Draws",  "All Draws", "Gaps",     "Exit"};
  int x = 7;
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(screen.Buttons[i].Id, ids[i]);
    EXPECT_EQ(screen.Buttons[i].Text, texts[i]);
    EXPECT_EQ(screen.Buttons[i].X, x);
    EXPECT_EQ(screen.Buttons[i].Y, 395);
    EXPECT_EQ(screen.Buttons[i].Height, 40);
    x += screen.Buttons[i].Width;
  }
  EXPECT_EQ(x, 632);  // the row ends where the other screens' rows end

  s.Send(ChanceCmd::Gaps);
  EXPECT_EQ(screen.Showing(), TChanceScreen::Page::Gaps);
  ExpectTextsAt(s.Surface(),
                {{10, 5, Palette::DarkRed, "Gaps: Draws since each Number was last drawn"}});
  s.Send(ChanceCmd::WholeHistory);
  EXPECT_EQ(Live().Chosen.TestSpan, 6);
  EXPECT_EQ(screen.Showing(), TChanceScreen::Page::Counts);
  ExpectTextsAt(s.Surface(), {{10, 5, Palette::DarkRed, "All 820 Draws since October 4, 1991"}});
  s.Send(ChanceCmd::Gaps);
  s.Send(719);
  EXPECT_EQ(Live().Chosen.TestSpan, 3);
  EXPECT_EQ(screen.Showing(), TChanceScreen::Page::Counts);
  ExpectTextsAt(s.Surface(), {{10, 5, Palette::DarkRed, "Past 3 Months - 52 Draws"}});
}

TEST(ChanceCheck, DeliveredYearOfDrawsPixels) {
  ScreenSession s;
  s.OpenMain(ChanceCmd::OpenChanceCheck);
  const SpanChance c = AnalyzeChance(SpanRows(DeliveredHistory(), 1));
  const ChanceLines lines = ChanceTexts(c);
  ExpectTextsAt(s.Surface(), {{10, 5, Palette::DarkRed, "Past Year - 208 Draws"},
                              {10, 21, Palette::DarkBlue, lines.Uniformity},
                              {10, 37, Palette::DarkBlue, lines.Outside},
                              {10, 53, Palette::DarkBlue, lines.Spread},
                              {472, 21, Palette::DarkGreen, "Expected 29.71"},
                              {472, 37, Palette::Blue, "95% band 20 to 40"},
                              {472, 53, Palette::Red, "Outside the band"},
                              {10, 85, Palette::DarkGreen, lines.Hidden}});
  EXPECT_EQ(lines.Hidden,
            "A number would need 1.54 times its chance to be caught 4 times in 5 here");
  ExpectTextsAt(s.Surface(), {{10, 69, Palette::DarkGreen,
                               "Smallest p of the six spans 0.022 (52 draws): as small in 10% of "
                               "fair histories"}});
  // Number 8 (41 draws, above the band) and 18 (15, below it) in red, bars and labels;
  // the others in purple over yellow labels.
  const int top8 = 355 - 41 * 243 / 42;
  ExpectPixels(s,
               {
                   {"frame", 1, 1, Palette::Red},
                   {"bar of 8 at its top", 16 * 8 + 49, top8, Palette::Red},
                   {"above the bar of 8", 16 * 8 + 49, top8 - 1, Palette::LightGrey},
                   {"bar of 18", 16 * 18 + 49, 354, Palette::Red},
                   {"bar of 1", 16 * 1 + 49, 354, Palette::Purple},
                   {"expected line left of bar 1", 50, 355 - 208 * 243 / 294, Palette::DarkGreen},
                   {"number axis", 100, 357, Palette::DarkGreen},
                   {"count axis", 40, 200, Palette::DarkGreen},
               });
  EXPECT_TRUE(HasInk(s.Surface(), Rect{16 * 8 + 45, 376, 16 * 8 + 53, 392}, Palette::Red));
  EXPECT_TRUE(HasInk(s.Surface(), Rect{16 * 1 + 45, 376, 16 * 1 + 53, 392}, Palette::Yellow));
  EXPECT_FALSE(HasInk(s.Surface(), Rect{16 * 1 + 45, 376, 16 * 1 + 53, 392}, Palette::Red));
  // The band's ends as dotted blue lines left of the first bar.
  EXPECT_TRUE(
      HasInk(s.Surface(), Rect{41, 355 - 20 * 243 / 42, 60, 356 - 20 * 243 / 42}, Palette::Blue));
  EXPECT_TRUE(
      HasInk(s.Surface(), Rect{41, 355 - 40 * 243 / 42, 60, 356 - 40 * 243 / 42}, Palette::Blue));
  // Nothing below the frame's inside is touched: the buttons' row stays grey.
  EXPECT_FALSE(HasInk(s.Surface(), Rect{3, 393, 637, 437}, Palette::Purple));
}

TEST(BacktestOfRules, RuleMenuAndPixels) {
  ScreenSession s;
  s.OpenMain(ChanceCmd::OpenBacktest);
  auto& screen = dynamic_cast<TBacktestScreen&>(s.Top());
  EXPECT_EQ(screen.ShownRule(), 0);
  ASSERT_EQ(screen.Buttons.size(), 1u);
  EXPECT_EQ(screen.Buttons[0].Id, Cmd::ExitScreen);
  EXPECT_EQ(screen.Buttons[0].Y, 395);
  s.Send(ChanceCmd::RuleFirst + 2);
  EXPECT_EQ(screen.ShownRule(), 2);
  const Backtest b = RunBacktest(DeliveredHistory());
  const BacktestLines lines = BacktestTexts(b, 2);
  ExpectTextsAt(s.Surface(), {{10, 5, Palette::DarkRed, lines.Heading},
                              {10, 21, Palette::DarkBlue, lines.Mean},
                              {10, 37, Palette::DarkBlue, lines.Test},
                              {10, 53, Palette::DarkGreen, lines.Verdict},
                              {45, 379, Palette::Purple, "draw 208"}});
  ExpectPixels(s, {
                      {"frame", 1, 1, Palette::Red},
                      {"the sum starts at zero", 41, 232, Palette::Red},
                      {"zero line", 400, 232, Palette::DarkGreen},
                      {"axis", 40, 100, Palette::DarkGreen},
                  });
  // most-52 ends above zero, inside its axis.
  EXPECT_TRUE(HasInk(s.Surface(), Rect{620, 87, 630, 232}, Palette::Red));
  s.Send(ChanceCmd::RuleLast);
  EXPECT_EQ(screen.ShownRule(), 11);
  ExpectTextsAt(s.Surface(), {{10, 5, Palette::DarkRed, BacktestTexts(b, 11).Heading}});
}

// Where a message loop can deliver it, the whole history's spread share is simulated
// on a worker: the page shows its other figures and "computing..." for the spread at
// once, then draws that line alone, which leaves the picture a paint with the figure
// gives.
TEST(ChanceCheck, TheWholeHistorysSpreadIsComputedOnAWorker) {
  std::vector<DrawRow> rows = DeliveredHistory();
  rows.resize(777);  // a length no other test asks for
  std::vector<std::uint32_t> shown;
  {
    ScreenSession s(&rows);
    s.system.DeliverPosted = true;
    s.OpenMain(ChanceCmd::OpenChanceCheck);
    s.Send(ChanceCmd::WholeHistory);
    // Read before anything here simulates the same length, which takes as long.
    EXPECT_NE(s.Top().ScreenText().find("computing..."), std::string::npos);
    const ChanceLines counted = ChanceTexts(AnalyzeCounts(rows));
    ExpectTextsAt(s.Surface(), {{10, 21, Palette::DarkBlue, counted.Uniformity},
                                {10, 53, Palette::DarkBlue, "computing..."}});
    const ChanceLines lines = ChanceTexts(AnalyzeChance(rows));
    const int paints = s.Host().Paints();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The spread and the six spans' family line each wait for a worker.
    int posted = 0;
    while ((posted == 0 || s.Top().ScreenText().find("computing...") != std::string::npos) &&
           std::chrono::steady_clock::now() < until) {
      posted += s.system.RunPosted();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    posted += s.system.RunPosted();
    // Only the spread line and the family line wait to be drawn.
    EXPECT_EQ(s.Host().PendingRegion(), (Rect{10, 53, 634, 85}));
    s.system.PaintAll();
    EXPECT_EQ(s.Host().Paints(), paints + 1);
    ExpectTextsAt(s.Surface(), {{10, 53, Palette::DarkBlue, lines.Spread}});
    shown.assign(s.Surface().Data(), s.Surface().Data() + 640 * 440);
    // A figure ready while another page is shown draws nothing.
    s.Send(ChanceCmd::Gaps);
    s.Top().FigureReady();
    EXPECT_TRUE(s.Host().PendingRegion().Empty());
  }
  // The same page painted whole with its figure.
  ScreenSession s(&rows);
  s.OpenMain(ChanceCmd::OpenChanceCheck);
  s.Send(ChanceCmd::WholeHistory);
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), s.Surface().Data()));
}

// The walk-forward test runs on a worker the first time, the screen saying so in its
// figures' place; a draw entered after that is one step of the kept test, done at once.
TEST(Backtest, TheFirstTestRunsOnAWorkerAndANewDrawIsOneStep) {
  std::vector<DrawRow> rows = DeliveredHistory();
  rows.resize(611);  // a history no other test runs the test on
  ScreenSession s(&rows);
  s.system.DeliverPosted = true;
  s.OpenMain(ChanceCmd::OpenBacktest);
  ExpectTextsAt(s.Surface(), {{10, 21, Palette::DarkBlue, "computing..."}});
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (s.system.RunPosted() == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  s.system.PaintAll();
  ExpectTextsAt(s.Surface(),
                {{10, 21, Palette::DarkBlue, BacktestTexts(RunBacktest(rows), 0).Mean}});
  // A new draw: the kept test takes one step, with no worker and no "computing...".
  ASSERT_EQ(Live().Draws.Store(NextDrawRow, DrawRow{1, 2, 3, 4, 5}), StoreOutcome::Stored);
  rows.push_back(DrawRow{1, 2, 3, 4, 5});
  s.Top().RepaintScreen();
  s.system.PaintAll();
  EXPECT_EQ(s.system.RunPosted(), 0);
  ExpectTextsAt(s.Surface(),
                {{10, 21, Palette::DarkBlue, BacktestTexts(RunBacktest(rows), 0).Mean}});
}
