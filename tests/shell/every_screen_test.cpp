#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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

// Every screen of the table, opened from its opener's window by its opener's command
// and left again by its "Exit" button and by Esc: what the row says it is, and
// nothing left behind. A new screen's row brings it into this test.

// The rows from the main window's child down to `row`: the screens to open in turn.
std::vector<const ScreenRow*> RoadTo(const ScreenRow& row) {
  std::vector<const ScreenRow*> road{&row};
  while (road.front()->Parent != Screen::Main) {
    const ScreenRow* parent = FindScreen(ProgramScreens(), road.front()->Parent);
    if (parent == nullptr) break;
    road.insert(road.begin(), parent);
  }
  return road;
}

// The main menu's items that gray while any screen is open: About and the help item
// of every first-level screen.
std::vector<int> MainMenuGrayed() {
  std::set<int> ids{Cmd::About};
  for (const ScreenRow& row : ProgramScreens())
    if (row.MainMenuHelp.Command != 0) ids.insert(row.MainMenuHelp.Command);
  return {ids.begin(), ids.end()};
}

// The items of the opener's menu that gray while a screen above it is open.
std::vector<int> OpenerGrayed(const ScreenRow& row) {
  if (Level(row) == 1) return MainMenuGrayed();
  const ScreenRow* opener = FindScreen(ProgramScreens(), row.Parent);
  if (opener == nullptr) return {};
  return opener->Navigate == Navigation::Archive ? WithJumps(opener->Help.Command)
                                                 : std::vector<int>{opener->Help.Command};
}

enum class Leave { ByExitButton, ByEscape };

// A span code no row opens on, so that a screen that keeps the chosen one shows it.
constexpr int SpanBefore = 3;

using EveryScreen = ShellTest;

TEST_F(EveryScreen, OpensAsItsRowSaysAndLeavesBackToItsOpener) {
  ASSERT_TRUE(std::none_of(ProgramScreens().begin(), ProgramScreens().end(),
                           [](const ScreenRow& r) { return r.StartSpan == SpanBefore; }));
  for (const ScreenRow& row : ProgramScreens()) {
    for (const Leave leave : {Leave::ByExitButton, Leave::ByEscape}) {
      SCOPED_TRACE(std::string(row.Caption) +
                   (leave == Leave::ByExitButton ? ", Exit button" : ", Esc"));
      const std::vector<const ScreenRow*> road = RoadTo(row);
      for (std::size_t i = 0; i + 1 < road.size(); ++i) CommandAndPaint(road[i]->Opener);
      ASSERT_EQ(OpenWindows(), road.size()) << "its opener is not open";
      TMainWindow& opener = Top();
      Live().Chosen.TestSpan = SpanBefore;

      TMainWindow& screen = CommandAndPaint(row.Opener);
      ASSERT_EQ(OpenWindows(), road.size() + 1) << "it did not open";
      EXPECT_EQ(Live().State(), row.State);
      EXPECT_EQ(screen.State(), row.State);
      EXPECT_EQ(screen.Parent(), &opener);
      EXPECT_EQ(screen.Kind, WindowKind::Screen);
      EXPECT_EQ(screen.Caption, row.Caption);
      EXPECT_EQ(screen.MenuName, row.Menu);
      EXPECT_TRUE(HostOf(screen).HasMenuItem(row.Help.Command)) << "help " << row.Help.Command;
      EXPECT_EQ(Live().Chosen.TestSpan, row.StartSpan == 0 ? SpanBefore : row.StartSpan);
      for (int id : OpenerGrayed(row)) EXPECT_FALSE(opener.IsMenuItemEnabled(id)) << id;
      for (int id : MainMenuGrayed()) EXPECT_FALSE(Main().IsMenuItemEnabled(id)) << id;

      const int exit = Level(row) == 1 ? Cmd::ExitScreen : Cmd::ExitSecondLevel;
      if (leave == Leave::ByExitButton) {
        const bool hasExit = std::any_of(screen.Buttons.begin(), screen.Buttons.end(),
                                         [exit](const ButtonSpec& b) { return b.Id == exit; });
        ASSERT_TRUE(hasExit) << "no button " << exit;
        CommandAndPaint(exit);
      } else {
        screen.EscapePressed();
        system.PaintAll();
      }
      ASSERT_EQ(OpenWindows(), road.size());
      EXPECT_EQ(&Top(), &opener);
      EXPECT_EQ(Live().State(), row.Parent);
      for (int id : OpenerGrayed(row)) EXPECT_TRUE(opener.IsMenuItemEnabled(id)) << id;
      // Beneath a first-level screen still open the main menu stays gray.
      if (Level(row) == 2) {
        for (int id : MainMenuGrayed()) EXPECT_FALSE(Main().IsMenuItemEnabled(id)) << id;
      }

      // Back to the main window the way the user came.
      for (std::size_t i = road.size() - 1; i > 0; --i)
        CommandAndPaint(Level(*road[i - 1]) == 1 ? Cmd::ExitScreen : Cmd::ExitSecondLevel);
      ASSERT_EQ(OpenWindows(), 1u);
      EXPECT_EQ(Live().State(), Screen::Main);
      for (int id : MainMenuGrayed()) EXPECT_TRUE(Main().IsMenuItemEnabled(id)) << id;
    }
  }
}

}  // namespace
