#pragma once

#include <array>
#include <cstdint>
#include <string>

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
