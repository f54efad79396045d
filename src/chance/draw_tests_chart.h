#pragma once

#include <array>

#include "stats/draw_tests.h"
#include "stats/fair_game.h"

// Where the Draw Tests screen draws each number's change-point statistic K as a bar
// from 0, the line 95 % of fair histories keep their largest K under, and the bins of
// the draws' sums against their exact expected counts. Pure integer pixels.

namespace ChangeAxis {
constexpr int BaselineY = 355;
constexpr int TopY = 262;
constexpr int Height = BaselineY - TopY;
constexpr int Left = 41;
constexpr int Right = 630;
}  // namespace ChangeAxis

namespace SumAxis {
constexpr int Left = 420;     // the first bin's left edge
constexpr int BinWidth = 13;  // 16 bins to 628
constexpr int BaselineY = 228;
constexpr int TopY = 184;
constexpr int Height = BaselineY - TopY;
}  // namespace SumAxis

struct DrawTestsChart {
  double Limit = 2;                   // K at ChangeAxis::TopY
  std::array<int, 36> BarTop{};       // [n]
  int FamilyY = 0;                    // the family's 95 % line; 0 while unknown
  int AloneY = 0;                     // one number's own 95 % point, 1.358
  std::array<int, SumBins> SumTop{};  // [b]: the observed count's top
  std::array<int, SumBins> SumExpectedY{};
};

// One number's own 95 % point of the Kolmogorov law.
constexpr double KolmogorovNinetyFive = 1.3581;

DrawTestsChart LayOutDrawTests(const DrawTests& d);
