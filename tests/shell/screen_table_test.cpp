#include "shell/screen_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/program_screens.h"
#include "model/delivered_history.h"
#include "platform/headless/headless_system.h"
#include "shell/commands.h"
#include "shell/session.h"
#include "support/live_session.h"
#include "support/screen_print.h"

namespace {

// The program's table: one row for every screen, in the order of their numbers (some
// numbers are kept for screens still to come), and nothing that two screens could
// both answer to.
TEST(ProgramScreenTable, OneRowPerScreenInOrderAndNoSharedNames) {
  const auto rows = ProgramScreens();
  ASSERT_FALSE(rows.empty());
  std::set<std::pair<Screen, int>> openers;
  std::set<std::string_view> captions, objects, menus, renderNames;
  std::set<int> helps;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ScreenRow& r = rows[i];
    SCOPED_TRACE(r.Caption);
    EXPECT_GT(static_cast<int>(r.State), i == 0 ? 0 : static_cast<int>(rows[i - 1].State));
    EXPECT_NE(r.Make, nullptr);
    EXPECT_TRUE(openers.insert({r.Parent, r.Opener}).second) << "opener " << r.Opener;
    EXPECT_TRUE(captions.insert(r.Caption).second);
    EXPECT_TRUE(objects.insert(r.ObjectName).second);
    EXPECT_TRUE(menus.insert(r.Menu).second);
    EXPECT_TRUE(renderNames.insert(r.Render.Name).second);
    EXPECT_TRUE(r.ObjectName.starts_with("screen-"));
    EXPECT_NE(r.Help.Command, 0);
    EXPECT_TRUE(helps.insert(r.Help.Command).second) << r.Help.Command;
    // A screen opened from another one is opened from a first-level screen, which
    // stays beneath it.
    if (Level(r) == 2) {
      const auto opener = std::find_if(rows.begin(), rows.end(),
                                       [&](const ScreenRow& o) { return o.State == r.Parent; });
      ASSERT_NE(opener, rows.end());
      EXPECT_EQ(Level(*opener), 1);
      EXPECT_EQ(r.Opener, Cmd::OpenSecondLevel);
    }
  }
}

// A stand-in screen that the shell knows only by its row.
int StandInCalls = 0;

class TStandIn : public TMainWindow {
 public:
  explicit TStandIn(TMainWindow* parent) : TMainWindow(parent) {}
  void Paint(DeviceContext& /*dc*/) override {}
  bool OnCommand(int id) override {
    if (id != Cmd::NewRandomNumbers) return false;
    ++StandInCalls;
    return true;
  }
};

constexpr int OpenStandIn = Cmd::OpenRandom;
constexpr int StandInHelp = Cmd::HelpRandom;
const ScreenRow StandInRows[] = {
    {.State = Screen::Random,
     .Opener = OpenStandIn,
     .Caption = "Stand-in",
     .ObjectName = "screen-stand-in",
     .Menu = "menu0",
     .Help = {StandInHelp, "DIALOG_0"},
     .MainMenuHelp = {StandInHelp, "DIALOG_0"},
     .Render = {.Name = "stand-in"},
     .Make = MakeScreenOf<TStandIn>},
};

// Adding a screen is a row: the shell opens it by its opener, names and grays by the
// row, sends it its own commands while it is open, and leaves it by Exit.
TEST(ShellScreenTable, AScreenIsOpenedRoutedAndLeftByItsRowAlone) {
  HeadlessWindowSystem system;
  SetPlatform(&system);
  LoadDeliveredHistory(Live().Draws);
  ASSERT_TRUE(Live().Start(StandInRows).Ok());
  TMainWindow& main = *Live().MainWindow();

  main.Command(Cmd::OpenFrequency);  // a button with no row opens nothing
  EXPECT_EQ(Live().State(), Screen::Main);
  main.Command(Cmd::NewRandomNumbers);  // a screen's own command, while it is not open
  EXPECT_EQ(StandInCalls, 0);

  main.Command(OpenStandIn);
  ASSERT_EQ(Live().Windows().size(), 2u);
  TMainWindow& top = *Live().TopWindow();
  EXPECT_EQ(Live().State(), Screen::Random);
  EXPECT_EQ(top.State(), Screen::Random);
  EXPECT_EQ(top.Caption, "Stand-in");
  EXPECT_EQ(top.ObjectName, "screen-stand-in");
  EXPECT_EQ(top.MenuName, "menu0");
  EXPECT_FALSE(main.IsMenuItemEnabled(StandInHelp));
  EXPECT_FALSE(main.IsMenuItemEnabled(Cmd::About));

  top.Command(Cmd::NewRandomNumbers);
  EXPECT_EQ(StandInCalls, 1);
  top.Command(StandInHelp);
  EXPECT_EQ(system.Dialogs, std::vector<std::string>{"DIALOG_0"});

  top.Command(Cmd::ExitScreen);
  EXPECT_EQ(Live().State(), Screen::Main);
  EXPECT_EQ(Live().Windows().size(), 1u);
  EXPECT_TRUE(main.IsMenuItemEnabled(StandInHelp));
  EXPECT_TRUE(main.IsMenuItemEnabled(Cmd::About));

  Live().Shutdown();
  SetPlatform(nullptr);
}

}  // namespace
