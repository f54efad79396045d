#include "stats/count_chance.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

#include "model/delivered_history.h"
#include "stats/spread_simulation.h"

namespace {

// Seven draws that hold every number once: every count is n/7.
std::vector<DrawRow> EvenDraws(int rounds) {
  std::vector<DrawRow> rows;
  for (int r = 0; r < rounds; ++r)
    for (int d = 0; d < 7; ++d) {
      DrawRow row{};
      for (int j = 0; j < 5; ++j)
        row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(5 * d + j + 1);
      rows.push_back(row);
    }
  return rows;
}

DrawRow RandomDraw(std::mt19937& engine) {
  std::array<std::uint8_t, 35> pool{};
  std::iota(pool.begin(), pool.end(), std::uint8_t{1});
  DrawRow row{};
  for (std::size_t j = 0; j < 5; ++j) {
    const std::size_t k = j + engine() % (35 - j);
    std::swap(pool[j], pool[k]);
    row[j] = pool[j];
  }
  return row;
}

}  // namespace

TEST(SpanRows, LatestDrawsOfEachSpanAndTheWholeHistory) {
  const std::vector<DrawRow>& history = DeliveredHistory();
  const std::size_t expected[] = {0, 208, 104, 52, 24, 12, 820};
  for (int code = 1; code <= ChanceSpans; ++code) {
    const auto rows = SpanRows(history, code);
    EXPECT_EQ(rows.size(), expected[code]) << code;
    EXPECT_EQ(rows.data() + rows.size(), history.data() + history.size()) << code;
  }
  // A history shorter than the span is all counted.
  const std::vector<DrawRow> short_(EvenDraws(1));
  EXPECT_EQ(SpanRows(short_, 1).size(), 7u);
}

TEST(AnalyzeChance, EvenCountsAreUniform) {
  const std::vector<DrawRow> rows = EvenDraws(3);
  const SpanChance c = AnalyzeChance(rows);
  EXPECT_EQ(c.Draws, 21);
  EXPECT_DOUBLE_EQ(c.Expected, 3.0);
  EXPECT_EQ(c.Chi2, 0.0);
  EXPECT_EQ(c.Chi2Corrected, 0.0);
  EXPECT_EQ(c.P, 1.0);
  EXPECT_EQ(c.Spread, 0);
  EXPECT_EQ(c.PSpread, 1.0);
  EXPECT_EQ(c.Outside, 0);
}

TEST(AnalyzeChance, ANumberInEveryDrawIsOutside) {
  std::mt19937 engine(7);
  std::vector<DrawRow> rows;
  for (int i = 0; i < 208; ++i) {
    DrawRow row = RandomDraw(engine);
    // Put 1 in place of whatever stood first unless it is already there.
    if (std::find(row.begin(), row.end(), 1) == row.end()) row[0] = 1;
    rows.push_back(row);
  }
  const SpanChance c = AnalyzeChance(rows);
  EXPECT_EQ(c.Count[1], 208);
  EXPECT_TRUE(c.IsOutside(1));
  EXPECT_GE(c.Outside, 1);
  EXPECT_LT(c.P, 1e-12);
  EXPECT_EQ(c.PSpread, 0.0);
}

TEST(AnalyzeChance, DeliveredYearOfDraws) {
  const SpanChance c = AnalyzeChance(SpanRows(DeliveredHistory(), 1));
  EXPECT_EQ(c.Band.Low, 20);
  EXPECT_EQ(c.Band.High, 40);
  // Number 18 was drawn 15 times and number 8 41 times: the two outside.
  EXPECT_EQ(c.Outside, 2);
  EXPECT_TRUE(c.IsOutside(18));
  EXPECT_TRUE(c.IsOutside(8));
  EXPECT_NEAR(c.ExpectedOutside, 1.285, 0.0005);
  EXPECT_NEAR(c.Chi2Corrected, 35.67, 0.005);
  EXPECT_NEAR(c.Chi2Corrected, c.Chi2 * 17 / 15, 1e-12);
  EXPECT_NEAR(c.P, 0.390, 0.0005);
  EXPECT_EQ(c.Spread, 26);
  // About 12.6 % of fair games (0.1257 from 400,000 histories); 20,000 histories
  // estimate it to within 0.0023, so the fixed seed's share lies within 0.008.
  EXPECT_NEAR(c.PSpread, 0.1257, 0.008);
}

TEST(AnalyzeChance, UniformityStatisticByHand) {
  // Two draws: ten numbers once, 25 never; n/7 = 2/7.
  const std::vector<DrawRow> rows = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
  const SpanChance c = AnalyzeChance(rows);
  const double e = 2.0 / 7.0;
  const double x2 = 10 * (1 - e) * (1 - e) / e + 25 * e;
  EXPECT_NEAR(c.Chi2, x2, 1e-12);
  EXPECT_EQ(c.Spread, 1);
}

TEST(SimulateSpreads, OneDrawAlwaysSpreadsByOne) {
  const std::vector<int> tally = SimulateSpreads(1, 500, 3);
  EXPECT_EQ(tally[1], 500);
  EXPECT_EQ(SimulateSpreads(0, 10, 3)[0], 10);
}

TEST(SimulateSpreads, BothWaysAgreeWithPlainDraws) {
  // Each way of simulating against plain draws of the test's own, on separate random
  // streams: the tail shares agree within a few standard errors (about 0.0023 each at
  // 20,000).
  constexpr int Histories = 20000;
  constexpr int Draws = 208;
  std::mt19937 engine(2024);
  int atLeast26 = 0;
  for (int h = 0; h < Histories; ++h) {
    std::array<int, 36> count{};
    for (int d = 0; d < Draws; ++d)
      for (std::uint8_t v : RandomDraw(engine)) ++count[v];
    const auto [lo, hi] = std::minmax_element(count.begin() + 1, count.end());
    if (*hi - *lo >= 26) ++atLeast26;
  }
  for (SpreadMethod method : {SpreadMethod::DrawByDraw, SpreadMethod::NumberByNumber}) {
    const std::vector<int> tally = SimulateSpreads(Draws, Histories, 99, method);
    const int simulated = std::accumulate(tally.begin() + 26, tally.end(), 0);
    EXPECT_NEAR(static_cast<double>(simulated) / Histories,
                static_cast<double>(atLeast26) / Histories, 0.012)
        << static_cast<int>(method);
  }
}

// The tables built into the program are what the program itself would simulate, and
// SpreadTail reads them.
TEST(SpreadTail, BuiltTablesAreTheSimulation) {
  for (int draws : BuiltSpreadDraws) {
    const std::span<const int> built = BuiltSpreadTally(draws);
    const std::vector<int> simulated = SimulateSpreads(draws, SpreadHistories, SpreadSeed);
    ASSERT_EQ(std::vector<int>(built.begin(), built.end()), simulated) << draws;
    const std::vector<int> atLeast = SpreadAtLeast(simulated);
    for (int spread : {0, 5, 10, 20, draws})
      EXPECT_EQ(SpreadTail(draws, spread), SpreadShare(atLeast, spread)) << draws << " " << spread;
  }
  EXPECT_TRUE(BuiltSpreadTally(820).empty());
}

TEST(SpreadTail, FixedSeedGivesTheSameShareEveryTime) {
  EXPECT_EQ(SpreadTail(104, 14), SpreadTail(104, 14));
  const std::vector<int> a = SimulateSpreads(52, 1000, SpreadSeed);
  EXPECT_EQ(a, SimulateSpreads(52, 1000, SpreadSeed));
  EXPECT_EQ(SpreadTail(52, 0), 1.0);
  EXPECT_EQ(SpreadTail(52, 53), 0.0);
}
