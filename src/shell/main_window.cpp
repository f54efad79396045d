#include "shell/main_window.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "platform/window/bitmap_resource.h"
#include "platform/window/window_system.h"
#include "shell/application.h"
#include "shell/commands.h"
#include "shell/screen_table.h"
#include "shell/selectors.h"

namespace {

constexpr int TitleX = 177;  // (640 - 286) / 2: the picture is centred
constexpr int TitleY = 35;

// Main window buttons, in creation order; the left column steps 20 right and 35
// down, the right column 20 left and 35 down.
const ButtonSpec MainButtons[] = {
    {Cmd::OpenFrequency, "Frequency Analyses", 10, 260, 229, 35},
    {Cmd::OpenRegression, "Regression Analyses", 30, 295, 229, 35},
    {Cmd::OpenConjunction, "Conjunction Analyses", 50, 330, 229, 35},
    {Cmd::OpenOverdue, "'OVERDUE' Chart", 70, 365, 229, 35},
    {Cmd::OpenChartDate, "Frequency Chart", 90, 400, 229, 35},
    {Cmd::OpenPatterns, "Patterns", 399, 260, 229, 35},
    {Cmd::OpenSkipping, "Skipping Habit Table", 379, 295, 229, 35},
    {Cmd::OpenTrendDate, "Archives and Trend Analyses", 359, 330, 229, 35},
    {Cmd::OpenEntryDate, "Enter New or Change Old Data", 339, 365, 229, 35},
    {Cmd::OpenRandom, "Random Generator", 319, 400, 229, 35},
    {Cmd::ExitProgram, "Exit Program", 259, 260, 120, 70},
};

// The About item, the help items and the items that open a screen ("Statistics") of
// the main menu gray and come back together; openers that are buttons are no items.
void EnableMainMenuItems(bool enabled) {
  TMainWindow* main = TAnalyzerApp::MainWindow();
  if (main == nullptr) return;
  main->EnableMenuItem(Cmd::About, enabled);
  for (const ScreenRow& row : ScreenTable()) {
    if (row.MainMenuHelp.Command != 0) main->EnableMenuItem(row.MainMenuHelp.Command, enabled);
    if (row.Parent == Screen::Main) main->EnableMenuItem(row.Opener, enabled);
  }
}

// The items of a date-selection screen that are grayed while its second-level screen
// is open: its help item and, where it has them, the "Go Back" and "Go Forward" jumps.
std::vector<int> ItemsGrayedBeneath(const ScreenRow& opener, bool jumps) {
  std::vector<int> ids{opener.Help.Command};
  if (jumps) {
    for (int id = Cmd::GoBackFirst; id <= Cmd::GoBackLast; ++id) ids.push_back(id);
    for (int id = Cmd::GoForwardFirst; id <= Cmd::GoForwardLast; ++id) ids.push_back(id);
  }
  return ids;
}

// Opens the screen of `row` above `w`, the window of its opener. A screen that cannot
// be made leaves everything as it was before the click.
void Open(TMainWindow& w, const ScreenRow& row) {
  const Screen previous = ScreenState;
  std::vector<int> grayed;
  if (Level(row) == 1) {
    w.GrayMainMenu();
  } else if (const ScreenRow* opener = FindScreen(row.Parent)) {
    grayed = ItemsGrayedBeneath(*opener, opener->Navigate == Navigation::Archive);
    for (int id : grayed) w.EnableMenuItem(id, false);
  }
  std::unique_ptr<TMainWindow> screen = row.Make != nullptr ? row.Make(&w) : nullptr;
  if (screen != nullptr) screen->Enter(row);
  if (screen == nullptr || !TAnalyzerApp::OpenScreen(std::move(screen))) {
    ScreenState = previous;
    if (Level(row) == 1) w.EnableMainMenu();
    for (int id : grayed) w.EnableMenuItem(id, true);
  }
}

void LeaveFirstLevel(TMainWindow& w, int /*id*/) {
  // The main window never closes this way, whatever state the program is in.
  if (w.Kind == WindowKind::Main) return;
  const ScreenRow* open = FindScreen(ScreenState);
  if (open == nullptr || Level(*open) != 1) return;
  w.EnableMainMenu();
  ScreenState = Screen::Main;
  TAnalyzerApp::CloseScreen(w);
}

void LeaveSecondLevel(TMainWindow& w, int /*id*/) {
  // Only a second-level screen leaves this way: closing any other window here would
  // leave ScreenState naming a screen that is gone, and every button dead.
  const ScreenRow* own = FindScreen(w.State());
  if (own == nullptr || Level(*own) != 2) return;
  if (const ScreenRow* open = FindScreen(ScreenState); open != nullptr && Level(*open) == 2)
    ScreenState = open->Parent;
  // What was grayed on the way in comes back; items the opener's menu lacks are ignored.
  auto* parent = dynamic_cast<TMainWindow*>(w.Parent());
  const ScreenRow* opener = FindScreen(own->Parent);
  if (parent != nullptr && opener != nullptr) {
    for (int id : ItemsGrayedBeneath(*opener, true)) parent->EnableMenuItem(id, true);
  }
  TAnalyzerApp::CloseScreen(w);
}

// After the tested number or the span changed: screens that redraw their table in
// place are sent their refresh, the others repaint.
void RedrawAfterSelection(TMainWindow& w) {
  const ScreenRow* open = FindScreen(ScreenState);
  if (open != nullptr && open->SelectionRefresh != 0) {
    TAnalyzerApp::SendToMain(open->SelectionRefresh);
  } else {
    w.RepaintScreen();
  }
}

void ShowHelpDialog(TMainWindow& w, int id) {
  const std::string_view dialog = HelpDialogOf(id);
  if (dialog.empty()) return;
  const Status shown = Platform().ExecDialog(w, dialog);
  if (!shown && !Platform().AskContinueAfterError(&w, shown.Code())) Platform().Quit(shown.Code());
}

// The commands every window shares, one handler each.
const CommandEntry SharedCommands[] = {
    {Cmd::SpanButtonFirst, Cmd::SpanButtonLast,
     [](TMainWindow& w, int id) {
       TestSpan = static_cast<std::int16_t>(id - Cmd::SpanButtonFirst + 1);
       w.RepaintScreen();
     }},
    {Cmd::ExitProgram, Cmd::ExitProgram,
     [](TMainWindow& /*w*/, int /*id*/) {
       if (ScreenState == Screen::Main) Platform().Quit(0);
     }},
    {Cmd::ExitScreen, Cmd::ExitScreen, LeaveFirstLevel},
    {Cmd::NumberDown, Cmd::NumberDown,
     [](TMainWindow& w, int /*id*/) {
       StepTestedNumberDown();
       RedrawAfterSelection(w);
     }},
    {Cmd::NumberUp, Cmd::NumberUp,
     [](TMainWindow& w, int /*id*/) {
       StepTestedNumberUp();
       RedrawAfterSelection(w);
     }},
    {Cmd::ExitSecondLevel, Cmd::ExitSecondLevel, LeaveSecondLevel},
    {Cmd::DrawsToTestFirst, Cmd::DrawsToTestLast,
     [](TMainWindow& w, int id) {
       TestSpan = static_cast<std::int16_t>(id - Cmd::DrawsToTestFirst + 1);
       RedrawAfterSelection(w);
     }},
    {Cmd::NumberToTestFirst, Cmd::NumberToTestLast,
     [](TMainWindow& w, int id) {
       TestedNumber = static_cast<std::int16_t>(id - Cmd::NumberToTestFirst + 1);
       RedrawAfterSelection(w);
     }},
    {Cmd::RefreshDatePanel, Cmd::RefreshDatePanel,
     [](TMainWindow& w, int /*id*/) { w.DrawDatePanel(); }},
    {Cmd::RefreshPatternsCmd, Cmd::RefreshPatternsCmd,
     [](TMainWindow& w, int /*id*/) { w.RefreshPatterns(); }},
    {Cmd::RefreshSkippingCmd, Cmd::RefreshSkippingCmd,
     [](TMainWindow& w, int /*id*/) { w.RefreshSkippingTable(); }},
    {Cmd::RefreshEntryCmd, Cmd::RefreshEntryCmd,
     [](TMainWindow& w, int /*id*/) { w.RefreshEntryPanel(); }},
    {Cmd::FigureReadyCmd, Cmd::FigureReadyCmd, [](TMainWindow& w, int /*id*/) { w.FigureReady(); }},
};

const CommandEntry* FindCommand(std::span<const CommandEntry> table, int id) {
  const auto it = std::find_if(table.begin(), table.end(), [id](const CommandEntry& e) {
    return id >= e.First && id <= e.Last;
  });
  return it == table.end() ? nullptr : &*it;
}

bool IsRefreshCommand(int id) {
  return id == Cmd::RefreshDatePanel || id == Cmd::RefreshPatternsCmd ||
         id == Cmd::RefreshSkippingCmd || id == Cmd::RefreshEntryCmd || id == Cmd::FigureReadyCmd;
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

void TMainWindow::Enter(const ScreenRow& row) {
  state_ = row.State;
  ScreenState = row.State;
  Caption = row.Caption;
  ObjectName = row.ObjectName;
  MenuName = row.Menu;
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
  const ScreenRow* own = FindScreen(State());
  if (Kind == WindowKind::Main) {
    Platform().Quit(0);
  } else if (own != nullptr && Level(*own) == 2) {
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
  // The main window's "Help" holds every screen's help: none of them is its own.
  const ScreenRow* own = FindScreen(State());
  return own == nullptr ? 0 : own->Help.Command;
}

// The screen an id opens, then the open screen's own commands, then the shared ones;
// a command that fits none of them in the current state is ignored.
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
  if (const ScreenRow* opened = ScreenOpenedBy(ScreenState, id)) {
    Open(*this, *opened);
    return;
  }
  const CommandEntry* entry = nullptr;
  if (const ScreenRow* open = FindScreen(ScreenState)) entry = FindCommand(open->Commands, id);
  if (entry == nullptr) entry = FindCommand(SharedCommands, id);
  if (entry != nullptr) {
    entry->Handler(*this, id);
  } else {
    ShowHelpDialog(*this, id);
  }
}
