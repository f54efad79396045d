#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The family figures no formula gives, by simulating fair histories of the same length:
// the smallest of the six spans' uniformity p, the pairs' statistic of each span and
// the largest change-point statistic of the 35 numbers. Each is a pure function of the
// history's length, the count of histories and the seed; the histories are cut into
// blocks of their own seeds, so the answer does not depend on `threads`.

constexpr int FamilyHistories = 20000;
constexpr std::uint64_t FamilySeed = 20270102;

// One statistic per simulated history, ascending.
struct SimulatedLaw {
  std::vector<double> Sorted;

  // The share of histories whose statistic is at least `observed` (a relative 1e-12
  // below it counts as equal, so an observed history's own value is found again).
  double ShareAtLeast(double observed) const;
  double Mean() const;
  double Variance() const;
};

// The spans as the chance screen takes them from a history of `draws` draws: the
// latest 208, 104, 52, 24 and 12 draws and all of them, each cut to `draws`.
std::array<int, 6> SpanLengths(int draws);

// The largest of the six spans' corrected X^2 (all on 34 degrees of freedom, so the
// largest is the one of smallest p).
SimulatedLaw SimulateLargestSpanChi2(int draws, int histories, std::uint64_t seed, int threads);

// [span code - 1]: the pairs' statistic of each of the six spans.
std::array<SimulatedLaw, 6> SimulatePairsChi2(int draws, int histories, std::uint64_t seed,
                                              int threads);

// The largest of the 35 numbers' change-point statistic K.
SimulatedLaw SimulateLargestChangePoint(int draws, int histories, std::uint64_t seed, int threads);
