#pragma once

#include <array>
#include <vector>

#include "stats/count_chance.h"

// Where the Chance Check puts its bars, the expected line and the band. The axis runs
// from 0 at the baseline, so that a bar's height is its count and 15 against 41 looks
// like what it is, to one above the highest of the counts and the band. Pure integer
// arithmetic: the same pixels on every machine.

namespace ChanceAxis {
constexpr int BaselineY = 355;
constexpr int TopY = 112;
constexpr int Height = BaselineY - TopY;
constexpr int Left = 41;    // first pixel right of the vertical axis
constexpr int Right = 630;  // end of the horizontal lines (left out)
}  // namespace ChanceAxis

struct ChanceTick {
  int Value;
  int Y;
};

struct ChanceChart {
  int Low = 0;                   // the count at the baseline
  int High = 1;                  // the count at TopY
  std::array<int, 36> BarTop{};  // [n]; BaselineY + 1 for a bar of no height
  int ExpectedY = 0;
  int BandLowY = 0;
  int BandHighY = 0;
  std::vector<ChanceTick> Ticks;  // labelled counts, at least a text line apart
};

// The y of count `value` (also a fraction value/den, for the expected count).
int ChanceY(const ChanceChart& chart, long long value, long long den = 1);

ChanceChart LayOutChance(const SpanChance& c);
