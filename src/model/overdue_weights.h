#pragma once

#include <array>

// The weights of the "HOT" to "COLD" rating over the five periods of the latest 208
// draws (the newest 12, then 24 - 12, 52 - 24, 104 - 52 and 208 - 104 draws): weight k
// over the period's divisor, in 312ths (1/104, 2/52, 3/26, 4/12 and 5/6). The rating
// screen's analysis and the backtest's overdue rule both rank by them.

constexpr int OverduePeriods = 5;

// Weight k over divisor D(k) of period k, in 312ths; [0] unused.
constexpr std::array<int, OverduePeriods + 1> OverdueWeights = {0, 3, 12, 36, 104, 260};
