#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/draw_history.h"

// How many draws a number skips between two of its drawings, counted over the whole
// history so that a gap that began before the span still has its true length.

constexpr int GapCells = 100;    // gaps 0..98, and 99 or more in the last cell
constexpr int LongGapCell = 99;  // the cell of every gap of 99 draws or more

using GapTable = std::array<std::int16_t, GapCells>;

// Counts, for `tested`, every gap ended by a drawing within the last `spanDraws`
// draws of `history` (oldest first), plus the current gap since its last drawing
// whatever the span. A gap is the number of draws in which `tested` was not drawn.
GapTable ComputeGapTable(std::span<const DrawRow> history, int tested, int spanDraws);

// The draws span code 1..6 stands for; code 6 is the whole history of `drawCount`.
int SkippingSpanDraws(int spanCode, int drawCount);

// The span heading at its fixed place, padded with blanks so that it covers any
// other heading drawn there before.
std::string_view SkippingSpanHeading(int spanCode);

// The tested number in two places and two blanks: " 7  ", "35  ".
std::string SkippingNumberText(int tested);

// A cell's count in three places, or empty for a zero count (the cell stays clear).
std::string GapCellText(int count);

// What the table shows, as lines of text for a screen reader: the tested number, the
// span, and every gap length that occurred with how often.
std::string SkippingText(const GapTable& gaps, int tested, int spanCode);
