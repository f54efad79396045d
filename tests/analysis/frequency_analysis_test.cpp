/*
 * Pins the arithmetic of the frequency chart step by step: counting, pixels per count, label
 * spacing, then the full result with bars and ticks. SplitWindow() supplies rows whose counts can
 * be worked out by hand, and Latest() cuts off its two margin rows before AnalyzeFrequency() sees
 * them. The fixture tests at the end load the delivered history into the shared Live() session
 * first, so their figures depend on that data and on that order.
 */
#include "analysis/frequency_analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/number_text.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "support/live_session.h"

namespace {

using Window = std::array<DrawRow, 210>;

// Rows 1..196 draw 6..10, rows 197..208 (the latest 12) draw 1..5; row 0 and the
// blank row 209 hold numbers that must never be counted.
Window SplitWindow() {
  Window w{};
  w[0] = DrawRow{31, 32, 33, 34, 35};
  for (int r = 1; r <= 196; ++r) w[static_cast<std::size_t>(r)] = DrawRow{6, 7, 8, 9, 10};
  for (int r = 197; r <= 208; ++r) w[static_cast<std::size_t>(r)] = DrawRow{1, 2, 3, 4, 5};
  w[209] = DrawRow{31, 32, 33, 34, 35};
  return w;
}

// Rows 1..208 of a window, as LatestDraws() gives them of RecentWindow.
std::span<const DrawRow> Latest(const Window& w) {
  // The span borrows the rows of w, so w must outlive it. A temporary, as in
  // Latest(SplitWindow()), lasts until the end of the full expression, which covers the
  // AnalyzeFrequency() call.
  return std::span<const DrawRow>(w).subspan(1, RecentSpan);
}

TEST(FrequencyCount, CountsOnlyNumbers1To35) {
  const std::vector<DrawRow> rows = {{1, 2, 3, 4, 5}, {1, 35, 0, 36, 255}, {35, 35, 35, 1, 2}};
  const auto counts = CountNumbers(rows);
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[1], 3);
  EXPECT_EQ(counts[2], 2);
  EXPECT_EQ(counts[5], 1);
  EXPECT_EQ(counts[35], 4);
  // 15 entries less the ignored 0, 36 and 255 leave 12. The 35 repeated within one row counts
  // three times.
  int total = 0;
  for (int n = 1; n <= 35; ++n) total += counts[static_cast<std::size_t>(n)];
  EXPECT_EQ(total, 12);
}

TEST(FrequencyScale, WholePixelsPerCountWithZeroReplacedByOne) {
  // Scale is 331 / (Max - Min), truncated: 41 - 15 = 26, and 331 / 26 = 12.7 gives 12.
  struct Case {
    int Max, Min, Scale;
  };
  const Case cases[] = {
      {41, 15, 12},
      {4, 0, 82},
      {1, 0, 331},
      {2, 0, 165},
      {331, 0, 1},
      // Too wide a range truncates to 0: one pixel per count.
      {332, 0, 1},
      {1000, 0, 1},
      // All counts equal: no division by zero, every bar at the baseline.
      {3, 3, 1},
      {0, 0, 1},
      // A max below the min never comes from the chart, but must not divide either.
      {2, 5, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrequencyScale(c.Max, c.Min), c.Scale) << c.Max << " - " << c.Min;
}

TEST(FrequencyScale, LabelsStandMoreThan16PixelsApart) {
  struct Case {
    int Scale, Step;
  };
  // The step is the smallest number of counts whose height exceeds 16 pixels. At scale 8 two
  // counts make exactly 16, which is too close, so the step is 3; at 17 one count is enough.
  const Case cases[] = {{12, 2}, {82, 1}, {1, 17}, {8, 3}, {16, 2}, {17, 1}, {331, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(FrequencyLabelStep(c.Scale), c.Step) << "scale " << c.Scale;
    EXPECT_GT(c.Step * c.Scale, 16);
  }
}

TEST(FrequencyAnalysis, EachSpanCountsItsLatestRowsUnderItsHeading) {
  struct Case {
    int Span;
    const char* Heading;
    int LowCount;   // numbers 1..5
    int HighCount;  // numbers 6..10
  };
  // Every span contains the latest 12 rows, so LowCount stays 12, and HighCount is the rest of the
  // span: 104 - 12 = 92 for span 2, nothing for span 5.
  const Case cases[] = {
      {1, "Past Year - 208 Draws", 12, 196},   {2, "Past 6 Months - 104 Draws", 12, 92},
      {3, "Past 3 Months - 52 Draws", 12, 40}, {4, "Past 6 Weeks - 24 Draws", 12, 12},
      {5, "Past 3 Weeks - 12 Draws", 12, 0},
  };
  const Window w = SplitWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Span);
    const FrequencyResult r = AnalyzeFrequency(Latest(w), c.Span);
    EXPECT_EQ(r.Heading, c.Heading);
    for (int n = 1; n <= 35; ++n) {
      const int want = n <= 5 ? c.LowCount : n <= 10 ? c.HighCount : 0;
      EXPECT_EQ(r.Counts[static_cast<std::size_t>(n)], want) << "number " << n;
    }
    // Numbers 11..35 are not drawn within the window, which keeps the minimum at 0.
    EXPECT_EQ(r.Min, 0);
    EXPECT_EQ(r.Max, std::max(c.LowCount, c.HighCount));
  }
}

TEST(FrequencyAnalysis, ASpanCodeOutside1To5CountsNothingAndHasNoHeading) {
  const Window w = SplitWindow();
  for (int span : {0, 6, 7, -1}) {
    SCOPED_TRACE(span);
    const FrequencyResult r = AnalyzeFrequency(Latest(w), span);
    EXPECT_TRUE(r.Heading.empty());
    for (int n = 1; n <= 35; ++n) EXPECT_EQ(r.Counts[static_cast<std::size_t>(n)], 0);
    // Max never drops below 1, so the empty chart still has a finite scale.
    EXPECT_EQ(r.Max, 1);
    EXPECT_EQ(r.Min, 0);
    EXPECT_EQ(r.Scale, 331);
    for (const FrequencyBar& b : r.Bars) {
      EXPECT_EQ(b.Top, FrequencyAxis::ZeroBarTop);
      EXPECT_FALSE(b.Guide);
    }
  }
}

TEST(FrequencyAnalysis, BarsRunFrom35DownTo1WithGuidesAboveTheLeastCount) {
  const FrequencyResult r = AnalyzeFrequency(Latest(SplitWindow()), 5);
  EXPECT_EQ(r.Scale, 27);  // 331 / 12
  ASSERT_EQ(r.Bars.size(), 35u);
  for (std::size_t i = 0; i < r.Bars.size(); ++i) {
    const FrequencyBar& b = r.Bars[i];
    // Bars[0] belongs to 35 and Bars[34] to 1, so the index must be converted to get the number.
    EXPECT_EQ(b.Number, 35 - static_cast<int>(i));
    if (b.Number <= 5) {
      // A bar rises from y 355 by count times scale: 355 - 324 = 31.
      EXPECT_EQ(b.Top, 355 - 12 * 27) << b.Number;
      EXPECT_TRUE(b.Guide) << b.Number;
    } else {
      EXPECT_EQ(b.Top, 356) << b.Number;  // the one-pixel stub
      EXPECT_FALSE(b.Guide) << b.Number;
    }
  }
}

TEST(FrequencyAnalysis, TicksStopBelow335AndLabelEveryStepthCount) {
  // Span 1 of the split window: counts 0..196, scale 1, step 17.
  const FrequencyResult r = AnalyzeFrequency(Latest(SplitWindow()), 1);
  EXPECT_EQ(r.Scale, 1);
  EXPECT_EQ(r.Step, 17);
  // One tick per count up to height 334, so the ticks run on past the largest count, 196.
  ASSERT_EQ(r.Ticks.size(), 334u);  // heights 1..334
  for (std::size_t i = 0; i < r.Ticks.size(); ++i) {
    const FrequencyTick& t = r.Ticks[i];
    EXPECT_EQ(t.Height, static_cast<int>(i) + 1);
    EXPECT_EQ(t.Value, t.Height);
    EXPECT_EQ(t.Labelled, t.Value % 17 == 0) << t.Value;
  }
}

// Foreign data (rows with blanks) can make all 35 counts equal, which the delivered
// spans never do: one pixel per count and every bar a stub at the baseline.
TEST(FrequencyAnalysis, AllCountsEqualPutEveryBarAtTheBaseline) {
  // Rows 197..203 hold each of 1..35 once: row 197 has 1..5, row 203 has 31..35. Rows 204..208
  // stay zero and add nothing, so every count in span 5 is 1.
  Window w{};
  for (int r = 197; r <= 203; ++r) {
    const auto base = static_cast<std::uint8_t>(5 * (r - 197));
    w[static_cast<std::size_t>(r)] =
        DrawRow{static_cast<std::uint8_t>(base + 1), static_cast<std::uint8_t>(base + 2),
                static_cast<std::uint8_t>(base + 3), static_cast<std::uint8_t>(base + 4),
                static_cast<std::uint8_t>(base + 5)};
  }
  const FrequencyResult r = AnalyzeFrequency(Latest(w), 5);
  EXPECT_EQ(r.Min, 1);
  EXPECT_EQ(r.Max, 1);
  EXPECT_EQ(r.Scale, 1);
  for (const FrequencyBar& b : r.Bars) {
    EXPECT_EQ(b.Top, FrequencyAxis::ZeroBarTop);
    EXPECT_FALSE(b.Guide);
  }
  ASSERT_FALSE(r.Ticks.empty());
  // Ticks start one count above Min, here 1 + 1.
  EXPECT_EQ(r.Ticks.front().Value, 2);
  EXPECT_EQ(r.Ticks.back().Height, 334);
}

// The delivered history's own figures; they hold once the delivered file is final.
class FrequencyDeliveredExamples : public ::testing::Test {
 protected:
  // Runs before each test, so neither depends on the draws an earlier test left in the shared
  // session.
  void SetUp() override { LoadDeliveredHistory(Live().Draws); }
};

TEST_F(FrequencyDeliveredExamples, YearSpanRunsFrom15To41) {
  const FrequencyResult r = AnalyzeFrequency(Live().Draws.Latest(RecentSpan), 1);
  EXPECT_EQ(r.Min, 15);
  EXPECT_EQ(r.Max, 41);
  EXPECT_EQ(r.Counts[18], 15);
  EXPECT_EQ(r.Counts[8], 41);
  EXPECT_EQ(r.Scale, 12);
  EXPECT_EQ(r.Step, 2);
  // 12 * 27 = 324 is still below 335, while 12 * 28 = 336 is not. The values run from 16 to 42,
  // one past the maximum.
  ASSERT_EQ(r.Ticks.size(), 27u);
  for (std::size_t i = 0; i < r.Ticks.size(); ++i) {
    const FrequencyTick& t = r.Ticks[i];
    EXPECT_EQ(t.Height, 12 * static_cast<int>(i + 1));
    EXPECT_EQ(t.Value, 16 + static_cast<int>(i));
    EXPECT_EQ(t.Labelled, t.Value % 2 == 0);
  }
  EXPECT_EQ(FormatNumber(r.Min, 3), " 15");
}

TEST_F(FrequencyDeliveredExamples, TwelveDrawSpanRunsFrom0To4) {
  const FrequencyResult r = AnalyzeFrequency(Live().Draws.Latest(RecentSpan), 5);
  EXPECT_EQ(r.Min, 0);
  EXPECT_EQ(r.Max, 4);
  EXPECT_EQ(r.Scale, 82);
  EXPECT_EQ(r.Step, 1);
  // 82 * 4 = 328 fits below 335; a fifth tick at 410 does not.
  ASSERT_EQ(r.Ticks.size(), 4u);
  for (int k = 1; k <= 4; ++k) {
    const FrequencyTick& t = r.Ticks[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(t.Height, 82 * k);
    EXPECT_EQ(t.Value, k);
    EXPECT_TRUE(t.Labelled);
    EXPECT_EQ(FormatNumber(t.Value, 3), "  " + std::to_string(k));
  }
  std::vector<int> zero;
  for (const FrequencyBar& b : r.Bars) {
    if (r.Counts[static_cast<std::size_t>(b.Number)] != 0) continue;
    // Bars come in falling order, so inserting at the front leaves the list ascending, like the
    // expected one.
    zero.insert(zero.begin(), b.Number);
    EXPECT_EQ(b.Top, 356);
    EXPECT_FALSE(b.Guide);
  }
  EXPECT_EQ(zero, (std::vector<int>{9, 10, 15, 29, 33}));
}

}  // namespace
