#pragma once

#include <span>
#include <vector>

// What a fair five-of-35 game makes of counts, gaps and picks: every draw takes five of
// the 35 numbers without replacement, every set of five equally likely, draws
// independent. The distributions come from Boost.Math; nothing here reads the history.

namespace Fair {
constexpr int Numbers = 35;
constexpr int PerDraw = 5;
// A number is in a draw with chance 5/35.
constexpr double DrawChance = 1.0 / 7.0;
// Given the chosen number is in a draw, another is among its other four of 34.
constexpr double PairChance = 4.0 / 34.0;
// Matches of a fixed pick of five with a draw: Hypergeometric(35, 5, 5).
constexpr double MatchMean = 5.0 / 7.0;
constexpr double MatchVariance = 450.0 / 833.0;
// The total of the counts is fixed, so the uniformity statistic has 34 degrees of
// freedom; drawing without replacement shrinks it by 15/17.
constexpr int UniformityDf = 34;
constexpr double WithoutReplacement = 17.0 / 15.0;
// Each tail of the 95 % band holds at most this much.
constexpr double BandTail = 0.025;
}  // namespace Fair

// The 95 % band of a Binomial(trials, chance) count C: Low is the largest l with
// P(C < l) <= 0.025, High the smallest u with P(C > u) <= 0.025. C is discrete, so
// Below + Above, the chance of falling outside, stays under 5 %.
struct CountBand {
  int Low = 0;
  int High = 0;
  double Below = 0;  // P(C < Low)
  double Above = 0;  // P(C > High)

  bool Outside(int count) const { return count < Low || count > High; }
};

CountBand BinomialBand(int trials, double chance);

// P(chi-square with `df` degrees of freedom >= x).
double ChiSquareTail(double x, int df);

// P(|Z| >= |z|) for a standard normal Z.
double TwoSidedNormalP(double z);

// P(gap >= g) = (6/7)^g for a number's run of draws without it.
double GapAtLeast(int gap);

// Holm's step-down adjustment: the k-th smallest p becomes the running maximum of
// (m - k + 1) p(k), capped at 1; results in the order of `p`.
std::vector<double> HolmAdjust(std::span<const double> p);
