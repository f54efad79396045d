/*
 * Sends help commands to live windows and checks which dialog runs, over which window, and what
 * follows when the dialog cannot be made. The fixture starts the shared session with the program's
 * own screens on a recording platform. That platform notes the parent of each request and passes
 * it on to the headless one, which notes the dialog's name. The lists grow until a test clears
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_screens.h"
#include "model/delivered_history.h"
#include "platform/headless/headless_system.h"
#include "shell/commands.h"
#include "shell/screen_state.h"
#include "shell/session.h"
#include "support/live_session.h"

namespace {

// Records which window each dialog was run over, and fails one dialog name on demand
// as a platform that cannot make it would.
class RecordingSystem : public HeadlessWindowSystem {
 public:
  // The parent is noted before the failure is decided, so a refused dialog still shows in Parents.
  // It does not show in Dialogs, because the base class is not reached.
  Status ExecDialog(TWindow& parent, std::string_view name) override {
    Parents.push_back(&parent);
    if (name == Failing) return Fail("the dialog cannot be made", FailCode);
    return HeadlessWindowSystem::ExecDialog(parent, name);
  }
  std::vector<const TWindow*> Parents;
  std::string Failing;
  int FailCode = ErrorWindowNotMade;
};

class HelpDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&system);
    LoadDeliveredHistory(Live().Draws);
    ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
  }
  // The session outlives the fixture, while the platform is a member of it. The session is
  // therefore shut down with the platform still set, and the pointer is cleared before the member
  // is destroyed.
  void TearDown() override {
    Live().Shutdown();
    SetPlatform(nullptr);
  }
  RecordingSystem system;
};

struct HelpCase {
  int Command;
  const char* Dialog;
};

TEST_F(HelpDialogs, EachCommandRunsItsDialogOverTheWindowThatGotIt) {
  const HelpCase cases[] = {
      {Cmd::About, "About"},
      {Cmd::HelpFrequency, "DIALOG_1"},
      {Cmd::HelpRegression, "DIALOG_2"},
      {Cmd::HelpConjunction, "DIALOG_3"},
      {Cmd::HelpOverdue, "DIALOG_4"},
      {Cmd::HelpFrequencyChart, "DIALOG_5"},
      {Cmd::HelpChartDate, "DIALOG_5a"},
      {Cmd::HelpChart, "DIALOG_5b"},
      {Cmd::HelpPatterns, "DIALOG_6"},
      {Cmd::HelpEnterData, "DIALOG_7"},
      {Cmd::HelpEntryDate, "DIALOG_7a"},
      {Cmd::HelpEntry, "DIALOG_7b"},
      {Cmd::HelpArchives, "DIALOG_8"},
      {Cmd::HelpTrendDate, "DIALOG_8a"},
      {Cmd::HelpTrend, "DIALOG_8b"},
      {Cmd::HelpSkipping, "DIALOG_9"},
      {Cmd::HelpRandom, "DIALOG_0"},
  };
  TMainWindow* main = Live().MainWindow();
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.Command);
    // Both lists collect across commands, so without clearing them the size checks below would
    // fail from the second case on.
    system.Dialogs.clear();
    system.Parents.clear();
    main->Command(c.Command);
    ASSERT_EQ(system.Dialogs.size(), 1u);
    EXPECT_EQ(system.Dialogs[0], c.Dialog);
    ASSERT_EQ(system.Parents.size(), 1u);
    EXPECT_EQ(system.Parents[0], main);
  }
  EXPECT_TRUE(system.ErrorCodes.empty());
  EXPECT_EQ(Live().State(), Screen::Main);  // a dialog changes no state
}

TEST_F(HelpDialogs, AScreensHelpBelongsToTheScreen) {
  Live().MainWindow()->Command(Cmd::OpenRegression);  // "Regression Analyses"
  TMainWindow* screen = Live().TopWindow();
  // If the screen had not opened, the top window would be the main window and the parent check
  // below would pass without proving anything.
  ASSERT_NE(screen, Live().MainWindow());
  screen->Command(Cmd::HelpRegression);
  ASSERT_EQ(system.Parents.size(), 1u);
  EXPECT_EQ(system.Parents[0], screen);
  EXPECT_EQ(system.Dialogs, std::vector<std::string>{"DIALOG_2"});
  EXPECT_EQ(Live().TopWindow(), screen);  // the screen stays open
}

TEST_F(HelpDialogs, OtherCommandsRunNoDialog) {
  for (int id : {11, 13, 108, 119, 1130, 1133, 1150, 1153, 1160, 1163}) {
    SCOPED_TRACE(id);
    Live().MainWindow()->Command(id);
  }
  // Parents is filled before anything can fail, so an empty list shows that no dialog was even
  // tried.
  EXPECT_TRUE(system.Parents.empty());
}

struct FailureCase {
  const char* What;
  bool Continue;
  int QuitCode;
};

TEST_F(HelpDialogs, ADialogThatCannotBeMadeAsksWhetherToGoOn) {
  const FailureCase cases[] = {
      {"Yes goes on without the dialog", true, -1},
      {"No ends the program with the code", false, ErrorWindowNotMade},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.What);
    system.Failing = "DIALOG_9";
    system.ErrorCodes.clear();
    // Both cases share one platform object, so the values of the case before are reset. The first
    // case expects the -1 to be left untouched, the second expects the error code in its place.
    system.QuitCode = -1;
    system.ContinueAfterError = c.Continue;
    Live().MainWindow()->Command(Cmd::HelpSkipping);
    EXPECT_EQ(system.ErrorCodes, std::vector<int>{ErrorWindowNotMade});
    EXPECT_EQ(system.QuitCode, c.QuitCode);
    EXPECT_TRUE(system.Dialogs.empty());
  }
}

TEST_F(HelpDialogs, TheFrameworksCodeIsPassedOn) {
  system.Failing = "About";
  // The code given to Fail must arrive unchanged in both places: 7 in the error box and 7 as the
  // program's exit code.
  system.FailCode = 7;
  system.ContinueAfterError = false;
  Live().MainWindow()->Command(Cmd::About);
  EXPECT_EQ(system.ErrorCodes, std::vector<int>{7});
  EXPECT_EQ(system.QuitCode, 7);
}

}  // namespace
