/*
 * Follows the shell through its states: what opens and closes screens, which commands are ignored
 * in a given state, what a failed opening leaves behind, and which window is asked about a
 * command. Tests reach a state by sending commands to the top window, then compare the session's
 * state, the number of open windows and the platform's quit code. The suite names are aliases of
 * one fixture, so all of them start from the main window alone. Loops that leave screens open
 * restart the session before the next case.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/program_screens.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "support/live_session.h"
#include "support/menu_items.h"
#include "support/shell_fixture.h"

namespace {

// Reports each item by its id, so one wrong item does not hide the others.
void ExpectItems(TWindow& w, const std::vector<int>& ids, bool enabled) {
  for (int id : ids) EXPECT_EQ(w.IsMenuItemEnabled(id), enabled) << "item " << id;
}

struct FirstLevelCase {
  int Button;
  Screen State;
  const char* Caption;
  const char* Menu;
};

// Menu is also the name the failure tests hand to the platform to make just this screen's opening
// fail.
const FirstLevelCase FirstLevel[] = {
    {Cmd::OpenFrequency, Screen::Frequency, "Frequency Analyzer", "menu1"},
    {Cmd::OpenRegression, Screen::Regression, "Regression Analyzer", "menu2"},
    {Cmd::OpenConjunction, Screen::Conjunction, "Conjunction Analyzer", "menu3"},
    {Cmd::OpenOverdue, Screen::Overdue, "'OVERDUE' Chart", "menu4"},
    {Cmd::OpenChartDate, Screen::ChartDate, "Frequency Chart - Select Date", "menu5"},
    {Cmd::OpenPatterns, Screen::Patterns, "Patterns", "menu6"},
    {Cmd::OpenEntryDate, Screen::EntryDate, "Enter New or Change Old Data - Select Date", "menu7"},
    {Cmd::OpenTrendDate, Screen::TrendDate, "Archives - Trend Graph Select Date", "menu8"},
    {Cmd::OpenSkipping, Screen::Skipping, "Skipping Habit Table", "menu9"},
    {Cmd::OpenRandom, Screen::Random, "Random Numbers Generator", "menu0"},
};

using ShellState = ShellTest;

// Reaching such a screen takes two commands: Button opens the date screen, then OpenSecondLevel
// opens the screen above it. DateState is the state to which the shell falls back.
struct SecondLevelCase {
  int Button;
  Screen DateState;
  Screen State;
  const char* Caption;
  const char* Menu;
  std::vector<int> Grayed;  // on the date screen's menu while the screen is open
};

// The cases are built on the first call and kept for the rest of the run, so callers may hold the
// reference. A function-local static also avoids depending on the order in which globals of other
// source files are set up.
const std::vector<SecondLevelCase>& SecondLevel() {
  static const std::vector<SecondLevelCase> cases = [] {
    const std::vector<int> chart = WithJumps(Cmd::HelpChartDate);
    const std::vector<int> trend = WithJumps(Cmd::HelpTrendDate);
    return std::vector<SecondLevelCase>{
        {Cmd::OpenChartDate, Screen::ChartDate, Screen::FrequencyChart, "Frequency Chart", "menu_1",
         chart},
        {Cmd::OpenEntryDate,
         Screen::EntryDate,
         Screen::DataEntry,
         "Enter New Data",
         "menu_3",
         {Cmd::HelpEntryDate}},
        {Cmd::OpenTrendDate, Screen::TrendDate, Screen::TrendGraph, "Trend Graph", "menu_2", trend},
    };
  }();
  return cases;
}

// Says which open window gets the command. BelowTop is the date screen when a second-level screen
// lies over it.
enum class Target { Main, Top, BelowTop };

struct IgnoredCase {
  const char* What;
  // Every command of the path goes to whatever window is on top at that moment, so a second-level
  // opening reaches the date screen that was just opened. An empty path stays on the main window.
  std::vector<int> Path;  // commands to the top window that reach the state
  Target To;
  int Command;
};

// Ignored means that three things stay as they were: the state, the number of windows and the quit
// code. The cases cover commands sent to a covered window as well as those that the open screen
// does not support.
TEST_F(ShellState, CommandsThatDoNotFitTheStateAreIgnored) {
  const IgnoredCase cases[] = {
      {"Exit in state 0", {}, Target::Main, Cmd::ExitScreen},
      {"second-level Exit in state 0", {}, Target::Main, Cmd::ExitSecondLevel},
      {"second-level opening in state 0", {}, Target::Main, Cmd::OpenSecondLevel},
      {"a second screen", {Cmd::OpenFrequency}, Target::Main, Cmd::OpenRegression},
      {"the same screen again", {Cmd::OpenFrequency}, Target::Main, Cmd::OpenFrequency},
      {"Exit Program with a screen open", {Cmd::OpenFrequency}, Target::Main, Cmd::ExitProgram},
      {"Exit reaching the main window", {Cmd::OpenFrequency}, Target::Main, Cmd::ExitScreen},
      {"second-level opening on screen 1", {Cmd::OpenFrequency}, Target::Top, Cmd::OpenSecondLevel},
      {"second-level Exit on screen 1", {Cmd::OpenFrequency}, Target::Top, Cmd::ExitSecondLevel},
      {"second-level opening on screen 9", {Cmd::OpenSkipping}, Target::Top, Cmd::OpenSecondLevel},
      {"date screen Exit under its chart",
       {Cmd::OpenChartDate, Cmd::OpenSecondLevel},
       Target::BelowTop,
       Cmd::ExitScreen},
      {"a second chart",
       {Cmd::OpenChartDate, Cmd::OpenSecondLevel},
       Target::BelowTop,
       Cmd::OpenSecondLevel},
      {"main button under a chart",
       {Cmd::OpenChartDate, Cmd::OpenSecondLevel},
       Target::Main,
       Cmd::OpenChartDate},
      {"Exit Program under a graph",
       {Cmd::OpenTrendDate, Cmd::OpenSecondLevel},
       Target::Main,
       Cmd::ExitProgram},
      {"first-level Exit on the entry screen",
       {Cmd::OpenEntryDate, Cmd::OpenSecondLevel},
       Target::Top,
       Cmd::ExitScreen},
  };
  for (const IgnoredCase& c : cases) {
    SCOPED_TRACE(c.What);
    for (int id : c.Path) Top().Command(id);
    // State and window count are read after the path has run, so the comparison covers the tested
    // command alone.
    const Screen state = Live().State();
    const std::size_t windows = OpenWindows();
    const auto& stack = Live().Windows();
    // With a chart open the stack holds the main window, the date screen and the chart, so size -
    // 2 = 1 picks the date screen. A BelowTop case therefore needs a path that opens at least one
    // screen.
    TMainWindow& to = c.To == Target::Main  ? Main()
                      : c.To == Target::Top ? Top()
                                            : *stack[stack.size() - 2];
    to.Command(c.Command);
    EXPECT_EQ(Live().State(), state);
    EXPECT_EQ(OpenWindows(), windows);
    EXPECT_EQ(system.QuitCode, -1);
    // The path's screens are still open because the command was ignored. Starting afresh brings
    // the next case back to the main window.
    Live().Shutdown();
    ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
  }
}

TEST_F(ShellState, ExitProgramInState0EndsTheProgramWithCode0) {
  Main().Command(Cmd::ExitProgram);
  EXPECT_EQ(system.QuitCode, 0);
}

// Unlike the Exit Program command, which is ignored while a screen is open, a close request to the
// main window must work with screens above it.
TEST_F(ShellState, ClosingTheMainWindowEndsTheProgramInAnyState) {
  const std::vector<int> paths[] = {
      {}, {Cmd::OpenFrequency}, {Cmd::OpenChartDate, Cmd::OpenSecondLevel}};
  for (const std::vector<int>& path : paths) {
    for (int id : path) Top().Command(id);
    // The platform object outlives the restart and keeps the 0 of the case before, which would
    // otherwise let this case pass unearned.
    system.QuitCode = -1;
    Main().CloseRequested();
    EXPECT_EQ(system.QuitCode, 0) << "after " << path.size() << " openings";
    Live().Shutdown();
    ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
  }
}

// A close request must take away one window and go back one level: from a first-level screen to
// the main window, from a second-level one to its date screen. The program itself goes on.
TEST_F(ShellState, AScreenClosedByTheWindowManagerLeavesAsItsExitWould) {
  struct Case {
    std::vector<int> Path;
    Screen Back;  // Live().State() afterwards
  };
  std::vector<Case> cases;
  for (const FirstLevelCase& c : FirstLevel) cases.push_back({{c.Button}, Screen::Main});
  for (const SecondLevelCase& c : SecondLevel())
    cases.push_back({{c.Button, Cmd::OpenSecondLevel}, c.DateState});
  for (const Case& c : cases) {
    for (int id : c.Path) Top().Command(id);
    SCOPED_TRACE(Top().Caption);
    const std::size_t windows = OpenWindows();
    Top().CloseRequested();
    EXPECT_EQ(Live().State(), c.Back);
    EXPECT_EQ(OpenWindows(), windows - 1);
    EXPECT_EQ(system.QuitCode, -1);
    // Only a return to the main window gives back its whole menu. After a second-level screen
    // closes, the date screen is still open above it.
    if (c.Back == Screen::Main) ExpectItems(Main(), MainMenuItems(), true);
    Live().Shutdown();
    ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
  }
}

using ShellErrors = ShellTest;

// Making the menu fail stops the opening part way. State, window count and menu items must then be
// as they were before the button, so a half-finished opening may not leave anything grayed.
TEST_F(ShellErrors, AScreenThatCannotBeMadeLeavesAllAsBeforeAfterYes) {
  for (const FirstLevelCase& c : FirstLevel) {
    SCOPED_TRACE(c.Caption);
    system.FailingMenu = c.Menu;
    system.ErrorCodes.clear();
    Main().Command(c.Button);
    EXPECT_EQ(system.ErrorCodes, std::vector<int>{ErrorWindowNotMade});
    EXPECT_EQ(Live().State(), Screen::Main);
    EXPECT_EQ(OpenWindows(), 1u);
    EXPECT_EQ(system.QuitCode, -1);
    ExpectItems(Main(), MainMenuItems(), true);
  }
  // And the program goes on: the screen opens once it can be made.
  system.FailingMenu.clear();
  Main().Command(Cmd::OpenFrequency);
  EXPECT_EQ(Live().State(), Screen::Frequency);
}

// Only the second-level menu is made to fail, so the date screen below opens as usual and can be
// checked afterwards.
TEST_F(ShellErrors, ASecondLevelScreenThatCannotBeMadeLeavesTheDateScreenAsBefore) {
  for (const SecondLevelCase& c : SecondLevel()) {
    SCOPED_TRACE(c.Caption);
    system.FailingMenu = c.Menu;
    Main().Command(c.Button);
    // This reference stays good through the failed opening, since the date screen remains open. It
    // must not be used after the ExitScreen below.
    TMainWindow& date = Top();
    date.Command(Cmd::OpenSecondLevel);
    EXPECT_EQ(Live().State(), c.DateState);
    EXPECT_EQ(OpenWindows(), 2u);
    // These are the items that a successful opening grays on the date screen, so finding them
    // enabled shows that the graying was not left behind.
    ExpectItems(date, c.Grayed, true);
    date.Command(Cmd::ExitScreen);
    EXPECT_EQ(Live().State(), Screen::Main);
  }
}

class UnknownMenuScreen : public TMainWindow {
 public:
  // The platform is not told to fail here; the opening fails because no menu has this name.
  explicit UnknownMenuScreen(TMainWindow* parent) : TMainWindow(parent) { MenuName = "menu_x"; }
  void Paint(DeviceContext&) override {}
};

TEST_F(ShellErrors, AMissingMenuResourceIsReportedByTheErrorBox) {
  // The caller gets the code back and the error box shows it too, once. The window that could not
  // be made does not stay on the stack.
  EXPECT_EQ(Live().OpenScreen(std::make_unique<UnknownMenuScreen>(&Main())).Code(),
            ErrorWindowNotMade);
  EXPECT_EQ(system.ErrorCodes, std::vector<int>{ErrorWindowNotMade});
  EXPECT_EQ(OpenWindows(), 1u);
  EXPECT_EQ(&Top(), &Main());
  EXPECT_EQ(system.QuitCode, -1);
}

// The other answer to the error box: the same failed opening now ends the program, with the
// error's code and not 0.
TEST_F(ShellErrors, NoEndsTheProgramWithTheErrorCode) {
  system.FailingMenu = "menu2";
  system.ContinueAfterError = false;
  Main().Command(Cmd::OpenRegression);
  EXPECT_EQ(system.QuitCode, ErrorWindowNotMade);
}

// Records the commands and refreshes that reach it; takes "Number UP" for itself.
class RecordingScreen : public TMainWindow {
 public:
  explicit RecordingScreen(TMainWindow* parent) : TMainWindow(parent) {
    Enter(*Live().FindScreen(Screen::Skipping));
  }
  void Paint(DeviceContext&) override {}
  bool OnCommand(int id) override {
    // Every command offered is noted, also those it declines. Returning false sends the command on
    // to the shared table.
    Asked.push_back(id);
    return id == Cmd::NumberUp;
  }
  bool RefreshSelection() override {
    ++Refreshes;
    return true;
  }
  std::vector<int> Asked;
  int Refreshes = 0;
};

using ShellRouting = ShellTest;

TEST_F(ShellRouting, TheOpenScreenIsAskedFirstAndMayTakeASharedId) {
  auto owned = std::make_unique<RecordingScreen>(&Main());
  RecordingScreen& screen = *owned;
  ASSERT_TRUE(Live().OpenScreen(std::move(owned)).Ok());
  const int before = Live().Chosen.TestedNumber;
  // The screen takes this id, so the shared table must not step the number as well.
  screen.Command(Cmd::NumberUp);
  EXPECT_EQ(Live().Chosen.TestedNumber, before) << "the screen took it, the shared table not";
  screen.Command(Cmd::NumberDown);
  EXPECT_EQ(screen.Asked, (std::vector<int>{Cmd::NumberUp, Cmd::NumberDown}));
  // Holds for any start within 1 to 35: from 1 the step down wraps to 35, from 18 it gives 17.
  EXPECT_EQ(Live().Chosen.TestedNumber, before == 1 ? 35 : before - 1);
  // Two commands were sent but only NumberDown reached the shared table, hence one refresh.
  EXPECT_EQ(screen.Refreshes, 1) << "the shared table had it redraw in place";
}

// The command is sent to the covered window, yet that window must not be asked. The shared table
// still handles it, and the redraw goes to the window on top.
TEST_F(ShellRouting, AScreenBeneathTheOpenOneIsNotAsked) {
  auto owned = std::make_unique<RecordingScreen>(&Main());
  RecordingScreen& screen = *owned;
  ASSERT_TRUE(Live().OpenScreen(std::move(owned)).Ok());
  auto above = std::make_unique<RecordingScreen>(&screen);
  // The constructor has already entered the Skipping row. Entering another one here lets two
  // windows of the same class be open as different screens.
  above->Enter(*Live().FindScreen(Screen::FrequencyChart));
  RecordingScreen& top = *above;
  ASSERT_TRUE(Live().OpenScreen(std::move(above)).Ok());
  screen.Command(Cmd::NumberUp);
  EXPECT_TRUE(screen.Asked.empty());
  EXPECT_EQ(top.Refreshes, 1) << "the open screen redraws after the selection";
}

// Commands that belong to a screen must neither open one nor change the state when they reach the
// main window with nothing open.
TEST_F(ShellRouting, TheMainWindowTakesNoScreenCommand) {
  for (int id : {Cmd::NewRandomNumbers, Cmd::DrawBack}) Main().Command(id);
  EXPECT_EQ(OpenWindows(), 1u);
  EXPECT_EQ(Live().State(), Screen::Main);
}

}  // namespace
