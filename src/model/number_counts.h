#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/draw_history.h"

// The two questions every analysis of many draws asks of each one, answered without a
// branch per draw: whether it holds a number, and how often each number was drawn.
// Both read malformed rows as the plain search and count would: a number written
// twice in a row is held once but counted twice, and a value outside 1..35 is never
// counted.

// Whether `row` holds `number`, as a search of its five places would answer.
inline bool Holds(const DrawRow& row, int number) {
  // Bitwise on purpose, so no comparison branches; as ints, which clang accepts.
  return (static_cast<int>(row[0] == number) | static_cast<int>(row[1] == number) |
          static_cast<int>(row[2] == number) | static_cast<int>(row[3] == number) |
          static_cast<int>(row[4] == number)) != 0;
}

// How often each number 1..35 appears in `rows`, by number; [0] unused.
std::array<int, 36> CountNumbersIn(std::span<const DrawRow> rows);
