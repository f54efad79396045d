#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/draw_history.h"

// Recent draws for the conjunction tests, shared by the analysis and the screen so
// that both are checked on the very same rows.

// 208 rows: the given ones where stated (row 1 the oldest), the draw 31..35 elsewhere.
inline std::vector<DrawRow> ConjunctionRows(const std::map<int, DrawRow>& planted) {
  std::vector<DrawRow> rows(RecentSpan, DrawRow{31, 32, 33, 34, 35});
  for (const auto& [row, draw] : planted) rows[static_cast<std::size_t>(row - 1)] = draw;
  return rows;
}

// Number 5 drawn in rows 100, 207 and 208: with 1 each time (count 3, the maximum),
// with 2 twice, and with 3, 4, 6..10 once (8 only in row 100).
inline std::vector<DrawRow> SmallFixture() {
  return ConjunctionRows({{100, {5, 1, 8, 9, 10}}, {207, {5, 1, 2, 6, 7}}, {208, {5, 1, 2, 3, 4}}});
}

// Number 1 drawn in rows 1..40, always with 2, its other three partners rotating
// through 3..35: counts 3 or 4 besides the 40 of number 2, so a chart of min 3,
// max 40, scale 8 and step 3.
inline std::vector<DrawRow> WideRangeFixture() {
  std::map<int, DrawRow> planted;
  int slot = 0;
  for (int r = 1; r <= 40; ++r) {
    DrawRow row{1, 2, 0, 0, 0};
    for (int j = 2; j < 5; ++j)
      row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(3 + slot++ % 33);
    planted[r] = row;
  }
  return ConjunctionRows(planted);
}

// Number 1 drawn in rows 192..208, whose partners cover 2..35 exactly twice each.
inline std::vector<DrawRow> ZeroRangeFixture() {
  std::map<int, DrawRow> planted;
  int slot = 0;
  for (int r = 192; r <= 208; ++r) {
    DrawRow row{1, 0, 0, 0, 0};
    for (int j = 1; j < 5; ++j)
      row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(2 + slot++ % 34);
    planted[r] = row;
  }
  return ConjunctionRows(planted);
}
