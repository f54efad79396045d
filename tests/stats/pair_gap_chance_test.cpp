#include <gtest/gtest.h>

#include <vector>

#include "model/delivered_history.h"
#include "stats/count_chance.h"
#include "stats/gap_chance.h"
#include "stats/pair_chance.h"

TEST(AnalyzePairs, SharedCountsAndTheirBand) {
  const std::vector<DrawRow> rows = {
      {1, 2, 3, 4, 5}, {1, 2, 6, 7, 8}, {9, 10, 11, 12, 13}, {1, 2, 3, 30, 35}};
  const PairChance c = AnalyzePairs(rows, 1);
  EXPECT_EQ(c.Trials, 3);
  EXPECT_EQ(c.Count[1], 0);
  EXPECT_EQ(c.Count[2], 3);
  EXPECT_EQ(c.Count[3], 2);
  EXPECT_EQ(c.Count[9], 0);
  EXPECT_DOUBLE_EQ(c.Expected, 3 * 4.0 / 34.0);
  // Binomial(3, 4/34): P(C > 1) = 0.0383 and P(C > 2) = 0.0016, so 2 is the top.
  EXPECT_EQ(c.Band.Low, 0);
  EXPECT_EQ(c.Band.High, 2);
  EXPECT_TRUE(c.IsOutside(2));
  EXPECT_FALSE(c.IsOutside(3));
}

TEST(AnalyzePairs, DeliveredNumberOneInTheLatestYear) {
  // Drawn 29 times; 6 and 31 with it 7 times, 29 and 33 never.
  const PairChance c = AnalyzePairs(SpanRows(DeliveredHistory(), 1), 1);
  EXPECT_EQ(c.Trials, 29);
  EXPECT_EQ(c.Count[6], 7);
  EXPECT_EQ(c.Count[31], 7);
  EXPECT_EQ(c.Count[29], 0);
  EXPECT_EQ(c.Count[33], 0);
  EXPECT_EQ(c.Band.Low, 0);
  EXPECT_EQ(c.Band.High, 7);
}

TEST(AnalyzeGaps, LatestNeverAndBetween) {
  const std::vector<DrawRow> rows = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 11, 12, 13, 14}};
  const GapChance g = AnalyzeGaps(rows);
  EXPECT_EQ(g.Gap[1], 0);   // in the latest draw
  EXPECT_EQ(g.Gap[6], 1);   // one draw since
  EXPECT_EQ(g.Gap[2], 2);   // only in the first
  EXPECT_EQ(g.Gap[35], 3);  // never: the whole history's length
  EXPECT_EQ(g.AtLeast[1], 1.0);
  EXPECT_DOUBLE_EQ(g.AtLeast[6], 6.0 / 7.0);
  EXPECT_DOUBLE_EQ(g.AtLeast[35], 216.0 / 343.0);
}

TEST(AnalyzeGaps, DeliveredHistory) {
  const GapChance g = AnalyzeGaps(DeliveredHistory());
  // The latest draw of the delivered history holds 2, 12, 16, 27 and 28.
  for (int n : {2, 12, 16, 27, 28}) EXPECT_EQ(g.Gap[static_cast<std::size_t>(n)], 0) << n;
  EXPECT_EQ(g.Gap[29], 22);
  EXPECT_NEAR(g.AtLeast[29], 0.033664, 1e-6);
}
