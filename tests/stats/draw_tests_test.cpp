#include "stats/draw_tests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/delivered_history.h"
#include "stats/match_sum.h"
#include "support/planted_history.h"

TEST(DrawTests, ByHandOnThreeDraws) {
  const std::vector<DrawRow> rows = {{1, 2, 3, 4, 5}, {1, 2, 3, 6, 7}, {8, 9, 10, 11, 12}};
  const DrawTests d = AnalyzeDrawTests(rows, SimulatedLaw{});
  EXPECT_EQ(d.Draws, 3);
  // Lag 1: 3 shared with the draw before, then none. Lag 2: none.
  EXPECT_EQ(d.Rows[0].Observed, 3);
  EXPECT_EQ(d.Rows[0].Draws, 2);
  EXPECT_DOUBLE_EQ(d.Rows[0].Expected, 2 * 5.0 / 7);
  EXPECT_DOUBLE_EQ(d.Rows[0].Variance, 2 * 450.0 / 833);
  EXPECT_NEAR(d.Rows[0].P, MatchSumP(SumOfMatches(2), 3), 1e-15);
  EXPECT_EQ(d.Rows[1].Observed, 0);
  EXPECT_EQ(d.Rows[1].Draws, 1);
  // Too few draws for lags 3 to 5: nothing to test.
  EXPECT_EQ(d.Rows[2].Draws, 0);
  EXPECT_EQ(d.Rows[2].P, 1.0);
  // Sums 15, 19 and 50; odd counts 3, 3, 2; low counts 5, 5, 5.
  EXPECT_DOUBLE_EQ(d.Rows[SumMeanRow].Observed, 28);
  EXPECT_DOUBLE_EQ(d.Rows[SumMeanRow].Variance, 150);
  EXPECT_DOUBLE_EQ(d.Rows[OddMeanRow].Observed, 8.0 / 3);
  EXPECT_DOUBLE_EQ(d.Rows[LowMeanRow].Observed, 5);
  EXPECT_NEAR(d.Rows[OddMeanRow].Variance, 5 * (18.0 / 35) * (17.0 / 35) * (30.0 / 34) / 3, 1e-15);
  EXPECT_EQ(d.Odd[3], 2);
  EXPECT_EQ(d.Odd[2], 1);
  EXPECT_EQ(d.Low[5], 3);
  EXPECT_EQ(d.Sum[0], 2);  // 15 and 19 in 10..19
  EXPECT_EQ(d.Sum[4], 1);  // 50 in 50..59
  EXPECT_NEAR(d.Rows[SumMeanRow].Z, (28 - 90) / std::sqrt(150.0), 1e-12);
  // No law handed in: the change-point row waits, and counts as p = 1 in Holm's.
  EXPECT_FALSE(d.ChangeKnown);
  EXPECT_EQ(d.Rows[ChangePointRow].P, 1.0);
}

TEST(DrawTests, ExactChancesOfOneDraw) {
  // C(18,5) = 8568 sets of five odd numbers; C(17,5) = 6188 of five low ones.
  EXPECT_DOUBLE_EQ(OddChance()[5], 8568.0 / 324632);
  EXPECT_DOUBLE_EQ(LowChance()[5], 6188.0 / 324632);
  double odd = 0, low = 0, oddMean = 0, bins = 0;
  for (std::size_t k = 0; k <= 5; ++k) {
    odd += OddChance()[k];
    low += LowChance()[k];
    oddMean += static_cast<double>(k) * OddChance()[k];
  }
  for (double b : SumBinChance()) bins += b;
  EXPECT_NEAR(odd, 1, 1e-15);
  EXPECT_NEAR(low, 1, 1e-15);
  EXPECT_NEAR(oddMean, 18.0 / 7, 1e-14);
  EXPECT_NEAR(bins, 1, 1e-14);
  // Only {1, 2, 3, 4, 5} sums to 15 and {1, 2, 3, 4, 6} to 16 ... 19: the first bin's
  // sets are those with sum 15 to 19, 1 + 1 + 2 + 3 + 5 of them.
  EXPECT_DOUBLE_EQ(SumBinChance()[0], 12.0 / 324632);
}

TEST(DrawTests, FairHistoryKeepsEveryTestQuiet) {
  const std::vector<DrawRow> fair = FairHistory(77, 5000);
  const DrawTests d = AnalyzeDrawTests(fair, SimulateLargestChangePoint(5000, 1000, 1, 4));
  ASSERT_TRUE(d.ChangeKnown);
  for (std::size_t r = 0; r < DrawTestCount; ++r)
    EXPECT_GT(d.Rows[r].PHolm, 0.01) << DrawTestNames[r];
  EXPECT_GT(d.FamilyLine, 1.36);  // above one number's own 95 % point
}

TEST(DrawTests, RepeatHeavyHistoryIsCaughtAtLagOne) {
  // Every draw keeps two numbers of the one before.
  std::vector<DrawRow> rows = FairHistory(12, 1000);
  for (std::size_t t = 1; t < rows.size(); ++t) {
    DrawRow& row = rows[t];
    const DrawRow& before = rows[t - 1];
    for (std::size_t k = 0; k < 2; ++k) {
      const std::uint8_t keep = before[k];
      bool there = false;
      for (std::uint8_t v : row) there = there || v == keep;
      if (!there) row[k + 3] = keep;
    }
  }
  const DrawTests d = AnalyzeDrawTests(rows, SimulatedLaw{});
  EXPECT_LT(d.Rows[0].PHolm, 0.001);
  EXPECT_GT(d.Rows[0].Z, 10);
}

TEST(DrawTests, ChangeOfOneNumbersRateIsCaughtAsAFamily) {
  // Number 7 at 1.5 times its chance, then 0.7 times from half-way.
  constexpr int Draws = 19000;
  const std::vector<DrawRow> rows =
      PlantedHistory(3, Draws, 7, [](int t) { return t < Draws / 2 ? 1.5 : 0.7; });
  const DrawTests d = AnalyzeDrawTests(rows, SimulateLargestChangePoint(Draws, 2000, 1, 4));
  EXPECT_EQ(d.ChangeNumber, 7);
  EXPECT_LT(d.Rows[ChangePointRow].P, 0.01);
  EXPECT_LT(d.Rows[ChangePointRow].PHolm, 0.01);
  EXPECT_NEAR(d.Change[7].Split, Draws / 2, 300);
}

TEST(DrawTests, ChangePointFamilyPIsUniformOnFairHistories) {
  constexpr int Draws = 400;
  const SimulatedLaw law = SimulateLargestChangePoint(Draws, 4000, FamilySeed, 4);
  constexpr int Trials = 500;
  double sum = 0;
  for (int h = 0; h < Trials; ++h)
    sum += AnalyzeDrawTests(FairHistory(900 + static_cast<std::uint64_t>(h), Draws), law)
               .Rows[ChangePointRow]
               .P;
  EXPECT_NEAR(sum / Trials, 0.5, 3 * std::sqrt(1.0 / 12 / Trials));
}
