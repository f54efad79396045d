/*
 * Checks the chart of partners, which counts how often each other number was drawn together with a
 * chosen one, along with its headings and the number found under a click. The span codes 1 to 5
 * stand for the latest 208, 104, 52, 24 and 12 draws, so a higher code looks at fewer rows.
 * Counting tests pass fixture rows straight in; the delivered examples fill the shared live
 * session and read its latest rows. The expected scale is a whole number, 317 divided by the range
 * and rounded down, so ticks lie at even distances.
 */
#include "analysis/conjunction_analysis.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/delivered_history.h"
#include "support/conjunction_fixtures.h"
#include "support/live_session.h"

namespace {

// The span owns no rows. Each test loads the delivered history first and takes the span
// afterwards, so that it views the loaded draws.
std::span<const DrawRow> LatestRows() {
  return Live().Draws.Latest(RecentSpan);
}

// Plain vectors let one comparison check the number of ticks, their order and their heights
// together.
std::vector<int> Heights(const ConjunctionChart& c) {
  std::vector<int> h;
  for (const ConjunctionTick& t : c.Ticks) h.push_back(t.Height);
  return h;
}
std::vector<int> Values(const ConjunctionChart& c) {
  std::vector<int> v;
  for (const ConjunctionTick& t : c.Ticks) v.push_back(t.Value);
  return v;
}

}  // namespace

TEST(ConjunctionCounting, CountsThePartnersOfEachDrawingInTheSpan) {
  const std::vector<DrawRow> rows = SmallFixture();
  const ConjunctionChart all = AnalyzeConjunction(rows, 5, 1);
  EXPECT_EQ(all.FirstRow, 1);
  EXPECT_EQ(all.Drawn, 3);
  // The chosen number is not counted as its own partner.
  EXPECT_EQ(all.Count[5], 0);
  EXPECT_EQ(all.Count[1], 3);
  EXPECT_EQ(all.Count[2], 2);
  // Three drawings bring four partners each, and the counts add up to those 12: 3 + 2 + 7 * 1.
  for (int n : {3, 4, 6, 7, 8, 9, 10}) EXPECT_EQ(all.Count[static_cast<std::size_t>(n)], 1) << n;
  for (int n = 11; n <= 35; ++n) EXPECT_EQ(all.Count[static_cast<std::size_t>(n)], 0) << n;

  const ConjunctionChart latest = AnalyzeConjunction(rows, 5, 5);  // rows 197..208
  // Rows are numbered from 1, so the latest 12 of 208 begin at 208 - 12 + 1 = 197.
  EXPECT_EQ(latest.FirstRow, 197);
  EXPECT_EQ(latest.Drawn, 2);
  EXPECT_EQ(latest.Count[1], 2);
  // The one drawing that holds both 5 and 8 lies before row 197.
  EXPECT_EQ(latest.Count[8], 0);
}

TEST(ConjunctionCounting, ScaleStepTicksAndBarsPerSpan) {
  struct Case {
    const char* Name;
    std::vector<DrawRow> Rows;
    int Chosen, Span;
    int Min, Max, Scale, Step;
    std::vector<int> TickHeights;
    std::vector<int> TickValues;
  };
  // The scales follow from the ranges: 317 / 3 gives 105, 317 / 2 gives 158 and 317 / 37 gives 8.
  // Ticks may pass the largest count: in the wide range 45 stands at (45 - 3) * 8 = 336 although
  // the maximum is 40, and the next label, 48, would need 360.
  const Case cases[] = {
      {"three drawings", SmallFixture(), 5, 1, 0, 3, 105, 1, {105, 210, 315}, {1, 2, 3}},
      {"two drawings", SmallFixture(), 5, 5, 0, 2, 158, 1, {158, 316}, {1, 2}},
      // Drawn with 2 in every drawing: scale 8, so only every third count is labelled,
      // and only labelled ticks are drawn, up to a height below 340.
      {"wide range",
       WideRangeFixture(),
       1,
       1,
       3,
       40,
       8,
       3,
       {24, 48, 72, 96, 120, 144, 168, 192, 216, 240, 264, 288, 312, 336},
       {6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45}},
      // Never drawn in the span: every count 0, max stays 1.
      {"never drawn", SmallFixture(), 11, 1, 0, 1, 317, 1, {317}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ConjunctionChart chart = AnalyzeConjunction(c.Rows, c.Chosen, c.Span);
    EXPECT_EQ(chart.Min, c.Min);
    EXPECT_EQ(chart.Max, c.Max);
    EXPECT_EQ(chart.Scale, c.Scale);
    EXPECT_EQ(chart.Step, c.Step);
    EXPECT_FALSE(chart.ZeroRange);
    EXPECT_EQ(Heights(chart), c.TickHeights);
    EXPECT_EQ(Values(chart), c.TickValues);
    // The chosen number has no bar; its top stays 0, and the loop below skips it.
    EXPECT_EQ(chart.Top[static_cast<std::size_t>(c.Chosen)], 0);
    for (int n = 1; n <= 35; ++n) {
      if (n == c.Chosen) continue;
      const int count = chart.Count[static_cast<std::size_t>(n)];
      const int height = (count - c.Min) * c.Scale;
      // Tops are measured downwards from the upper edge: count 2 at scale 105 gives 355 - 210 =
      // 145. A bar without height sits at 356, one below the line the others are measured from.
      EXPECT_EQ(chart.Top[static_cast<std::size_t>(n)], height == 0 ? 356 : 355 - height) << n;
      EXPECT_EQ(chart.Guide[static_cast<std::size_t>(n)], count != c.Min) << n;
    }
  }
}

TEST(ConjunctionCounting, EqualNonZeroCountsPutEveryBarAtTheBaseline) {
  const ConjunctionChart chart = AnalyzeConjunction(ZeroRangeFixture(), 1, 1);
  // 17 drawings bring 68 partners, exactly two for each of the 34 other numbers, so the range to
  // divide by is 0.
  EXPECT_EQ(chart.Drawn, 17);
  EXPECT_TRUE(chart.ZeroRange);
  EXPECT_EQ(chart.Min, 2);
  EXPECT_EQ(chart.Max, 2);
  EXPECT_EQ(chart.Scale, 1);
  EXPECT_EQ(chart.Step, 17);
  for (int n = 2; n <= 35; ++n) {
    EXPECT_EQ(chart.Top[static_cast<std::size_t>(n)], 356) << n;
    EXPECT_FALSE(chart.Guide[static_cast<std::size_t>(n)]) << n;
  }
  ASSERT_FALSE(chart.Ticks.empty());
  // Labels fall on multiples of the step, not on steps from the minimum: the first is 17, at
  // height 17 - 2 = 15.
  EXPECT_EQ(chart.Ticks.front().Height, 15);
  EXPECT_EQ(chart.Ticks.front().Value, 17);
  // Counts 17, 34, ... at heights 15, 32, ...: the tick at 338 is the last drawn, the
  // labelled one at 355 is left out.
  EXPECT_EQ(chart.Ticks.size(), 20u);
  EXPECT_EQ(chart.Ticks.back().Height, 338);
}

TEST(ConjunctionCounting, ASpanCodeOutsideOneToFiveCountsNothing) {
  // The codes next to either end of the range give an empty chart, not an error. FirstRow 0 marks
  // it, as real rows start at 1.
  for (int span : {0, 6}) {
    const ConjunctionChart chart = AnalyzeConjunction(SmallFixture(), 5, span);
    EXPECT_EQ(chart.FirstRow, 0) << span;
    EXPECT_EQ(chart.Drawn, 0) << span;
    EXPECT_EQ(chart.Count[1], 0) << span;
    EXPECT_EQ(ConjunctionHeading(span), "") << span;
  }
}

TEST(ConjunctionTexts, HeadingsAndTheWordAfterTheCount) {
  EXPECT_EQ(ConjunctionHeading(1), "Past Year - 208 Draws");
  EXPECT_EQ(ConjunctionHeading(2), "Past 6 Months - 104 Draws");
  EXPECT_EQ(ConjunctionHeading(3), "Past 3 Months - 52 Draws");
  EXPECT_EQ(ConjunctionHeading(4), "Past 6 Weeks - 24 Draws");
  EXPECT_EQ(ConjunctionHeading(5), "Past 3 Weeks - 12 Draws");
  struct Case {
    int Drawn;
    const char* Word;
  };
  // Only exactly 1 takes the singular; 0 reads as a plural.
  for (const Case c : {Case{0, "Times"}, Case{1, "Time"}, Case{2, "Times"}, Case{29, "Times"}})
    EXPECT_EQ(TimesWord(c.Drawn), c.Word) << c.Drawn;
}

TEST(ConjunctionClicks, ColumnsOfTheNumbersAndTheEdgesOfTheArea) {
  struct Case {
    int X, Y, Number;
  };
  // Number n owns the 16 columns from 16n + 44 to 16n + 59, so 1 has 60 to 75 and 35 has 604 to
  // 619. Rows 31 to 392 belong to the area, both ends included; a click elsewhere gives 0.
  const Case cases[] = {
      {60, 31, 1},           {75, 200, 1},          {76, 200, 2},  {619, 392, 35}, {604, 100, 35},
      {603, 100, 34},        {59, 200, 0},          {620, 200, 0}, {300, 30, 0},   {300, 393, 0},
      {16 * 9 + 44, 200, 9}, {16 * 9 + 59, 200, 9}, {0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConjunctionNumberAt(c.X, c.Y), c.Number) << "(" << c.X << ", " << c.Y << ")";
}

TEST(DeliveredExamples, ConjunctionNumber1Over208Draws) {
  LoadDeliveredHistory(Live().Draws);
  const ConjunctionChart c = AnalyzeConjunction(LatestRows(), 1, 1);
  EXPECT_EQ(c.Drawn, 29);
  EXPECT_EQ(TimesWord(c.Drawn), "Times");
  EXPECT_EQ(c.Max, 7);
  EXPECT_EQ(c.Count[6], 7);
  EXPECT_EQ(c.Count[31], 7);
  EXPECT_EQ(c.Min, 0);
  EXPECT_EQ(c.Count[29], 0);
  EXPECT_EQ(c.Count[33], 0);
  EXPECT_EQ(c.Scale, 45);
  EXPECT_EQ(c.Step, 1);
  // 317 / 7 is cut to 45, so the seventh tick ends at 315, short of 317.
  EXPECT_EQ(Heights(c), (std::vector<int>{45, 90, 135, 180, 225, 270, 315}));
  EXPECT_EQ(Values(c), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(c.Top[29], 356);
  EXPECT_FALSE(c.Guide[29]);
  EXPECT_FALSE(c.Guide[33]);
}

TEST(DeliveredExamples, ConjunctionNumber7Over12Draws) {
  LoadDeliveredHistory(Live().Draws);
  const ConjunctionChart c = AnalyzeConjunction(LatestRows(), 7, 5);
  EXPECT_EQ(c.Drawn, 2);
  for (int n = 1; n <= 35; ++n) {
    if (n == 7) continue;
    // Two drawings with four partners each and none in common make eight numbers with a count of
    // 1.
    const bool partner =
        n == 17 || n == 19 || n == 21 || n == 23 || n == 24 || n == 26 || n == 30 || n == 34;
    EXPECT_EQ(c.Count[static_cast<std::size_t>(n)], partner ? 1 : 0) << n;
    // A range of 1 gives the full scale of 317, so a partner's bar tops out at 38.
    EXPECT_EQ(c.Top[static_cast<std::size_t>(n)], partner ? 355 - 317 : 356) << n;
  }
  EXPECT_EQ(c.Scale, 317);
  EXPECT_EQ(Heights(c), (std::vector<int>{317}));
  EXPECT_EQ(Values(c), (std::vector<int>{1}));
}

TEST(DeliveredExamples, ConjunctionNumber4Over12DrawsReadsTime) {
  LoadDeliveredHistory(Live().Draws);
  const ConjunctionChart c = AnalyzeConjunction(LatestRows(), 4, 5);
  EXPECT_EQ(c.Drawn, 1);
  EXPECT_EQ(TimesWord(c.Drawn), "Time");
}
