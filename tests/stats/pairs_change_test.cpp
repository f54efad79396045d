#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/delivered_history.h"
#include "stats/change_point.h"
#include "stats/count_chance.h"
#include "stats/family_simulation.h"
#include "stats/pair_chance.h"
#include "support/planted_history.h"

namespace {

const PairCell& CellOf(const SpanPairs& s, int a, int b) {
  for (const PairCell& c : s.Pairs)
    if (c.Number == a && c.With == b) return c;
  return s.Pairs[0];
}

// The change-point statistic straight from its definition, every s.
ChangePoint ChangePointByDefinition(std::span<const DrawRow> history, int number) {
  const int n = static_cast<int>(history.size());
  int total = 0;
  std::vector<int> before(static_cast<std::size_t>(n) + 1, 0);  // [s]: sum over t < s
  for (int t = 1; t <= n; ++t) {
    int x = 0;
    for (std::uint8_t v : history[static_cast<std::size_t>(t - 1)]) x += v == number ? 1 : 0;
    total += x;
    if (t < n) before[static_cast<std::size_t>(t + 1)] = before[static_cast<std::size_t>(t)] + x;
  }
  ChangePoint best;
  double top = -1;
  for (int s = 1; s <= n; ++s) {
    const double d =
        std::fabs(before[static_cast<std::size_t>(s)] - static_cast<double>(s) / n * total);
    if (d > top) {
      top = d;
      best.Split = s;
    }
  }
  best.K = top / std::sqrt(n * (1.0 / 7) * (6.0 / 7));
  return best;
}

}  // namespace

TEST(SpanPairs, ByHandOnFourDraws) {
  const std::vector<DrawRow> rows = {
      {1, 2, 3, 4, 5}, {2, 1, 6, 7, 8}, {9, 10, 11, 12, 13}, {3, 1, 2, 30, 35}};
  const SpanPairs s = AnalyzeSpanPairs(rows);
  EXPECT_EQ(s.Draws, 4);
  EXPECT_DOUBLE_EQ(s.Expected, 4 * 2.0 / 119);
  // The same count from either number's side, one row per unordered pair.
  EXPECT_EQ(CellOf(s, 1, 2).Count, 3);
  EXPECT_EQ(CellOf(s, 1, 3).Count, 2);
  EXPECT_EQ(CellOf(s, 30, 35).Count, 1);
  EXPECT_EQ(CellOf(s, 14, 15).Count, 0);
  int rows595 = 0;
  for (const PairCell& c : s.Pairs) rows595 += c.Number < c.With ? 1 : 0;
  EXPECT_EQ(rows595, PairCount);
  // Binomial(4, 2/119): P(X >= 3) = 4 q^3 (1 - q) + q^4, doubled.
  const double q = 2.0 / 119;
  EXPECT_NEAR(CellOf(s, 1, 2).P, 2 * (4 * q * q * q * (1 - q) + q * q * q * q), 1e-15);
  // A count of none: P(X <= 0) = (1 - q)^4 is above a half, so the p is capped at 1.
  EXPECT_EQ(CellOf(s, 14, 15).P, 1.0);
  // 40 pair places over 595 pairs: (c - e)^2 / e summed by hand.
  double chi2 = 0;
  std::array<int, 4> byCount{};  // pairs with count 0, 1, 2, 3
  for (const PairCell& c : s.Pairs) ++byCount[static_cast<std::size_t>(c.Count)];
  EXPECT_EQ(byCount[3], 1);  // 1-2
  EXPECT_EQ(byCount[2], 2);  // 1-3, 2-3
  EXPECT_EQ(byCount[1], 40 - 3 - 4);
  for (std::size_t k = 0; k < 4; ++k)
    chi2 +=
        byCount[k] * (static_cast<double>(k) - s.Expected) * (static_cast<double>(k) - s.Expected);
  EXPECT_NEAR(s.Chi2, chi2 / s.Expected, 1e-9);
  // Holm over 595: the smallest p times 595.
  EXPECT_NEAR(CellOf(s, 1, 2).PHolm, std::min(1.0, 595 * CellOf(s, 1, 2).P), 1e-12);
}

TEST(SpanPairs, AgreesWithTheChosenNumberView) {
  const auto rows = SpanRows(DeliveredHistory(), 1);
  const SpanPairs s = AnalyzeSpanPairs(rows);
  const PairChance one = AnalyzePairs(rows, 1);
  for (int with = 2; with <= 35; ++with) EXPECT_EQ(CellOf(s, 1, with).Count, one.Count[with]);
}

TEST(SpanPairs, FairHistoriesGiveAUniformFamilyP) {
  const std::array<SimulatedLaw, 6> laws = SimulatePairsChi2(208, FamilyHistories, FamilySeed, 4);
  constexpr int Trials = 600;
  double sum = 0;
  for (int h = 0; h < Trials; ++h) {
    const std::vector<DrawRow> history = FairHistory(5000 + static_cast<std::uint64_t>(h), 208);
    sum += laws[0].ShareAtLeast(AnalyzeSpanPairs(history).Chi2);
  }
  EXPECT_NEAR(sum / Trials, 0.5, 3 * std::sqrt(1.0 / 12 / Trials));
  // Its mean is the sum of Var/E over the pairs, 595 (1 - 2/119) = 585.
  EXPECT_NEAR(laws[0].Mean(), 585, 3);
}

TEST(SpanPairs, APlantedPairIsFlaggedAfterHolm) {
  std::vector<DrawRow> rows = FairHistory(9, 208);
  for (std::size_t i = 0; i < rows.size(); i += 8) rows[i] = {4, 9, 20, 27, 33};
  const SpanPairs s = AnalyzeSpanPairs(rows);
  EXPECT_LT(CellOf(s, 4, 9).PHolm, 0.05);
  EXPECT_LT(CellOf(s, 27, 33).PHolm, 0.05);
}

TEST(ChangePoint, MatchesItsDefinitionAtEveryNumber) {
  for (std::uint64_t seed : {1u, 2u}) {
    const std::vector<DrawRow> history = FairHistory(seed, 333);
    const std::array<std::vector<int>, 36> at = DrawnAt(history);
    for (int n = 1; n <= 35; ++n) {
      const ChangePoint fast = ChangePointOf(at[static_cast<std::size_t>(n)], 333);
      const ChangePoint slow = ChangePointByDefinition(history, n);
      EXPECT_NEAR(fast.K, slow.K, 1e-12) << n;
      EXPECT_EQ(fast.Split, slow.Split) << n;
    }
  }
  // By hand: drawn in the first 4 of 8 draws only. s = 5: 4 - 5/2 = 1.5 is the largest.
  std::vector<DrawRow> rows(8, DrawRow{1, 2, 3, 4, 6});
  for (std::size_t i = 4; i < 8; ++i) rows[i] = {1, 2, 3, 4, 7};
  const ChangePoint five = ChangePointOf(DrawnAt(rows)[6], 8);
  EXPECT_EQ(five.Split, 5);
  EXPECT_NEAR(five.K, 1.5 / std::sqrt(8 * 6.0 / 49), 1e-12);
  // Never drawn: a flat walk.
  EXPECT_EQ(ChangePointOf({}, 8).K, 0.0);
}
