#include "shell/main_window.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "platform/window/bitmap_resource.h"
#include "platform/window/window_system.h"
#include "shell/commands.h"
#include "shell/screen_table.h"
#include "shell/selectors.h"
#include "shell/session.h"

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

// A handler of the shared command table: the window that received command `id`.
using CommandHandler = void (*)(TMainWindow& w, int id);

// Commands First..Last run Handler.
struct CommandEntry {
  int First = 0;
  int Last = 0;
  CommandHandler Handler = nullptr;
};

// The About item, the help items and the items that open a screen ("Statistics") of
// the main menu gray and come back together; openers that are buttons are no items.
void EnableMainMenuItems(Session& session, bool enabled) {
  TMainWindow* main = session.MainWindow();
  if (main == nullptr) return;
  main->EnableMenuItem(Cmd::About, enabled);
  for (const ScreenRow& row : session.Screens()) {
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
  std::vector<int> grayed;
  if (Level(row) == 1) {
    w.GrayMainMenu();
  } else if (const ScreenRow* opener = w.Shared().FindScreen(row.Parent)) {
    grayed = ItemsGrayedBeneath(*opener, opener->Navigate == Navigation::Archive);
    for (int id : grayed) w.EnableMenuItem(id, false);
  }
  if (row.StartSpan != 0) w.Shared().Chosen.TestSpan = row.StartSpan;
  std::unique_ptr<TMainWindow> screen = row.Make != nullptr ? row.Make(&w) : nullptr;
  if (screen != nullptr) screen->Enter(row);
  if (screen == nullptr || !w.Shared().OpenScreen(std::move(screen))) {
    if (Level(row) == 1) w.EnableMainMenu();
    for (int id : grayed) w.EnableMenuItem(id, true);
  }
}

void LeaveFirstLevel(TMainWindow& w, int /*id*/) {
  // The main window never closes this way, whatever state the program is in.
  if (w.Kind == WindowKind::Main) return;
  Session& session = w.Shared();
  const ScreenRow* open = session.FindScreen(session.State());
  if (open == nullptr || Level(*open) != 1) return;
  w.EnableMainMenu();
  session.CloseScreen(w);
}

void LeaveSecondLevel(TMainWindow& w, int /*id*/) {
  // Only a second-level screen leaves this way: closing any other window here would
  // close a first-level screen without giving the main menu back.
  Session& session = w.Shared();
  const ScreenRow* own = session.FindScreen(w.State());
  if (own == nullptr || Level(*own) != 2) return;
  // What was grayed on the way in comes back; items the opener's menu lacks are ignored.
  // The window beneath a screen in the stack is the one it was opened from.
  const auto& windows = session.Windows();
  TMainWindow* parent = nullptr;
  for (std::size_t k = 1; k < windows.size(); ++k)
    if (windows[k].get() == &w) parent = windows[k - 1].get();
  const ScreenRow* opener = session.FindScreen(own->Parent);
  if (parent != nullptr && opener != nullptr) {
    for (int id : ItemsGrayedBeneath(*opener, true)) parent->EnableMenuItem(id, true);
  }
  session.CloseScreen(w);
}

// After the tested number or the span changed: the open screen redraws in place if
// it does that, else the window that took the command repaints.
void RedrawAfterSelection(TMainWindow& w) {
  TMainWindow* open = w.Shared().TopWindow();
  if (open == nullptr || !open->RefreshSelection()) w.RepaintScreen();
}

void ShowHelpDialog(TMainWindow& w, int id) {
  const std::string_view dialog = HelpDialogOf(w.Shared().Screens(), id);
  if (dialog.empty()) return;
  const Status shown = Platform().ExecDialog(w, dialog);
  if (!shown && !Platform().AskContinueAfterError(&w, shown.Code())) Platform().Quit(shown.Code());
}

// The commands every window shares, one handler each.
const CommandEntry SharedCommands[] = {
    {Cmd::SpanButtonFirst, Cmd::SpanButtonLast,
     [](TMainWindow& w, int id) {
       w.Shared().Chosen.TestSpan = id - Cmd::SpanButtonFirst + 1;
       w.RepaintScreen();
     }},
    {Cmd::ExitProgram, Cmd::ExitProgram,
     [](TMainWindow& w, int /*id*/) {
       if (w.Shared().State() == Screen::Main) Platform().Quit(0);
     }},
    {Cmd::ExitScreen, Cmd::ExitScreen, LeaveFirstLevel},
    {Cmd::NumberDown, Cmd::NumberDown,
     [](TMainWindow& w, int /*id*/) {
       StepTestedNumberDown(w.Shared().Chosen);
       RedrawAfterSelection(w);
     }},
    {Cmd::NumberUp, Cmd::NumberUp,
     [](TMainWindow& w, int /*id*/) {
       StepTestedNumberUp(w.Shared().Chosen);
       RedrawAfterSelection(w);
     }},
    {Cmd::ExitSecondLevel, Cmd::ExitSecondLevel, LeaveSecondLevel},
    {Cmd::DrawsToTestFirst, Cmd::DrawsToTestLast,
     [](TMainWindow& w, int id) {
       w.Shared().Chosen.TestSpan = id - Cmd::DrawsToTestFirst + 1;
       RedrawAfterSelection(w);
     }},
    {Cmd::NumberToTestFirst, Cmd::NumberToTestLast,
     [](TMainWindow& w, int id) {
       w.Shared().Chosen.TestedNumber = id - Cmd::NumberToTestFirst + 1;
       RedrawAfterSelection(w);
     }},
};

const CommandEntry* FindCommand(std::span<const CommandEntry> table, int id) {
  const auto it = std::find_if(table.begin(), table.end(), [id](const CommandEntry& e) {
    return id >= e.First && id <= e.Last;
  });
  return it == table.end() ? nullptr : &*it;
}

}  // namespace

TMainWindow::TMainWindow(class Session& session) : TWindow(nullptr), session_(session) {
  Kind = WindowKind::Main;
  Caption = "Veltora 'Pentivo' Lottery Analyzer";
  MenuName = "menum";
  ObjectName = "main-window";
  Buttons.assign(std::begin(MainButtons), std::end(MainButtons));
}

TMainWindow::TMainWindow(TMainWindow* parent) : TWindow(parent), session_(parent->session_) {}

Selection& TMainWindow::Chosen() const {
  return session_.Chosen;
}
const DrawHistory& TMainWindow::Draws() const {
  return session_.Draws;
}

void TMainWindow::Enter(const ScreenRow& row) {
  state_ = row.State;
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
  EnableMainMenuItems(session_, false);
}

void TMainWindow::EnableMainMenu() {
  EnableMainMenuItems(session_, true);
}

void TMainWindow::CloseRequested() {
  const ScreenRow* own = session_.FindScreen(State());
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
  const ScreenRow* own = session_.FindScreen(State());
  return own == nullptr ? 0 : own->Help.Command;
}

// The screen an id opens, then the open screen's own commands, then the shared ones;
// a command that fits none of them in the current state is ignored.
void TMainWindow::Command(int id) {
  const Screen open = session_.State();
  if (const ScreenRow* opened = ScreenOpenedBy(session_.Screens(), open, id)) {
    Open(*this, *opened);
    return;
  }
  // Only the open screen takes its own commands: one covered by its second-level
  // screen keeps what that screen was opened with.
  if (open == State() && OnCommand(id)) return;
  if (const CommandEntry* entry = FindCommand(SharedCommands, id)) {
    entry->Handler(*this, id);
  } else {
    ShowHelpDialog(*this, id);
  }
}
