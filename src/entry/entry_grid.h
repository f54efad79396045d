#pragma once

#include "platform/raster/geometry.h"

// Where the entry of five numbers stands: its five slots, the 5 x 7 grid of numbers and
// the validity line. The entry of a draw and the entry of a ticket share them, so a
// player finds every number where the other screen has it.
namespace EntryGrid {

// Slot i (1..5): a box from (52i, 67) to (52i + 38, 103), its text at (52i + 6, 77).
constexpr int SlotStep = 52;
constexpr int SlotTop = 67;
constexpr int SlotSize = 38;
constexpr int SlotBottom = 103;
constexpr int SlotTextX = 6;
constexpr int SlotTextY = 77;
constexpr int SlotBoxWidth = 3;

// Grid cell (c, r): a frame from (41c + 74, 39r + 141) to (41c + 111, 39r + 176).
constexpr int CellStepX = 41;
constexpr int CellStepY = 39;
constexpr int CellLeft = 74;
constexpr int CellTop = 141;
constexpr int CellRight = 111;
constexpr int CellBottom = 176;
constexpr int CellTextX = 85;
constexpr int CellTextY = 151;
constexpr int CellFrameWidth = 3;
constexpr int HighlightWidth = 4;

constexpr Point ValidAt{54, 114};
constexpr Point InvalidAt{57, 114};

}  // namespace EntryGrid
