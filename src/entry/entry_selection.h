#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/window/window.h"

// The five numbers being entered, apart from drawing: the grid's hit test, selecting
// and deselecting, and the texts. Slots hold 0 when empty; after any click on the grid
// they are in ascending order, empty slots first.

using EntrySlots = std::array<std::uint8_t, 5>;

// Presses inside this band reach the grid; others change nothing.
bool IsGridPress(int x, int y);

// The number under (x, y), or 0 off the grid. The grid's numbers run down its five
// columns: 1..7 in the first, 29..35 in the last.
int EntryNumberAt(int x, int y);

// The corners of the red frame that marks number n selected (both corners on the
// frame's path, as DrawFrame takes them).
struct FrameCorners {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const FrameCorners&, const FrameCorners&) = default;
};
FrameCorners HighlightFrame(int number);

struct ClickOutcome {
  int Deselected = 0;  // the number whose frame must be wiped, or 0
};
// A click on `number`: deselects it if selected, else fills the first empty slot (none
// left: nothing changes); then sorts the slots. A number outside 1..35 changes nothing.
ClickOutcome ApplyEntryClick(EntrySlots& slots, int number);

// Five numbers selected.
bool IsValidEntry(const EntrySlots& slots);

// A slot's four characters: " 12 ", "  7 ", and "  0 " for an empty slot.
std::string SlotText(int value);

constexpr const char* ValidText = "    Data is VALID and CAN be Saved   ";
constexpr const char* InvalidText = "Data is INVALID and CAN'T be Saved";

// The grid cursor of the keyboard: the number it stands on after moving from
// `number` (1..35) one cell in the direction of `step`; it stops at the edges.
enum class GridStep { Up, Down, Left, Right };
int MoveGridCursor(int number, GridStep step);

// What a key does on the grid with its cursor on `cursor` (0: not shown yet): an arrow
// moves the cursor (onto 1 when it first shows), Space presses the number under it or,
// before it shows, only shows it; other keys are not the grid's.
struct GridKey {
  int Cursor = 0;      // the cursor after the key
  bool Press = false;  // the number under the cursor is pressed, as by a click
  bool Taken = false;  // the key acts on the grid
};
GridKey GridKeyOutcome(int cursor, Key key);

// A point inside number n's cell, where a press selects or deselects it.
struct GridPoint {
  int X = 0;
  int Y = 0;
};
GridPoint GridCellMiddle(int number);

// What the entry screen shows, as lines of text for a screen reader: the draw, the
// slots, the validity line and, once the keyboard moved it, the cursor's number.
std::string EntryText(const std::string& date, const EntrySlots& slots, int cursor);
