/*
 * Checks how draws become the bars of the overdue chart. Hits are weighted over five separate
 * periods into integer raw values, which are shifted until the lowest is 0, scaled to 331 pixels
 * and cut to heights in steps of 4. Planted rows give values that can be worked out by hand, and
 * NaiveHeights() repeats the calculation in doubles so that CompareWithNaive() can show where
 * rounding matters. The delivered examples load their history into the shared Live() session
 * before reading it.
 */
#include "analysis/overdue_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "analysis/span_table.h"
#include "model/delivered_history.h"
#include "support/live_session.h"
#include "support/planted_history.h"

namespace {

// A number under test must lie outside 31..35, or the filler would add draws of its own.
constexpr DrawRow Filler{31, 32, 33, 34, 35};

// 208 rows of the filler draw, with `number` in place of 31 in `hitRows`.
std::vector<DrawRow> RowsWithHits(int number, const std::set<int>& hitRows) {
  std::vector<DrawRow> rows(RecentSpan, Filler);
  // Rows are numbered from 1, while the vector starts at 0.
  for (int r : hitRows)
    rows[static_cast<std::size_t>(r - 1)][0] = static_cast<std::uint8_t>(number);
  return rows;
}

std::set<int> RowRange(int first, int last) {
  std::set<int> rows;
  for (int r = first; r <= last; ++r) rows.insert(r);
  return rows;
}

// A view of the shared session's draws; the delivered history has to be loaded before this is
// called.
std::span<const DrawRow> LatestRows() {
  return Live().Draws.Latest(RecentSpan);
}

}  // namespace

TEST(OverduePeriods, WeightsOverDivisorsAreWholeIn312ths) {
  // Divisors are the half spans: 26 for the 28 draws of period 3, 6 for the 12 of period 5.
  const int divisor[] = {0, 104, 52, 26, 12, 6};
  // A hit in period k costs k / divisor, which is 3, 12, 36, 104 or 260 in 312ths. Whole weights
  // let hits be summed in integers without rounding.
  for (int k = 1; k <= OverduePeriods; ++k) {
    EXPECT_EQ(SpanTable[static_cast<std::size_t>(k)].Half, divisor[k]) << k;
    EXPECT_EQ(OverdueWeights[static_cast<std::size_t>(k)] * divisor[k], 312 * k) << k;
  }
}

TEST(OverduePeriods, EachPeriodCountsItsOwnRows) {
  struct Case {
    int Row;
    int Period;
  };
  // First and last row of each period. The periods do not overlap, so a single hit lands in one of
  // them and Weighted holds that period's weight alone.
  const Case cases[] = {{1, 1},   {104, 1}, {105, 2}, {156, 2}, {157, 3},
                        {184, 3}, {185, 4}, {196, 4}, {197, 5}, {208, 5}};
  for (const Case& c : cases) {
    const OverdueChart chart = AnalyzeOverdue(RowsWithHits(7, {c.Row}));
    for (int k = 1; k <= OverduePeriods; ++k)
      EXPECT_EQ(chart.PeriodCount[static_cast<std::size_t>(k)][7], k == c.Period ? 1 : 0)
          << "row " << c.Row << " period " << k;
    EXPECT_EQ(chart.Weighted[7], OverdueWeights[static_cast<std::size_t>(c.Period)]) << c.Row;
  }
}

TEST(OverdueValues, RawValuesOfTheEdgeCases) {
  struct Case {
    const char* Name;
    std::set<int> Hits;
    double Value;  // before the shift
  };
  // Period k adds k * (1/7 - hits / divisor). Without hits that sums to (1 + 2 + 3 + 4 + 5) / 7 =
  // 15/7, the highest possible value, since hits can only lower it.
  const Case cases[] = {
      {"never drawn", {}, 15.0 / 7},
      // Period 5's divisor 6 makes 12 drawings cost 5 * (12/6 - 1/7) = 65/7 there.
      {"all of the latest 12", RowRange(197, 208), 15.0 / 7 - 10},
      {"all 208", RowRange(1, 208), 15.0 / 7 - (1 + 2 + 3.0 * 28 / 26 + 4 + 10)},
      {"one per period", {1, 105, 157, 185, 197}, 15.0 / 7 - (3 + 12 + 36 + 104 + 260) / 312.0},
  };
  for (const Case& c : cases) {
    const OverdueChart chart = AnalyzeOverdue(RowsWithHits(7, c.Hits));
    EXPECT_NEAR(OverdueValue(chart.Raw[7]), c.Value, 1e-12) << c.Name;
  }
}

TEST(OverdueValues, ShiftScaleAndHeightsOfOneHotGroup) {
  // Numbers 1..5 in every draw: their value is the lowest and becomes 0; the 30 others,
  // never drawn, share the spread 44184/2184 = 20.23, scale 16, height 4 * trunc(80.9).
  const std::vector<DrawRow> rows(RecentSpan, DrawRow{1, 2, 3, 4, 5});
  const OverdueChart chart = AnalyzeOverdue(rows);
  EXPECT_TRUE(chart.Shifted);
  // A hit in every row weighs 104*3 + 52*12 + 28*36 + 12*104 + 12*260 = 6312 in 312ths; times 7,
  // to make the 1/7 shares whole too, that is 44184 in units of 1/2184.
  EXPECT_EQ(chart.Spread, 44184);
  EXPECT_EQ(chart.Scale, 16);
  for (int n = 1; n <= 35; ++n) {
    const bool hot = n <= 5;
    EXPECT_EQ(chart.Value[static_cast<std::size_t>(n)], hot ? 0 : 44184) << n;
    EXPECT_EQ(chart.Height[static_cast<std::size_t>(n)], hot ? 0 : 320) << n;
    // 355 - 320 = 35, while a height of 0 gives 356, the one-pixel stub.
    EXPECT_EQ(chart.Top[static_cast<std::size_t>(n)], hot ? 356 : 35) << n;
  }
}

TEST(OverdueValues, HeightsAreMultiplesOfFourFromZeroToAtMost328) {
  for (unsigned seed : {11u, 12u, 13u, 14u}) {
    const OverdueChart chart = AnalyzeOverdue(TwisterRows(seed, RecentSpan));
    int lowest = 1000, highest = -1;
    for (int n = 1; n <= 35; ++n) {
      const int h = chart.Height[static_cast<std::size_t>(n)];
      EXPECT_EQ(h % 4, 0) << "seed " << seed << " number " << n;
      lowest = std::min(lowest, h);
      highest = std::max(highest, h);
    }
    EXPECT_TRUE(chart.Shifted) << seed;
    EXPECT_EQ(lowest, 0) << seed;
    // 328 is the largest multiple of 4 within 331 pixels.
    EXPECT_LE(highest, 328) << seed;
    // The scale falls short of 331 / spread by less than one pixel per unit.
    EXPECT_GT(highest, 331 - OverdueValue(chart.Spread) - 4) << seed;
  }
}

TEST(OverdueValues, EqualValuesLeaveEveryBarAtTheBaseline) {
  struct Case {
    const char* Name;
    long long Raw;
    bool Shifted;
  };
  for (const Case c : {Case{"all below zero", -5000, true}, Case{"all zero", 0, false}}) {
    OverdueChart chart;
    for (int n = 1; n <= 35; ++n) chart.Raw[static_cast<std::size_t>(n)] = c.Raw;
    ShiftAndScale(chart);
    EXPECT_EQ(chart.Shifted, c.Shifted) << c.Name;
    // A spread of 0 cannot divide 331, so the scale falls back to 1. Zero is not below zero, hence
    // no shift in the second case.
    EXPECT_EQ(chart.Spread, 0) << c.Name;
    EXPECT_EQ(chart.Scale, 1) << c.Name;
    for (int n = 1; n <= 35; ++n) {
      EXPECT_EQ(chart.Height[static_cast<std::size_t>(n)], 0) << c.Name << " " << n;
      EXPECT_EQ(chart.Top[static_cast<std::size_t>(n)], 356) << c.Name << " " << n;
    }
  }
}

TEST(OverdueValues, NoShiftWhenNoValueIsBelowZero) {
  OverdueChart chart;
  // 4680 is 15/7 in units of 1/2184.
  for (int n = 1; n <= 35; ++n) chart.Raw[static_cast<std::size_t>(n)] = n == 1 ? 4680 : 0;
  ShiftAndScale(chart);
  EXPECT_FALSE(chart.Shifted);
  EXPECT_EQ(chart.Spread, 4680);
  EXPECT_EQ(chart.Scale, 154);  // trunc(331 / (15/7))
  // 15/7 * 154 = 330, and 330 / 4 = 82.5 is cut to 82 steps of 4.
  EXPECT_EQ(chart.Height[1], 328);
  EXPECT_EQ(chart.Height[2], 0);
}

namespace {

// The heights as the floating-point steps compute them, period by period.
std::array<int, 36> NaiveHeights(std::span<const DrawRow> rows) {
  std::array<double, 36> v{};
  // The closing 209 ends period 5, so each period stops just before the first row of the next.
  // Entry 0 only lets k start at 1.
  const int first[] = {0, 1, 105, 157, 185, 197, 209};
  const double divisor[] = {0, 104, 52, 26, 12, 6};
  for (int k = 1; k <= 5; ++k) {
    std::array<int, 36> c{};
    for (int r = first[k]; r < first[k + 1]; ++r)
      for (std::uint8_t m : rows[static_cast<std::size_t>(r - 1)]) ++c[m];
    for (int n = 1; n <= 35; ++n)
      v[static_cast<std::size_t>(n)] -= k * (c[static_cast<std::size_t>(n)] / divisor[k] - 1.0 / 7);
  }
  // low starts at 0 so that it drops only for negative values, the condition for the shift. high
  // starts below anything the draws give: a number in every row comes to 15/7 - 20.23 = -18.09.
  double low = 0, high = -200;
  for (int n = 1; n <= 35; ++n) {
    low = std::min(low, v[static_cast<std::size_t>(n)]);
    high = std::max(high, v[static_cast<std::size_t>(n)]);
  }
  if (low < 0) {
    for (int n = 1; n <= 35; ++n) v[static_cast<std::size_t>(n)] -= low;
    // high must move with the values, or the scale would come from the unshifted maximum.
    high -= low;
  }
  int scale = static_cast<int>(331.0 / high);
  if (scale == 0) scale = 1;
  std::array<int, 36> h{};
  // The cast cuts to whole steps before the 4 is multiplied back, so a product a hair under a
  // whole step loses 4 pixels.
  for (int n = 1; n <= 35; ++n)
    h[static_cast<std::size_t>(n)] =
        4 * static_cast<int>(v[static_cast<std::size_t>(n)] * (scale * 0.25));
  return h;
}

// Exact and floating-point heights agree, except that floating point may fall 4 pixels
// short where the exact value times the scale is a whole multiple of 4 pixels.
int CompareWithNaive(std::span<const DrawRow> rows) {
  const OverdueChart chart = AnalyzeOverdue(rows);
  const std::array<int, 36> naive = NaiveHeights(rows);
  int differing = 0;
  for (int n = 1; n <= 35; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (chart.Height[i] == naive[i]) continue;
    ++differing;
    EXPECT_EQ(chart.Height[i] - naive[i], 4) << n;
    // Value * Scale is the height in pixels times OverdueUnit, so a zero remainder means the exact
    // height is a whole number of steps.
    EXPECT_EQ(chart.Value[i] * chart.Scale % (4 * OverdueUnit), 0) << n;
  }
  return differing;
}

}  // namespace

TEST(OverdueExactness, FloatingPointOnlyFallsShortOnWholeSteps) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    CompareWithNaive(TwisterRows(seed, RecentSpan));
  }
  // Blocks of four draws of the groups 1..5, 6..10, 11..15 and 16..20 in turn: five
  // values land exactly on a whole step of 4 pixels, where the floating-point sums
  // fall just below and lose the step.
  std::vector<DrawRow> rows;
  for (int r = 0; r < RecentSpan; ++r) {
    // r / 4 gives the block and % 4 its group: rows 0..3 start at 1, rows 4..7 at 6, rows 12..15
    // at 16, and row 16 returns to 1.
    const auto first = static_cast<std::uint8_t>(5 * (r / 4 % 4) + 1);
    rows.push_back(
        DrawRow{first, static_cast<std::uint8_t>(first + 1), static_cast<std::uint8_t>(first + 2),
                static_cast<std::uint8_t>(first + 3), static_cast<std::uint8_t>(first + 4)});
  }
  // The five numbers of a group share all their draws and so one value, which makes 5 a single
  // group. Pinning the count also proves that the comparison reaches this edge case.
  EXPECT_EQ(CompareWithNaive(rows), 5);
}

TEST(DeliveredExamples, OverdueExtremesScaleAndHeights) {
  LoadDeliveredHistory(Live().Draws);
  const OverdueChart chart = AnalyzeOverdue(LatestRows());
  int lowest = 1, highest = 1;
  for (int n = 1; n <= 35; ++n) {
    // Strict comparisons keep the smaller number on a tie.
    if (chart.Raw[static_cast<std::size_t>(n)] < chart.Raw[static_cast<std::size_t>(lowest)])
      lowest = n;
    if (chart.Raw[static_cast<std::size_t>(n)] > chart.Raw[static_cast<std::size_t>(highest)])
      highest = n;
  }
  EXPECT_EQ(lowest, 11);
  EXPECT_EQ(highest, 33);
  EXPECT_NEAR(OverdueValue(chart.Raw[11]), -3.4084, 5e-5);
  EXPECT_NEAR(OverdueValue(chart.Raw[33]), 1.2230, 5e-5);
  // 331 / 4.6314 = 71.5 is cut to 71; 4.6314 * 71 = 328.8 then gives number 33 its height of 328.
  EXPECT_EQ(chart.Scale, 71);
  EXPECT_EQ(chart.Height[11], 0);
  EXPECT_EQ(chart.Height[33], 328);
  EXPECT_EQ(chart.Height[9], 320);
  EXPECT_NEAR(OverdueValue(chart.Spread), 4.6314, 1e-4);
}

TEST(DeliveredExamples, OverdueFloatingPointDiffersOnlyOnWholeSteps) {
  LoadDeliveredHistory(Live().Draws);
  // The count goes into the test report without being asserted; the checks are those inside
  // CompareWithNaive().
  RecordProperty("differing", CompareWithNaive(LatestRows()));
}
