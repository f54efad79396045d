#pragma once

#include <array>

#include "stats/count_chance.h"
#include "stats/family_simulation.h"

// The six spans as one family: the smallest of their uniformity p values, and how
// often the smallest of six is as small in fair histories of the same length. Pure.

struct SpanFamily {
  int Span = 1;            // the code of the span with the smallest p
  double SmallestP = 1;    // its p
  double LargestChi2 = 0;  // its corrected X^2
  double PAnySpan = 1;     // the share of fair histories with a smallest p as small
};

// `spans[code - 1]`; `law` from SimulateLargestSpanChi2 for the history's length.
SpanFamily AnalyzeSpanFamily(const std::array<SpanChance, 6>& spans, const SimulatedLaw& law);
