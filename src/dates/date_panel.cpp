/*
 * Supplies the date panel's texts and decides which draw its numbers come from. The screen table's
 * row for a screen selects the instruction line and the source of the numbers, and the session's
 * current choice selects the draw. Nothing is drawn or changed here.
 */
#include "dates/date_panel.h"

#include "base/concat.h"
#include "base/number_text.h"
#include "dates/date_selection.h"
#include "model/calendar.h"
#include "shell/session.h"

// Blanks are added in pairs, so the result can be one over: 49 characters become 51 for a length
// of 50. Longer text is not cut.
std::string Centred(std::string_view text, std::size_t length) {
  std::string line(text);
  while (line.size() < length) line = " " + line + " ";
  return line;
}

std::string DatePanelLineOf(int index) {
  return Centred(DateText(index), 50);
}

std::string MonthTitleLineOf(int index) {
  return Centred(MonthTitle(index), 30);
}

std::string DayCellText(int day) {
  // The blank cell must still write something, to cover a day left from the month shown before.
  return day == 0 ? std::string(5, ' ') : Concat({" ", DayText(day), " "});
}

std::string NumberBoxText(int number) {
  return Concat({" ", FormatNumber(number, 2), " "});
}

std::optional<Instruction> InstructionFor(const Session& session, Screen screen) {
  const ScreenRow* row = session.FindScreen(screen);
  // The date screen beneath a second-level screen keeps its line.
  if (row != nullptr && row->InstructionLine.X == 0 && Level(*row) == 2)
    row = session.FindScreen(row->Parent);
  // Tested again because row may now be the parent, which may be absent or have no line of its
  // own.
  if (row == nullptr || row->InstructionLine.X == 0) return std::nullopt;
  return row->InstructionLine;
}

PanelSource PanelSourceFor(const Session& session, Screen screen) {
  const ScreenRow* row = session.FindScreen(screen);
  return row == nullptr ? PanelSource::History : row->Panel;
}

DrawRow PanelNumbers(const Session& session, Screen screen) {
  const DateChoice& chosen = session.Chosen.Date;
  switch (PanelSourceFor(session, screen)) {
    case PanelSource::RecentRow:
      // Rows count from 1, whereas Selected below counts from 0. A choice outside its range falls
      // through to five zeros.
      if (chosen.Row >= 1 && chosen.Row <= NextDrawRow) return session.Draws.Row(chosen.Row);
      break;
    case PanelSource::History:
      if (chosen.Selected >= 0 && chosen.Selected < session.Draws.Count())
        return session.Draws.At(chosen.Selected);
      break;
  }
  return DrawRow{0, 0, 0, 0, 0};
}

std::string DatePanelText(int index, const DrawRow& numbers) {
  std::string text =
      Concat({"Veltora 'Pentivo' Numbers Drawn on: ", DateText(index), "\nNumbers:"});
  for (std::uint8_t n : numbers) text += Concat({" ", std::to_string(n)});
  return text;
}
