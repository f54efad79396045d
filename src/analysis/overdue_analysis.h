#pragma once

#include <array>
#include <span>
#include <string>

#include "model/draw_history.h"
#include "model/overdue_weights.h"

// The "HOT" (0) to "COLD" (10) rating of every number over five consecutive periods of
// the latest 208 draws, recent periods weighing more. Pure: reads only the rows handed
// to it, draws nothing.
//
// A number's value is 15/7 - w/312, where w = 3c1 + 12c2 + 36c3 + 104c4 + 260c5 sums
// its period counts c1..c5 times weight/divisor in 312ths (1/104, 2/52, 3/26, 4/12 and
// 5/6). Everything is kept in 2184ths (312 * 7), where every value is a whole number:
// the bar heights then truncate exactly, where a floating-point sum sets some bars
// 4 pixels low.

constexpr long long OverdueUnit = 2184;  // 312 * 7: one unit of value

struct OverdueChart {
  std::array<std::array<int, 36>, OverduePeriods + 1> PeriodCount{};  // [k][n]
  std::array<int, 36> Weighted{};                                     // w(n)
  // The value of each number before the shift, in OverdueUnit: 4680 - 7 w(n).
  std::array<long long, 36> Raw{};
  bool Shifted = false;               // the lowest value was below 0 and became 0
  std::array<long long, 36> Value{};  // after the shift, in OverdueUnit, all >= 0
  long long Spread = 0;               // the highest value after the shift, in OverdueUnit
  int Scale = 0;                      // pixels per unit of value
  std::array<int, 36> Height{};       // bar heights, multiples of 4
  std::array<int, 36> Top{};          // bar top y; 356 for a height of 0
};

// `rows` are RecentWindow rows 1..208 (rows[0] is row 1). Numbers outside 1..35 are
// not counted.
OverdueChart AnalyzeOverdue(std::span<const DrawRow> rows);

// Fills Shifted, Value, Spread, Scale, Height and Top from Raw.
void ShiftAndScale(OverdueChart& chart);

// A value in OverdueUnit as a plain number, for reading.
inline double OverdueValue(long long units) {
  return static_cast<double>(units) / static_cast<double>(OverdueUnit);
}

// What the chart shows, as lines of text for a screen reader: each number's rating
// from 0 (HOT) to 10 (COLD), to one decimal, as its bar stands against the scale of
// `ratingPixels` per step.
std::string OverdueText(const OverdueChart& c, int ratingPixels);
