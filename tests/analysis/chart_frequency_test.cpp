/*
 * Pins down the frequency chart: how often each number was drawn up to a chosen row, and the bar
 * heights, ticks and label step that follow from the range between the largest and smallest count.
 * Most tests repeat one row, so the smallest count is 0 and the range equals the number of
 * repeats. The chosen row is a zero-based index and is itself counted, which is why n repeats go
 * with n - 1. Unless the scale is at its floor or the range is 0, the tallest bar is 331 and a
 * count k above the minimum stands at 331 * k / range, rounded down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/frequency_chart.h"
#include "model/delivered_history.h"

namespace {

std::vector<DrawRow> Repeated(const DrawRow& row, int times) {
  return std::vector<DrawRow>(static_cast<std::size_t>(times), row);
}

TEST(FrequencyChartTest, OneDrawTicksOnceAtTheTop) {
  const std::vector<DrawRow> history = {{7, 11, 17, 22, 34}, {1, 2, 3, 4, 5}};
  // Only row 0 counts, so the second draw must leave the bars of 1 to 5 at 0.
  const FrequencyChart c = ComputeFrequencyChart(history, 0);
  EXPECT_EQ(c.Max, 1);
  EXPECT_EQ(c.Min, 0);
  EXPECT_EQ(c.Scale.Value(), 331.0);
  EXPECT_EQ(c.Step, 1);
  ASSERT_EQ(c.Ticks.size(), 1u);
  EXPECT_EQ(c.Ticks[0].Height, 331);
  EXPECT_EQ(c.Ticks[0].Level, 1);
  EXPECT_TRUE(c.Ticks[0].Labelled);
  for (int n = 1; n <= 35; ++n) {
    const bool drawn = n == 7 || n == 11 || n == 17 || n == 22 || n == 34;
    EXPECT_EQ(c.BarHeights[std::size_t(n)], drawn ? 331 : 0) << n;
  }
}

TEST(FrequencyChartTest, RangeThreeTicksEveryCountLabelled) {
  std::vector<DrawRow> history = Repeated({6, 11, 17, 35, 1}, 3);
  const FrequencyChart c = ComputeFrequencyChart(history, 2);
  EXPECT_EQ(c.Max, 3);
  EXPECT_EQ(c.Min, 0);
  EXPECT_EQ(c.Step, 1);
  ASSERT_EQ(c.Ticks.size(), 3u);
  // 331 / 3 is 110.33 and 662 / 3 is 220.67; both are cut, not rounded.
  EXPECT_EQ(c.Ticks[0].Height, 110);
  EXPECT_EQ(c.Ticks[1].Height, 220);
  EXPECT_EQ(c.Ticks[2].Height, 331);
  for (const ChartTick& t : c.Ticks) EXPECT_TRUE(t.Labelled);
}

TEST(FrequencyChartTest, RangeFortyLeavesTicksAbove334Out) {
  // Min 97 and max 137 as in a long history: only the range and the offset matter.
  std::vector<DrawRow> history = Repeated({1, 2, 3, 4, 5}, 40);
  const FrequencyChart c = ComputeFrequencyChart(history, 39);
  EXPECT_EQ(c.Scale.Value(), 8.275);
  // The expected step is the smallest that puts labels more than 16 pixels apart: one count is
  // 8.275, two are 16.55.
  EXPECT_EQ(c.Step, 2);
  ASSERT_EQ(c.Ticks.size(), 40u);  // the 41st, at 339, and the 42nd, at 347, are not drawn
  EXPECT_EQ(c.Ticks.back().Height, 331);
  for (const ChartTick& t : c.Ticks) EXPECT_EQ(t.Labelled, t.Level % 2 == 0) << t.Level;
  EXPECT_EQ(c.Ticks[0].Height, 8);
  EXPECT_EQ(c.Ticks[1].Height, 16);
}

TEST(FrequencyChartTest, AllCountsEqualPutsEveryBarOnTheBaseline) {
  std::vector<DrawRow> history;
  for (int r = 0; r < 7; ++r) {
    // Seven rows without overlap cover 1 to 35 once each: r = 0 gives 1 to 5, r = 6 gives 31 to
    // 35.
    const auto a = static_cast<std::uint8_t>(5 * r + 1);
    history.push_back(
        {a, std::uint8_t(a + 1), std::uint8_t(a + 2), std::uint8_t(a + 3), std::uint8_t(a + 4)});
  }
  const FrequencyChart c = ComputeFrequencyChart(history, 6);
  EXPECT_EQ(c.Max, 1);
  EXPECT_EQ(c.Min, 1);
  // The range is 0 here, so 331 / range has no value; a scale of 1 is expected instead.
  EXPECT_EQ(c.Scale.Value(), 1.0);
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(c.BarHeights[std::size_t(n)], 0) << n;
  for (const ChartTick& t : c.Ticks) EXPECT_LE(t.Height, 334);
}

TEST(FrequencyChartTest, ScaleFloorOfATenthForVeryLongRanges) {
  std::vector<DrawRow> history = Repeated({1, 2, 3, 4, 5}, 3400);
  const FrequencyChart c = ComputeFrequencyChart(history, 3399);
  // 331 / 3400 is about 0.097, below the floor of 0.1. The floor lets the bar grow past 331, to
  // 3400 * 0.1 = 340.
  EXPECT_EQ(c.Scale.Value(), 0.1);
  EXPECT_EQ(c.Step, 161);
  EXPECT_EQ(c.BarHeights[1], 340);
  // Level 3349 lies at 334.9, cut to 334, and is still drawn; level 3350 would reach 335.
  EXPECT_EQ(c.Ticks.back().Height, 334);
  EXPECT_EQ(c.Ticks.back().Level, 3349);
  // Just at the floor: 331 / 3310 is 0.1 itself, no floor needed.
  const FrequencyChart atFloor = ComputeFrequencyChart(Repeated({1, 2, 3, 4, 5}, 3310), 3309);
  EXPECT_EQ(atFloor.Scale.Value(), 0.1);
  EXPECT_EQ(atFloor.BarHeights[1], 331);
}

TEST(FrequencyChartTest, CountsOnlyUpToTheChosenDraw) {
  std::vector<DrawRow> history = Repeated({1, 2, 3, 4, 5}, 5);
  history.push_back({6, 7, 8, 9, 10});
  const FrequencyChart c = ComputeFrequencyChart(history, 4);
  EXPECT_EQ(c.Counts[1], 5);
  EXPECT_EQ(c.Counts[6], 0);
  EXPECT_EQ(ComputeFrequencyChart(history, 5).Counts[6], 1);
}

// With a double scale, trunc(k * (331.0 / r)) falls one pixel short for some k and r.
// Exact heights put the tallest bar on 331 for every range and keep every tick where
// the exact scale puts it.
TEST(FrequencyChartTest, ExactHeightsWhereDoublesFallShort) {
  for (int range : {41, 71, 82, 142}) {
    const double scale = 331.0 / range;
    // Checks the premise first: if doubles gave 331 here, the range would no longer show the
    // difference.
    EXPECT_EQ(static_cast<int>(range * scale), 330) << range << ": doubles fall short";
    const FrequencyChart c = ComputeFrequencyChart(Repeated({1, 2, 3, 4, 5}, range), range - 1);
    EXPECT_EQ(c.BarHeights[1], 331) << range;
    // At least, not exactly: ticks may go on above the largest count while they fit. For range 142
    // a tick 143 would stand at 333.
    ASSERT_GE(c.Ticks.size(), std::size_t(range));
    EXPECT_EQ(c.Ticks[std::size_t(range - 1)].Level, range);
    EXPECT_EQ(c.Ticks[std::size_t(range - 1)].Height, 331) << range;
  }
  // The ranges of the long examples are among those where both agree.
  for (int range : {1, 3, 31, 40}) {
    const double scale = 331.0 / range;
    // The integer side multiplies before it divides, so it is the exact height rounded down.
    for (int k = 1; k <= range; ++k)
      EXPECT_EQ(static_cast<int>(k * scale), 331 * k / range) << range << " tick " << k;
  }
}

// With the delivered history.
TEST(DeliveredExamples, FrequencyChart) {
  const std::vector<DrawRow>& h = DeliveredHistory();
  const FrequencyChart first = ComputeFrequencyChart(h, 0);
  EXPECT_EQ(first.Max, 1);
  EXPECT_EQ(first.Min, 0);

  const FrequencyChart week = ComputeFrequencyChart(h, 6);
  EXPECT_EQ(week.Max, 3);
  EXPECT_EQ(week.Min, 0);
  for (int n : {6, 11, 17, 35}) EXPECT_EQ(week.Counts[std::size_t(n)], 3) << n;
  EXPECT_EQ(week.Ticks.size(), 3u);

  // 820 draws with a range of 137 - 97 = 40, so scale, step and tick count match the forty
  // repeated rows above, while the levels start at 98, one over the minimum.
  const FrequencyChart all = ComputeFrequencyChart(h, 819);
  EXPECT_EQ(all.Max, 137);
  EXPECT_EQ(all.Counts[11], 137);
  EXPECT_EQ(all.Min, 97);
  EXPECT_EQ(all.Counts[22], 97);
  EXPECT_EQ(all.Scale.Value(), 8.275);
  EXPECT_EQ(all.Step, 2);
  ASSERT_EQ(all.Ticks.size(), 40u);
  EXPECT_EQ(all.Ticks.front().Level, 98);
  EXPECT_EQ(all.Ticks.back().Level, 137);

  const FrequencyChart twice = ComputeFrequencyChart(h, 345);
  EXPECT_EQ(twice.Max, 66);
  EXPECT_EQ(twice.Counts[17], 66);
  EXPECT_EQ(twice.Min, 35);
  EXPECT_EQ(twice.Counts[21], 35);
  // 66 - 35 = 31, and 331 / 31 has no exact double, so the fraction's two parts are compared.
  EXPECT_EQ(twice.Scale.Numerator, 331);
  EXPECT_EQ(twice.Scale.Denominator, 31);
  EXPECT_EQ(twice.Step, 2);
}

}  // namespace
