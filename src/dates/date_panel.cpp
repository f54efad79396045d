#include "dates/date_panel.h"

#include "base/concat.h"
#include "dates/date_selection.h"
#include "draw/primitives.h"
#include "model/calendar.h"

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
  return day == 0 ? std::string(5, ' ') : Concat({" ", DayText(day), " "});
}

std::string NumberBoxText(int number) {
  return Concat({" ", FormatNumber(number, 2), " "});
}

std::optional<Instruction> InstructionFor(int state) {
  switch (state) {
    case 5:
    case 11:
      return Instruction{330, "Select End-Date for the Chart using Calendar"};
    case 7:
    case 13:
      return Instruction{350, "Please use Calendar to Select the Date"};
    case 8:
    case 12:
      return Instruction{324, "Select Start-Date for the Graph using Calendar"};
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 9:
    case 10:
      return std::nullopt;
  }
  return std::nullopt;
}

PanelSource PanelSourceFor(int state) {
  switch (state) {
    case 7:
    case 13:
      return PanelSource::RecentRow;
    case 5:
    case 8:
    case 11:
    case 12:
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 9:
    case 10:
      return PanelSource::History;
  }
  return PanelSource::History;
}

DrawRow PanelNumbers(int state) {
  switch (PanelSourceFor(state)) {
    case PanelSource::RecentRow:
      if (EntryRow >= 1 && EntryRow <= NextDrawRow)
        return RecentWindow[static_cast<std::size_t>(EntryRow)];
      break;
    case PanelSource::History:
      if (SelectedDraw >= 0 && SelectedDraw < static_cast<int>(DrawHistory.size()))
        return DrawHistory[static_cast<std::size_t>(SelectedDraw)];
      break;
  }
  return DrawRow{0, 0, 0, 0, 0};
}

std::string DatePanelText(int index, const DrawRow& numbers) {
  std::string text = "Veltora 'Pentivo' Numbers Drawn on: " + DateText(index) + "\nNumbers:";
  for (std::uint8_t n : numbers) text += " " + std::to_string(n);
  return text;
}
