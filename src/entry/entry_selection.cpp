/*
 * Maps points, clicks and keys to the 35 numbers and keeps the five slots in order, with no
 * drawing and no state of its own: the caller holds the slots and the cursor. Numbers run down the
 * columns, so number n stands in column (n - 1) / 7 and row (n - 1) % 7, and 7 * column + row + 1
 * leads back. The hit test, the frames and the cursor moves all rest on this one rule.
 */
#include "entry/entry_selection.h"

#include <algorithm>
#include <cmath>

#include "base/concat.h"
#include "dates/date_panel.h"

namespace {
constexpr int GridLeft = 74;
constexpr int GridTop = 140;
constexpr double CellWidth = 41.0;
constexpr double CellHeight = 39.0;
constexpr int Columns = 5;
constexpr int Rows = 7;
constexpr int FrameLeft = 80;
constexpr int FrameTop = 146;
constexpr int FrameSize = 26;
}  // namespace

// The bounds are exclusive: x 74..279 and y 143..410 pass.
bool IsGridPress(int x, int y) {
  return x > 73 && x < 280 && y > 142 && y < 411;
}

int EntryNumberAt(int x, int y) {
  const auto c = static_cast<int>(std::trunc((x - GridLeft) / CellWidth));
  const auto r = static_cast<int>(std::trunc((y - GridTop) / CellHeight));
  if (c < 0 || c >= Columns || r < 0 || r >= Rows) return 0;
  // (200, 200) lies in column 3, row 1 and gives 7 * 3 + 1 + 1 = 23.
  return Rows * c + r + 1;
}

FrameCorners HighlightFrame(int number) {
  const int c = (number - 1) / Rows;
  const int r = (number - 1) % Rows;
  const int left = static_cast<int>(CellWidth) * c + FrameLeft;
  const int top = static_cast<int>(CellHeight) * r + FrameTop;
  return FrameCorners{left, top, left + FrameSize, top + FrameSize};
}

// Zeros sort to the front: a click on 5 in 0 0 3 5 9 leaves 0 0 0 3 9 and reports 5 as deselected.
ClickOutcome ApplyEntryClick(EntrySlots& slots, int number) {
  ClickOutcome outcome;
  if (number < 1 || number > 35) return outcome;
  for (std::uint8_t& slot : slots) {
    if (slot == number) {
      slot = 0;
      outcome.Deselected = number;
      break;
    }
  }
  // Skipped after a deselection, or the slot just emptied would take the same number again. With
  // no slot empty the loop ends without a change.
  if (outcome.Deselected == 0) {
    for (std::uint8_t& slot : slots) {
      if (slot == 0) {
        slot = static_cast<std::uint8_t>(number);
        break;
      }
    }
  }
  // Sorting only here keeps an old draw's stored order on view until the user first
  // clicks the grid.
  std::sort(slots.begin(), slots.end());
  return outcome;
}

bool IsValidEntry(const EntrySlots& slots) {
  for (std::uint8_t slot : slots)
    if (slot == 0) return false;
  return true;
}

// The slots show a draw's numbers as the date panel beneath shows them.
std::string SlotText(int value) {
  return NumberBoxText(value);
}

int MoveGridCursor(int number, GridStep step) {
  const int c = (number - 1) / Rows;
  const int r = (number - 1) % Rows;
  switch (step) {
    case GridStep::Up:
      return r > 0 ? number - 1 : number;
    case GridStep::Down:
      // 7 stays at 7: one more would be 8, the top of the next column.
      return r < Rows - 1 ? number + 1 : number;
    case GridStep::Left:
      return c > 0 ? number - Rows : number;
    case GridStep::Right:
      return c < Columns - 1 ? number + Rows : number;
  }
  return number;
}

GridPoint GridCellMiddle(int number) {
  const int c = (number - 1) / Rows;
  const int r = (number - 1) % Rows;
  // For 18 this gives (176, 276), which EntryNumberAt maps back to 18.
  return {static_cast<int>(GridLeft + CellWidth * c + CellWidth / 2),
          static_cast<int>(GridTop + CellHeight * r + CellHeight / 2)};
}

std::string EntryText(const std::string& date, const EntrySlots& slots, int cursor) {
  std::string text = Concat({"Enter New Data for: ", date, "\nSelected:"});
  // An empty slot is read as a word: a zero would be heard as a number drawn.
  for (std::uint8_t n : slots) text += Concat({" ", n == 0 ? "empty" : std::to_string(n)});
  text += "\n";
  // ValidText has blanks at both ends, so the sentence is written out here without them.
  text += IsValidEntry(slots) ? "Data is VALID and CAN be Saved" : InvalidText;
  if (cursor != 0) text += "\nCursor on " + std::to_string(cursor);
  return text;
}

GridKey GridKeyOutcome(int cursor, Key key) {
  const auto step = [cursor](GridStep way) {
    // MoveGridCursor needs a number of 1..35, so a cursor of 0 is kept away from it.
    return GridKey{cursor == 0 ? 1 : MoveGridCursor(cursor, way), false, true};
  };
  switch (key) {
    case Key::Up:
      return step(GridStep::Up);
    case Key::Down:
      return step(GridStep::Down);
    case Key::Left:
      return step(GridStep::Left);
    case Key::Right:
      return step(GridStep::Right);
    case Key::Space:
      // Before the cursor shows, Space only shows it: nothing toggles unseen.
      return cursor == 0 ? GridKey{1, false, true} : GridKey{cursor, true, true};
    case Key::Home:
    case Key::End:
    case Key::Enter:
      break;
  }
  return GridKey{cursor, false, false};
}
