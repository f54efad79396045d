#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/draw_history.h"
#include "shell/screen_table.h"

class Session;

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

// The line under the number boxes of a date-selection screen, which a screen opened
// from it keeps too; none on the other screens.
std::optional<Instruction> InstructionFor(const Session& session, Screen screen);

// Where the panel of date-selection screen `screen` reads.
PanelSource PanelSourceFor(const Session& session, Screen screen);

// The five numbers the panel shows for the current choice, in stored order.
DrawRow PanelNumbers(const Session& session, Screen screen);

// What the panel shows, as lines of text for a screen reader: the date of draw `index`
// and its five numbers (0 for numbers not yet entered).
std::string DatePanelText(int index, const DrawRow& numbers);
