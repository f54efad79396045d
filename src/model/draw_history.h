#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The draws of the game in three views of the same data, all in memory:
// DrawHistory (every draw by index, oldest first), RecentRing (the latest 208 in fixed
// slots, with the header that gives DrawCount) and RecentWindow (the latest 208 in
// chronological order plus the blank row 209 for the next draw). This module does no
// input and no file access; the store module reads and writes the user's file.

using DrawRow = std::array<std::uint8_t, 5>;

constexpr int RecentSpan = 208;         // draws in the ring and in rows 1..208
constexpr int NextDrawRow = 209;        // the blank row of the draw not yet entered
constexpr int HistoryCapacity = 19055;  // the next draw's date must stay in the calendar

extern std::vector<DrawRow> DrawHistory;     // index 0 .. DrawCount-1
extern std::array<DrawRow, 209> RecentRing;  // slots 1..208; [0] unused
extern std::uint8_t RingPosition;            // slot of the newest draw, 1..208
extern std::uint8_t RingCycles;              // complete passes before the current one
extern std::int16_t DrawCount;
extern std::array<DrawRow, 210> RecentWindow;  // rows 1..209; [0] unused

// Replaces the whole history with `rows` (oldest first, at least 208, at most
// HistoryCapacity) and fills the ring and its header by the slot rule: the draw with
// index i lives in slot (i mod 208) + 1. A count that is a multiple of 208 gives
// position 208, never 0. Does not build RecentWindow.
void LoadHistory(std::span<const DrawRow> rows);

// Sets DrawCount from the ring header and copies the ring, oldest first, into rows
// 1..208 of RecentWindow; row 209 becomes five zeros.
void BuildRecentWindow();

enum class StoreOutcome { Stored, HistoryFull };

// Row 1..208 changes an old draw; row 209 appends the next draw. `numbers` are five
// distinct numbers 1..35. Appending to a full history stores nothing.
StoreOutcome StoreDraw(int row, const DrawRow& numbers);

inline int HistoryNumber(int index, int position) {
  return DrawHistory[static_cast<std::size_t>(index)][static_cast<std::size_t>(position - 1)];
}
inline int RecentNumber(int row, int position) {
  return RecentWindow[static_cast<std::size_t>(row)][static_cast<std::size_t>(position - 1)];
}
// Rows 1..208 of RecentWindow, the latest draws oldest first, without the blank row.
inline std::span<const DrawRow> LatestDraws() {
  return std::span<const DrawRow>(RecentWindow).subspan(1, RecentSpan);
}
inline int RowToIndex(int row) {
  return DrawCount - NextDrawRow + row;
}
inline int IndexToRow(int index) {
  return index - DrawCount + NextDrawRow;
}

// Names the history's contents: it changes with every LoadHistory and StoreDraw, so
// a figure kept for one version is the figure of exactly those draws. Never 0.
std::uint64_t HistoryVersion();

// True when every number is 1..35 and the five are distinct.
bool IsValidDraw(const DrawRow& row);
