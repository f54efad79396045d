#include <memory>
#include <string>
#include <vector>

#include "shell/commands.h"
#include "shell/main_window.h"
#include "support/shell_fixture.h"

namespace {

// Item 12 and items 109..118: what every open screen grays on the main menu.
std::vector<int> MainMenuItems() {
  std::vector<int> ids{12};
  for (int id = 109; id <= 118; ++id) ids.push_back(id);
  return ids;
}

std::vector<int> JumpItems() {
  return {301, 302, 303, 304, 401, 402, 403, 404};
}

void ExpectItems(TWindow& w, const std::vector<int>& ids, bool enabled) {
  for (int id : ids) EXPECT_EQ(w.IsMenuItemEnabled(id), enabled) << "item " << id;
}

struct FirstLevelCase {
  int Button;
  int State;
  const char* Caption;
  const char* Menu;
};

const FirstLevelCase FirstLevel[] = {
    {1000, 1, "Frequency Analyzer", "menu1"},
    {1001, 2, "Regression Analyzer", "menu2"},
    {1002, 3, "Conjunction Analyzer", "menu3"},
    {1003, 4, "'OVERDUE' Chart", "menu4"},
    {1004, 5, "Frequency Chart - Select Date", "menu5"},
    {1005, 6, "Patterns", "menu6"},
    {1006, 7, "Enter New or Change Old Data - Select Date", "menu7"},
    {1007, 8, "Archives - Trend Graph Select Date", "menu8"},
    {1008, 9, "Skipping Habit Table", "menu9"},
    {1009, 10, "Random Numbers Generator", "menu0"},
};

using ShellState = ShellTest;

TEST_F(ShellState, EachMainButtonOpensItsScreenAndExitComesBack) {
  for (const FirstLevelCase& c : FirstLevel) {
    SCOPED_TRACE(c.Caption);
    Main().Command(c.Button);
    ASSERT_EQ(OpenWindows(), 2u);
    EXPECT_EQ(ScreenState, c.State);
    EXPECT_EQ(Top().Caption, c.Caption);
    EXPECT_EQ(Top().MenuName, c.Menu);
    EXPECT_EQ(Top().Parent(), &Main());
    ExpectItems(Main(), MainMenuItems(), false);

    Top().Command(Cmd::ExitScreen);
    EXPECT_EQ(ScreenState, 0);
    EXPECT_EQ(OpenWindows(), 1u);
    ExpectItems(Main(), MainMenuItems(), true);
  }
}

struct SecondLevelCase {
  int Button;
  int DateState;
  int State;
  const char* Caption;
  const char* Menu;
  std::vector<int> Grayed;  // on the date screen's menu while the screen is open
};

const std::vector<SecondLevelCase>& SecondLevel() {
  static const std::vector<SecondLevelCase> cases = [] {
    std::vector<int> chart = JumpItems();
    chart.insert(chart.begin(), 1131);
    std::vector<int> trend = JumpItems();
    trend.insert(trend.begin(), 1161);
    return std::vector<SecondLevelCase>{
        {1004, 5, 11, "Frequency Chart", "menu_1", chart},
        {1006, 7, 13, "Enter New Data", "menu_3", {1151}},
        {1007, 8, 12, "Trend Graph", "menu_2", trend},
    };
  }();
  return cases;
}

TEST_F(ShellState, DateScreensOpenTheirSecondLevelAndGetItBack) {
  for (const SecondLevelCase& c : SecondLevel()) {
    SCOPED_TRACE(c.Caption);
    Main().Command(c.Button);
    TMainWindow& date = Top();
    date.Command(Cmd::OpenSecondLevel);
    ASSERT_EQ(OpenWindows(), 3u);
    EXPECT_EQ(ScreenState, c.State);
    EXPECT_EQ(Top().Caption, c.Caption);
    EXPECT_EQ(Top().MenuName, c.Menu);
    EXPECT_EQ(Top().Parent(), &date);
    ExpectItems(date, c.Grayed, false);
    ExpectItems(Main(), MainMenuItems(), false);

    Top().Command(Cmd::ExitSecondLevel);
    ASSERT_EQ(OpenWindows(), 2u);
    EXPECT_EQ(ScreenState, c.DateState);
    EXPECT_EQ(&Top(), &date);
    ExpectItems(date, c.Grayed, true);
    ExpectItems(Main(), MainMenuItems(), false);

    date.Command(Cmd::ExitScreen);
    EXPECT_EQ(ScreenState, 0);
    ExpectItems(Main(), MainMenuItems(), true);
  }
}

enum class Target { Main, Top, BelowTop };

struct IgnoredCase {
  const char* What;
  std::vector<int> Path;  // commands to the top window that reach the state
  Target To;
  int Command;
};

TEST_F(ShellState, CommandsThatDoNotFitTheStateAreIgnored) {
  const IgnoredCase cases[] = {
      {"Exit in state 0", {}, Target::Main, 1013},
      {"second-level Exit in state 0", {}, Target::Main, 1017},
      {"second-level opening in state 0", {}, Target::Main, 1020},
      {"a second screen", {1000}, Target::Main, 1001},
      {"the same screen again", {1000}, Target::Main, 1000},
      {"Exit Program with a screen open", {1000}, Target::Main, 1010},
      {"Exit reaching the main window", {1000}, Target::Main, 1013},
      {"second-level opening on screen 1", {1000}, Target::Top, 1020},
      {"second-level Exit on screen 1", {1000}, Target::Top, 1017},
      {"second-level opening on screen 9", {1008}, Target::Top, 1020},
      {"date screen Exit under its chart", {1004, 1020}, Target::BelowTop, 1013},
      {"a second chart", {1004, 1020}, Target::BelowTop, 1020},
      {"main button under a chart", {1004, 1020}, Target::Main, 1004},
      {"Exit Program under a graph", {1007, 1020}, Target::Main, 1010},
      {"first-level Exit on the entry screen", {1006, 1020}, Target::Top, 1013},
  };
  for (const IgnoredCase& c : cases) {
    SCOPED_TRACE(c.What);
    for (int id : c.Path) Top().Command(id);
    const int state = ScreenState;
    const std::size_t windows = OpenWindows();
    const auto& stack = TAnalyzerApp::Windows();
    TMainWindow& to = c.To == Target::Main  ? Main()
                      : c.To == Target::Top ? Top()
                                            : *stack[stack.size() - 2];
    to.Command(c.Command);
    EXPECT_EQ(ScreenState, state);
    EXPECT_EQ(OpenWindows(), windows);
    EXPECT_EQ(system.QuitCode, -1);
    TAnalyzerApp::Shutdown();
    ASSERT_EQ(TAnalyzerApp::Start(), 0);
  }
}

TEST_F(ShellState, ExitProgramInState0EndsTheProgramWithCode0) {
  Main().Command(Cmd::ExitProgram);
  EXPECT_EQ(system.QuitCode, 0);
}

TEST_F(ShellState, ClosingTheMainWindowEndsTheProgramInAnyState) {
  const std::vector<int> paths[] = {{}, {1000}, {1004, 1020}};
  for (const std::vector<int>& path : paths) {
    for (int id : path) Top().Command(id);
    system.QuitCode = -1;
    Main().CloseRequested();
    EXPECT_EQ(system.QuitCode, 0) << "after " << path.size() << " openings";
    TAnalyzerApp::Shutdown();
    ASSERT_EQ(TAnalyzerApp::Start(), 0);
  }
}

TEST_F(ShellState, AScreenClosedByTheWindowManagerLeavesAsItsExitWould) {
  struct Case {
    std::vector<int> Path;
    int Back;  // ScreenState afterwards
  };
  std::vector<Case> cases;
  for (const FirstLevelCase& c : FirstLevel) cases.push_back({{c.Button}, 0});
  for (const SecondLevelCase& c : SecondLevel())
    cases.push_back({{c.Button, Cmd::OpenSecondLevel}, c.DateState});
  for (const Case& c : cases) {
    for (int id : c.Path) Top().Command(id);
    SCOPED_TRACE(Top().Caption);
    const std::size_t windows = OpenWindows();
    Top().CloseRequested();
    EXPECT_EQ(ScreenState, c.Back);
    EXPECT_EQ(OpenWindows(), windows - 1);
    EXPECT_EQ(system.QuitCode, -1);
    if (c.Back == 0) ExpectItems(Main(), MainMenuItems(), true);
    TAnalyzerApp::Shutdown();
    ASSERT_EQ(TAnalyzerApp::Start(), 0);
  }
}

using ShellErrors = ShellTest;

TEST_F(ShellErrors, AScreenThatCannotBeMadeLeavesAllAsBeforeAfterYes) {
  for (const FirstLevelCase& c : FirstLevel) {
    SCOPED_TRACE(c.Caption);
    system.FailingMenu = c.Menu;
    system.ErrorCodes.clear();
    Main().Command(c.Button);
    EXPECT_EQ(system.ErrorCodes, std::vector<int>{ErrorWindowNotMade});
    EXPECT_EQ(ScreenState, 0);
    EXPECT_EQ(OpenWindows(), 1u);
    EXPECT_EQ(system.QuitCode, -1);
    ExpectItems(Main(), MainMenuItems(), true);
  }
  // And the program goes on: the screen opens once it can be made.
  system.FailingMenu.clear();
  Main().Command(1000);
  EXPECT_EQ(ScreenState, 1);
}

TEST_F(ShellErrors, ASecondLevelScreenThatCannotBeMadeLeavesTheDateScreenAsBefore) {
  for (const SecondLevelCase& c : SecondLevel()) {
    SCOPED_TRACE(c.Caption);
    system.FailingMenu = c.Menu;
    Main().Command(c.Button);
    TMainWindow& date = Top();
    date.Command(Cmd::OpenSecondLevel);
    EXPECT_EQ(ScreenState, c.DateState);
    EXPECT_EQ(OpenWindows(), 2u);
    ExpectItems(date, c.Grayed, true);
    date.Command(Cmd::ExitScreen);
    EXPECT_EQ(ScreenState, 0);
  }
}

class UnknownMenuScreen : public TMainWindow {
 public:
  explicit UnknownMenuScreen(TMainWindow* parent) : TMainWindow(parent) { MenuName = "menu_x"; }
  void Paint(DeviceContext&) override {}
};

TEST_F(ShellErrors, AMissingMenuResourceIsReportedByTheErrorBox) {
  EXPECT_EQ(TAnalyzerApp::OpenScreen(std::make_unique<UnknownMenuScreen>(&Main())),
            ErrorWindowNotMade);
  EXPECT_EQ(system.ErrorCodes, std::vector<int>{ErrorWindowNotMade});
  EXPECT_EQ(OpenWindows(), 1u);
  EXPECT_EQ(&Top(), &Main());
  EXPECT_EQ(system.QuitCode, -1);
}

TEST_F(ShellErrors, NoEndsTheProgramWithTheErrorCode) {
  system.FailingMenu = "menu2";
  system.ContinueAfterError = false;
  Main().Command(1001);
  EXPECT_EQ(system.QuitCode, ErrorWindowNotMade);
}

// Counts the in-place refreshes that reach it.
class RecordingScreen : public TMainWindow {
 public:
  explicit RecordingScreen(TMainWindow* parent) : TMainWindow(parent) {
    SetState(9);
    ScreenState = 9;
    MenuName = "menu9";
  }
  void Paint(DeviceContext&) override {}
  void DrawDatePanel() override { Calls.push_back(Cmd::RefreshDatePanel); }
  void RefreshPatterns() override { Calls.push_back(Cmd::RefreshPatternsCmd); }
  void RefreshSkippingTable() override { Calls.push_back(Cmd::RefreshSkippingCmd); }
  void RefreshEntryPanel() override { Calls.push_back(Cmd::RefreshEntryCmd); }
  std::vector<int> Calls;
};

using ShellRouting = ShellTest;

TEST_F(ShellRouting, RefreshCommandsSentToTheMainWindowReachTheOpenScreen) {
  auto owned = std::make_unique<RecordingScreen>(&Main());
  RecordingScreen& screen = *owned;
  ASSERT_EQ(TAnalyzerApp::OpenScreen(std::move(owned)), 0);
  const std::vector<int> ids = {11115, 11116, 11117, 11118};
  for (int id : ids) Main().Command(id);
  EXPECT_EQ(screen.Calls, ids);
  TAnalyzerApp::SendToMain(11117);
  EXPECT_EQ(screen.Calls.size(), 5u);
}

TEST_F(ShellRouting, RefreshCommandsWithOnlyTheMainWindowDoNothing) {
  for (int id = 11115; id <= 11118; ++id) Main().Command(id);
  EXPECT_EQ(OpenWindows(), 1u);
  EXPECT_EQ(ScreenState, 0);
}

}  // namespace
