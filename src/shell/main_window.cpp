#include "shell/main_window.h"

#include <memory>
#include <vector>

#include "chance/chance_commands.h"
#include "platform/window/bitmap_resource.h"
#include "platform/window/menu_resource.h"
#include "platform/window/window_system.h"
#include "shell/application.h"
#include "shell/command_hooks.h"
#include "shell/commands.h"
#include "shell/screen_factory.h"
#include "shell/screen_state.h"
#include "shell/selectors.h"

namespace {

constexpr int TitleX = 177;  // (640 - 286) / 2: the picture is centred
constexpr int TitleY = 35;

// Main window buttons, in creation order; the left column steps 20 right and 35
// down, the right column 20 left and 35 down.
const ButtonSpec MainButtons[] = {
    {1000, "Frequency Analyses", 10, 260, 229, 35},
    {1001, "Regression Analyses", 30, 295, 229, 35},
    {1002, "Conjunction Analyses", 50, 330, 229, 35},
    {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
    {1004, "Frequency Chart", 90, 400, 229, 35},
    {1005, "Patterns", 399, 260, 229, 35},
    {1008, "Skipping Habit Table", 379, 295, 229, 35},
    {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
    {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
    {1009, "Random Generator", 319, 400, 229, 35},
    {1010, "Exit Program", 259, 260, 120, 70},
};

// The screen each main window button opens.
int StateOfButton(int id) {
  switch (id) {
    case 1000:
      return 1;
    case 1001:
      return 2;
    case 1002:
      return 3;
    case 1003:
      return 4;
    case 1004:
      return 5;
    case 1005:
      return 6;
    case 1006:
      return 7;
    case 1007:
      return 8;
    case 1008:
      return 9;
    case 1009:
      return 10;
    case ChanceCmd::OpenChanceCheck:
      return ChanceCmd::ChanceState;
    case ChanceCmd::OpenBacktest:
      return ChanceCmd::BacktestState;
    default:
      return 0;
  }
}

// States 11..13 are opened from a date-selection screen; every other screen from the
// main window.
bool IsSecondLevel(int state) {
  return state >= 11 && state <= 13;
}

// The About, Statistics and help items of the main menu gray and come back together.
void EnableMainMenuItems(bool enabled) {
  TMainWindow* main = TAnalyzerApp::MainWindow();
  if (main == nullptr) return;
  main->EnableMenuItem(Cmd::About, enabled);
  main->EnableMenuItem(ChanceCmd::OpenChanceCheck, enabled);
  main->EnableMenuItem(ChanceCmd::OpenBacktest, enabled);
  for (int id = Cmd::HelpFirst; id <= Cmd::HelpLast; ++id) main->EnableMenuItem(id, enabled);
}

void OpenFirstLevel(TMainWindow& w, int id) {
  if (ScreenState != 0) return;
  w.GrayMainMenu();
  // The screen's constructor sets ScreenState; a screen that cannot be made must leave
  // everything as it was before the click.
  std::unique_ptr<TMainWindow> screen = MakeScreen(StateOfButton(id), &w);
  if (screen == nullptr || TAnalyzerApp::OpenScreen(std::move(screen)) != 0) {
    ScreenState = 0;
    w.EnableMainMenu();
  }
}

void LeaveFirstLevel(TMainWindow& w) {
  // The main window never closes this way, whatever state the program is in.
  if (w.Kind == WindowKind::Main) return;
  if (ScreenState < 1 || IsSecondLevel(ScreenState)) return;
  w.EnableMainMenu();
  ScreenState = 0;
  TAnalyzerApp::CloseScreen(w);
}

// The items of a date-selection screen that are grayed while its second-level screen
// is open: its help item and, where it has them, the "Go Back" and "Go Forward" jumps.
std::vector<int> ItemsGrayedBeneath(int help, bool jumps) {
  std::vector<int> ids{help};
  if (jumps) {
    for (int id = Cmd::GoBackFirst; id <= Cmd::GoBackLast; ++id) ids.push_back(id);
    for (int id = Cmd::GoForwardFirst; id <= Cmd::GoForwardLast; ++id) ids.push_back(id);
  }
  return ids;
}

void OpenSecondLevel(TMainWindow& w) {
  const std::int16_t previous = ScreenState;
  std::vector<int> grayed;
  int state = 0;
  switch (ScreenState) {
    case 5:
      grayed = ItemsGrayedBeneath(Cmd::HelpChartDate, true);
      state = 11;
      break;
    case 7:
      grayed = ItemsGrayedBeneath(Cmd::HelpEntryDate, false);
      state = 13;
      break;
    case 8:
      grayed = ItemsGrayedBeneath(Cmd::HelpTrendDate, true);
      state = 12;
      break;
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case ChanceCmd::ChanceState:
    case ChanceCmd::BacktestState:
      return;
  }
  if (state == 0) return;  // a state outside the table
  for (int id : grayed) w.EnableMenuItem(id, false);
  std::unique_ptr<TMainWindow> screen = MakeScreen(state, &w);
  if (screen == nullptr || TAnalyzerApp::OpenScreen(std::move(screen)) != 0) {
    ScreenState = previous;
    for (int id : grayed) w.EnableMenuItem(id, true);
  }
}

void LeaveSecondLevel(TMainWindow& w) {
  // Only a second-level screen leaves this way: closing any other window here would
  // leave ScreenState naming a screen that is gone, and every button dead.
  if (!IsSecondLevel(w.State())) return;
  auto* parent = dynamic_cast<TMainWindow*>(w.Parent());
  int help = 0;
  switch (ScreenState) {
    case 11:
      ScreenState = 5;
      help = Cmd::HelpChartDate;
      break;
    case 12:
      ScreenState = 8;
      help = Cmd::HelpTrendDate;
      break;
    case 13:
      ScreenState = 7;
      help = Cmd::HelpEntryDate;
      break;
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case ChanceCmd::ChanceState:
    case ChanceCmd::BacktestState:
      break;
  }
  // What was grayed on the way in comes back; items the opener's menu lacks are ignored.
  if (parent != nullptr) {
    for (int id : ItemsGrayedBeneath(help, true))
      if (id != 0) parent->EnableMenuItem(id, true);
  }
  TAnalyzerApp::CloseScreen(w);
}

bool IsRefreshCommand(int id) {
  return id == Cmd::RefreshDatePanel || id == Cmd::RefreshPatternsCmd ||
         id == Cmd::RefreshSkippingCmd || id == Cmd::RefreshEntryCmd;
}

}  // namespace

TMainWindow::TMainWindow(TWindow* parent) : TWindow(parent) {
  if (parent == nullptr) {
    Kind = WindowKind::Main;
    Caption = "Veltora 'Pentivo' Lottery Analyzer";
    MenuName = "menum";
    ObjectName = "main-window";
    Buttons.assign(std::begin(MainButtons), std::end(MainButtons));
  }
}

void TMainWindow::Paint(DeviceContext& dc) {
  if (const Framebuffer* title = FindBitmap("BITMAP_1")) dc.BitBlt(TitleX, TitleY, *title);
}

void TMainWindow::RepaintScreen() {
  InvalidateRect(RepaintArea);
}

void TMainWindow::GrayMainMenu() {
  EnableMainMenuItems(false);
}

void TMainWindow::EnableMainMenu() {
  EnableMainMenuItems(true);
}

void TMainWindow::CloseRequested() {
  if (Kind == WindowKind::Main) {
    Platform().Quit(0);
  } else if (IsSecondLevel(State())) {
    Command(Cmd::ExitSecondLevel);
  } else {
    Command(Cmd::ExitScreen);
  }
}

void TMainWindow::EscapePressed() {
  // Esc on the main window would end the program at a slip of the finger; "Exit
  // Program" stays a deliberate press.
  if (Kind == WindowKind::Screen) CloseRequested();
}

int TMainWindow::HelpCommand() const {
  const MenuResource* menu = FindMenu(MenuName);
  if (menu == nullptr) return 0;
  for (const MenuEntry& e : menu->Bar) {
    if (e.Type != MenuEntry::Kind::Popup || e.Text != "Help") continue;
    // The main window's "Help" holds every screen's help: none of them is its own.
    if (e.Children.size() == 1 && e.Children.front().Type == MenuEntry::Kind::Item)
      return e.Children.front().Id;
  }
  return 0;
}

void TMainWindow::Command(int id) {
  if (IsRefreshCommand(id)) {
    // Sent to the main window, meant for the open screen: it holds the focus, and a
    // window without the handler would pass the command on to it.
    TMainWindow* top = TAnalyzerApp::TopWindow();
    if (top != nullptr && top != this) {
      top->Command(id);
      return;
    }
  }
  if (id >= Cmd::SpanButtonFirst && id <= Cmd::SpanButtonLast) {
    TestSpan = static_cast<std::int16_t>(id - Cmd::SpanButtonFirst + 1);
    RepaintScreen();
  } else if ((id >= Cmd::OpenScreenFirst && id <= Cmd::OpenScreenLast) ||
             id == ChanceCmd::OpenChanceCheck || id == ChanceCmd::OpenBacktest) {
    OpenFirstLevel(*this, id);
  } else if (id == Cmd::ExitProgram) {
    if (ScreenState == 0) Platform().Quit(0);
  } else if (id == Cmd::ExitScreen) {
    LeaveFirstLevel(*this);
  } else if (id == Cmd::NumberDown) {
    StepTestedNumberDown();
    RedrawAfterSelection(*this);
  } else if (id == Cmd::NumberUp) {
    StepTestedNumberUp();
    RedrawAfterSelection(*this);
  } else if (id == Cmd::ExitSecondLevel) {
    LeaveSecondLevel(*this);
  } else if (id == Cmd::NewRandomNumbers) {
    NewRandomNumbers(*this);
  } else if (id == Cmd::OpenSecondLevel) {
    OpenSecondLevel(*this);
  } else if ((id >= Cmd::NavigateFirst && id <= Cmd::NavigateLast) ||
             (id >= Cmd::GoBackFirst && id <= Cmd::GoBackLast) ||
             (id >= Cmd::GoForwardFirst && id <= Cmd::GoForwardLast)) {
    NavigateDate(*this, id);
  } else if (id == Cmd::About || (id >= Cmd::HelpFirst && id <= Cmd::HelpLast) ||
             id == Cmd::HelpChartDate || id == Cmd::HelpChart || id == Cmd::HelpEntryDate ||
             id == Cmd::HelpEntry || id == Cmd::HelpTrendDate || id == Cmd::HelpTrend ||
             id == ChanceCmd::HelpChance || id == ChanceCmd::HelpBacktest) {
    ShowHelpDialog(*this, id);
  } else if (id >= Cmd::DrawsToTestFirst && id <= Cmd::DrawsToTestLast) {
    TestSpan = static_cast<std::int16_t>(id - Cmd::DrawsToTestFirst + 1);
    RedrawAfterSelection(*this);
  } else if (id >= Cmd::NumberToTestFirst && id <= Cmd::NumberToTestLast) {
    TestedNumber = static_cast<std::int16_t>(id - Cmd::NumberToTestFirst + 1);
    RedrawAfterSelection(*this);
  } else if (id == Cmd::RefreshDatePanel) {
    DrawDatePanel();
  } else if (id == Cmd::RefreshPatternsCmd) {
    RefreshPatterns();
  } else if (id == Cmd::RefreshSkippingCmd) {
    RefreshSkippingTable();
  } else if (id == Cmd::RefreshEntryCmd) {
    RefreshEntryPanel();
  }
}
