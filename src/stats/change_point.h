#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/draw_history.h"

// Whether a number's rate changed somewhere in the history: with x_t = 1 when the
// number is in draw t (t = 1..N), K = max over s = 1..N of
// |sum_{t<s} x_t - (s/N) sum_t x_t| / sqrt(N (1/7)(6/7)). Alone, K follows the
// Kolmogorov law (the supremum of a Brownian bridge) as N grows. Pure.

struct ChangePoint {
  double K = 0;
  int Split = 1;  // the s where the maximum is reached: draws 1..s-1 against s..N
};

// From the 1-based draws that hold the number, ascending. Between two drawings the
// walk falls steadily, so only the draws just after and just before each drawing need
// looking at: the cost is the number's count, not N.
ChangePoint ChangePointOf(std::span<const int> drawnAt, int draws);

// [1..35]: each number's drawings, 1-based, ascending.
std::array<std::vector<int>, 36> DrawnAt(std::span<const DrawRow> history);
