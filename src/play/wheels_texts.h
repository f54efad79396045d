#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wheels/wheel_figures.h"
#include "wheels/wheel_record.h"

// The Wheels screen's texts, apart from drawing.

// The number of the grid cell at column c (0..4), row r (0..6): 1..7 down the first
// column, 29..35 down the last, as on the entry screen.
inline int PoolNumberAt(int column, int row) {
  return 7 * column + row + 1;
}

// The cursor's number after one step; it stops at the grid's edges.
enum class PoolStep { Up, Down, Left, Right };
int MovePoolCursor(int number, PoolStep step);

// `text` broken at blanks into lines no wider than `width` pixels in the screens' font.
std::vector<std::string> WrapText(std::string_view text, int width);

// The figure lines above the sentence, for the wheel on show.
std::vector<std::string> FigureLines(const WheelFigures& f, std::int64_t lowerBound);

// "Prize: 3 matches", "If: 4 of the 5 in the pool".
std::string PrizeLine(Guarantee g);
std::string IfLine(Guarantee g);

// Tickets per page, and the page count of `tickets` (at least 1).
constexpr int TicketsPerPage = 28;  // 4 columns of 7
int PageCount(std::size_t tickets);
