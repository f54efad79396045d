/*
 * Checks the chance law of a total of matches over many draws, and the p of a given total, against
 * independent references. One draw is held to exact fractions, 2 to 612 draws to a slow
 * convolution whose law DirectP sums into a p, and 19000 draws to the fair mean and variance. A
 * law extended by further draws must also give the same p as one built in one go.
 */
#include "stats/match_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "stats/fair_game.h"

namespace {

// The T-fold law by plain convolution in long double, nothing dropped.
std::vector<long double> DirectLaw(int draws) {
  // Before any draw the sum is 0 for certain; each pass then adds 5 entries, so T draws end with
  // 5T + 1.
  std::vector<long double> law = {1.0L};
  for (int t = 0; t < draws; ++t) {
    std::vector<long double> next(law.size() + 5, 0.0L);
    for (std::size_t i = 0; i < law.size(); ++i)
      for (std::size_t k = 0; k < 6; ++k) next[i + k] += law[i] * OverlapChance()[k];
    law = next;
  }
  return law;
}

// Sums every k at least as far from the mean 5T/7 as the total, on either side. Both distances are
// multiplied by 7 to stay whole numbers, so ties count exactly: for one draw and total 0 the bar
// is 5, which k = 0 meets (5) and k = 1 misses (2).
long double DirectP(const std::vector<long double>& law, int draws, long long total) {
  long double p = 0;
  for (std::size_t k = 0; k < law.size(); ++k)
    if (std::llabs(7 * static_cast<long long>(k) - 5LL * draws) >=
        std::llabs(7 * total - 5LL * draws))
      p += law[k];
  return p;
}

}  // namespace

TEST(MatchSum, OneDrawIsTheHypergeometricLaw) {
  // C(5,k) C(30,5-k): 142506, 137025, 40600, 4350, 150, 1 of 324632.
  const MatchSumLaw one = SumOfMatches(1);
  // Fatal on failure, since the lines below index up to P[5].
  ASSERT_EQ(one.P.size(), 6u);
  EXPECT_EQ(one.First, 0);
  EXPECT_DOUBLE_EQ(one.P[1], 137025.0 / 324632);
  EXPECT_DOUBLE_EQ(one.P[5], 1.0 / 324632);
  double sum = 0, mean = 0, square = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    sum += one.P[k];
    mean += static_cast<double>(k) * one.P[k];
    square += static_cast<double>(k * k) * one.P[k];
  }
  EXPECT_NEAR(sum, 1, 1e-15);
  EXPECT_NEAR(mean, Fair::MatchMean, 1e-15);
  EXPECT_NEAR(square - mean * mean, Fair::MatchVariance, 1e-15);
  // |k - 5/7| >= 5/7 for every k but 1: the p of no match is 1 - P(1).
  EXPECT_NEAR(MatchSumP(one, 0), 1 - 137025.0 / 324632, 1e-15);
  // Two matches lie 9/7 away: only 2..5 are as far.
  EXPECT_NEAR(MatchSumP(one, 2), (40600.0 + 4350 + 150 + 1) / 324632, 1e-15);
  EXPECT_DOUBLE_EQ(MatchSumP(SumOfMatches(0), 0), 1.0);
}

TEST(MatchSum, ManyDrawsAgreeWithPlainConvolution) {
  for (int draws : {2, 7, 100, 612}) {
    const MatchSumLaw law = SumOfMatches(draws);
    const std::vector<long double> direct = DirectLaw(draws);
    // For 2 draws this is 1, so mean - 3 asks for the impossible total -2; its distance 24 still
    // leaves k = 5 to 10 in the sum.
    const auto mean = static_cast<long long>(std::llround(draws * 5.0 / 7));
    for (long long total : {0LL, mean / 2, mean - 3, mean, mean + 1, mean + mean / 3,
                            static_cast<long long>(2 * mean)}) {
      const double p = MatchSumP(law, total);
      const long double want = DirectP(direct, draws, total);
      EXPECT_NEAR(p, static_cast<double>(want), 1e-12 + 1e-9 * static_cast<double>(want))
          << draws << " draws, total " << total;
    }
  }
  // Grown by one draw at a time, the same law.
  const MatchSumLaw grown = AddMatches(SumOfMatches(600), 12);
  const MatchSumLaw whole = SumOfMatches(612);
  EXPECT_EQ(grown.Draws, 612);
  EXPECT_NEAR(MatchSumP(grown, 474), MatchSumP(whole, 474), 1e-13);
}

TEST(MatchSum, LongLawHasTheFairMeanAndVariance) {
  const MatchSumLaw law = SumOfMatches(19000);
  double sum = 0, mean = 0;
  for (std::size_t i = 0; i < law.P.size(); ++i) {
    sum += law.P[i];
    mean += static_cast<double>(law.First + static_cast<long long>(i)) * law.P[i];
  }
  double variance = 0;
  for (std::size_t i = 0; i < law.P.size(); ++i) {
    // P[i] belongs to the sum First + i. Centring first avoids subtracting two figures near 1.84e8
    // to get a variance near 10256.
    const double d = static_cast<double>(law.First + static_cast<long long>(i)) - mean;
    variance += d * d * law.P[i];
  }
  EXPECT_NEAR(sum, 1, 1e-12);
  EXPECT_NEAR(mean, 19000 * Fair::MatchMean, 1e-7);
  EXPECT_NEAR(variance, 19000 * Fair::MatchVariance, 1e-6);
  // Close to the normal law in the middle, as it must be.
  EXPECT_NEAR(MatchSumP(law, std::llround(19000 * 5.0 / 7 + 1.96 * std::sqrt(variance))), 0.05,
              0.003);
}
