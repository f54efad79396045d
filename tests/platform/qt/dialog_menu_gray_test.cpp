/*
 * Walks through the screens by their menu commands and checks which help items are enabled at each
 * level. The first test holds on to the main window and reads its items while another screen lies
 * on top, then again after the way back. The second does the same one level up, with a date screen
 * beneath its second-level screen. Both loops share one running session, so each case has to
 * return to the main window before the next can start.
 */
#include <vector>

#include "gui_fixture.h"
#include "shell/screen_table.h"
#include "support/live_session.h"
#include "support/menu_items.h"

namespace {

class HelpMenuGraying : public ProgramTest {};

struct OpenCase {
  Screen State;
  std::vector<int> Clicks;  // from the main window on
};

// Every screen: the main menu's help and About items are grayed while it is open, and
// enabled again once the user is back on the main window.
TEST_F(HelpMenuGraying, MainHelpAndAboutAreGrayedWhileAnyScreenIsOpen) {
  const OpenCase cases[] = {
      {Screen::Frequency, {Cmd::OpenFrequency}},
      {Screen::Regression, {Cmd::OpenRegression}},
      {Screen::Conjunction, {Cmd::OpenConjunction}},
      {Screen::Overdue, {Cmd::OpenOverdue}},
      {Screen::ChartDate, {Cmd::OpenChartDate}},
      {Screen::Patterns, {Cmd::OpenPatterns}},
      {Screen::EntryDate, {Cmd::OpenEntryDate}},
      {Screen::TrendDate, {Cmd::OpenTrendDate}},
      {Screen::Skipping, {Cmd::OpenSkipping}},
      {Screen::Random, {Cmd::OpenRandom}},
      {Screen::FrequencyChart, {Cmd::OpenChartDate, Cmd::OpenSecondLevel}},
      {Screen::TrendGraph, {Cmd::OpenTrendDate, Cmd::OpenSecondLevel}},
      {Screen::DataEntry, {Cmd::OpenEntryDate, Cmd::OpenSecondLevel}},
  };
  TMainWindow* main = Live().MainWindow();
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.State));
    for (int id : c.Clicks) Click(Live().TopWindow(), id);
    // Fatal, because the exit clicks further down would otherwise go to the wrong window and upset
    // the cases that follow.
    ASSERT_EQ(Live().State(), c.State);
    // Looked up in `main`, not in the top window: the items under test belong to the window that
    // is covered.
    for (int id : MainMenuItems()) {
      QAction* action = Action(main, id);
      ASSERT_NE(action, nullptr) << id;
      EXPECT_FALSE(action->isEnabled()) << "item " << id;
    }
    // Back down to the main window, by each level's own way out.
    if (Level(*Live().FindScreen(c.State)) == 2) Click(Live().TopWindow(), Cmd::ExitSecondLevel);
    Click(Live().TopWindow(), Cmd::ExitScreen);
    ASSERT_EQ(Live().State(), Screen::Main);
    for (int id : MainMenuItems()) EXPECT_TRUE(Action(main, id)->isEnabled()) << "item " << id;
  }
}

// One date screen with the screen it opens; both carry a help item, and only the upper one may be
// enabled while both are open.
struct DateCase {
  int OpenFromMain;
  Screen DateState;
  int Help;  // the date screen's own help item
  Screen SecondState;
  int SecondHelp;
};

TEST_F(HelpMenuGraying, ADateScreensHelpIsGrayedWhileItsSecondLevelScreenIsOpen) {
  const DateCase cases[] = {
      {Cmd::OpenChartDate, Screen::ChartDate, Cmd::HelpChartDate, Screen::FrequencyChart,
       Cmd::HelpChart},
      {Cmd::OpenTrendDate, Screen::TrendDate, Cmd::HelpTrendDate, Screen::TrendGraph,
       Cmd::HelpTrend},
      {Cmd::OpenEntryDate, Screen::EntryDate, Cmd::HelpEntryDate, Screen::DataEntry,
       Cmd::HelpEntry},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.DateState);
    Click(Live().MainWindow(), c.OpenFromMain);
    ASSERT_EQ(Live().State(), c.DateState);
    // Kept now, since TopWindow() returns the second-level screen once that is open.
    TMainWindow* date = Live().TopWindow();
    ASSERT_NE(Action(date, c.Help), nullptr);
    EXPECT_TRUE(Action(date, c.Help)->isEnabled());

    Click(date, Cmd::OpenSecondLevel);
    ASSERT_EQ(Live().State(), c.SecondState);
    // Read through the kept pointer: the date screen still exists beneath and has only lost the
    // use of this item.
    EXPECT_FALSE(Action(date, c.Help)->isEnabled());
    // The second-level screen's own help works meanwhile.
    QAction* own = Action(Live().TopWindow(), c.SecondHelp);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isEnabled());

    Click(Live().TopWindow(), Cmd::ExitSecondLevel);
    ASSERT_EQ(Live().State(), c.DateState);
    EXPECT_TRUE(Action(date, c.Help)->isEnabled());
    Click(date, Cmd::ExitScreen);
    ASSERT_EQ(Live().State(), Screen::Main);
  }
}

}  // namespace
