#pragma once

#include <array>
#include <vector>

// The law of a total of T matches, each the overlap of a fixed pick of five (or an
// earlier draw) with a fair draw: T independent Hypergeometric(35, 5, 5) counts. The
// distribution is found by convolution, exactly up to double rounding: terms below
// 1e-300 of the largest are dropped at the ends, which no p value shown can feel.
// Pure.

// P(k) = C(5,k) C(30,5-k) / C(35,5), k = 0..5.
const std::array<double, 6>& OverlapChance();

struct MatchSumLaw {
  int Draws = 0;
  long long First = 0;    // the total of P[0]
  std::vector<double> P;  // P[i] = P(S = First + i)
};

MatchSumLaw SumOfMatches(int draws);

// Adds `more` independent overlaps to a law of `law.Draws`.
MatchSumLaw AddMatches(const MatchSumLaw& law, int more);

// Two-sided exact p of an observed total: P(|S - 5T/7| >= |total - 5T/7|).
double MatchSumP(const MatchSumLaw& law, long long total);
