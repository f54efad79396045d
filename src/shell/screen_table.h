#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "shell/screen_state.h"

class TMainWindow;

// What every screen is, one row per screen. The program assembles the rows (src/app)
// and hands them to the shell at start-up, so the shell opens, closes and routes
// screens it does not know by type. A new screen is its own files and one row.

// A menu command that shows a dialog resource.
struct HelpItem {
  int Command = 0;  // 0: none
  std::string_view Dialog{};
};

// The line under the number boxes of a date-selection screen.
struct Instruction {
  int X = 0;
  std::string_view Text{};
};

// Where a date-selection screen's panel reads the chosen draw's numbers.
enum class PanelSource : std::uint8_t {
  History,    // DrawHistory row SelectedDraw
  RecentRow,  // RecentWindow row EntryRow: the entry screen's view, next draw included
};

// How a date-selection screen moves its chosen draw; None on every other screen.
enum class Navigation : std::uint8_t {
  None,
  Archive,  // any draw of the history
  Entry,    // the latest 208 draws and the next one, by RecentWindow row
};

// The span control the renderer may press.
enum class SpanControl : std::uint8_t {
  None,
  Buttons,  // "208 Draws" .. "12 Draws": codes 1..5
  Menu,     // "Draws to Test": codes 1..6
};

// What the headless renderer offers for the screen. The chosen draw it takes follows
// from the navigation of the screen or of its opener.
struct RenderOptions {
  std::string_view Name{};  // its name on the renderer's command line
  bool Number = false;      // takes --number
  SpanControl Span = SpanControl::None;
  bool Seed = false;  // takes --seed
  bool Rule = false;  // takes --rule NAME, a rule of the backtest
  bool Page = false;  // takes --page counts|gaps
};

using ScreenMaker = std::unique_ptr<TMainWindow> (*)(TMainWindow* parent);

struct ScreenRow {
  Screen State = Screen::Main;
  // Opened by command Opener in the window of screen Parent: a main window button
  // or menu item, or a date-selection screen's "View Chart" and the like.
  Screen Parent = Screen::Main;
  int Opener = 0;
  std::string_view Caption{};
  std::string_view ObjectName{};  // "screen-regression": tests and accessibility find it
  std::string_view Menu{};
  HelpItem Help{};          // the help item of its own menu
  HelpItem MainMenuHelp{};  // its item in the main menu's "Help", grayed while a screen is open
  Instruction InstructionLine{};  // X 0: none
  PanelSource Panel = PanelSource::History;
  Navigation Navigate = Navigation::None;
  // The span code it opens on (1, the latest 208 draws, on the screens that count
  // over a span); 0 keeps the one chosen.
  int StartSpan = 0;
  RenderOptions Render{};
  ScreenMaker Make = nullptr;
};

// The maker of a screen type that takes its opener as parent.
template <typename T>
std::unique_ptr<TMainWindow> MakeScreenOf(TMainWindow* parent) {
  return std::make_unique<T>(parent);
}

// 1 for a screen opened from the main window, 2 for one opened from another screen.
int Level(const ScreenRow& row);

// The row of `screen` in `rows`, or nullptr (the main window has none).
const ScreenRow* FindScreen(std::span<const ScreenRow> rows, Screen screen);
// The row of the screen that command `id` opens from the window of `from`, or nullptr.
const ScreenRow* ScreenOpenedBy(std::span<const ScreenRow> rows, Screen from, int id);
// The dialog of help or About command `id`, or an empty view.
std::string_view HelpDialogOf(std::span<const ScreenRow> rows, int id);
