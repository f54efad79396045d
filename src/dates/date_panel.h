#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/draw_history.h"

// The texts of the date panel, apart from drawing. Texts that replace others in place
// carry blanks so that they cover the longest text that may have stood there.

// Adds one blank at each end while `text` is shorter than `length`.
std::string Centred(std::string_view text, std::size_t length);

// The date line of the panel: DateText centred to 50 characters.
std::string DatePanelLineOf(int index);
// The calendar heading: MonthTitle centred to 30 characters.
std::string MonthTitleLineOf(int index);

// A day cell: "  4 ", " 26 ", or five blanks for a blank cell (0).
std::string DayCellText(int day);

// A number box: " 7 " padded to four characters (" 0" for the next draw's row).
std::string NumberBoxText(int number);

struct Instruction {
  int X = 0;
  std::string_view Text;
};
// The line under the number boxes, which the date screen beneath a second-level
// screen keeps too; none in states without a date screen.
std::optional<Instruction> InstructionFor(int state);

enum class PanelSource {
  RecentRow,  // RecentWindow row EntryRow: the entry screen's view, next draw included
  History,    // DrawHistory row SelectedDraw
};
PanelSource PanelSourceFor(int state);

// The five numbers the panel shows for the current choice, in stored order.
DrawRow PanelNumbers(int state);

// What the panel shows, as lines of text for a screen reader: the date of draw `index`
// and its five numbers (0 for numbers not yet entered).
std::string DatePanelText(int index, const DrawRow& numbers);
