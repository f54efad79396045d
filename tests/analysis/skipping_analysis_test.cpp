/*
 * Checks ComputeGapTable, which counts how many draws passed between one number's drawings, and
 * the texts that go with that table. The small tests mostly build a history with HistoryOfOne and
 * compare through CellsOf or TableOf, which turn a table into its nonzero cells and back. A larger
 * test sets table totals against a direct count of drawings. The last group first loads the
 * delivered history into the Live() session and then checks fixed figures, so those depend on that
 * history's content.
 */
#include "analysis/skipping_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "support/live_session.h"

namespace {

// A history of `length` draws in which number 1 is drawn exactly at `drawnAt`.
std::vector<DrawRow> HistoryOfOne(int length, const std::set<int>& drawnAt) {
  std::vector<DrawRow> rows;
  for (int i = 0; i < length; ++i)
    rows.push_back(drawnAt.count(i) != 0 ? DrawRow{1, 3, 4, 5, 6} : DrawRow{2, 3, 4, 5, 6});
  return rows;
}

using Cells = std::map<int, int>;  // cell -> count; every other cell is 0

// The braces zero the table, so a cell missing from the map stands for 0. Keys must lie in 0 to
// GapCells - 1, since a negative one would turn into a huge index in the cast.
GapTable TableOf(const Cells& cells) {
  GapTable t{};
  for (const auto& [cell, count] : cells)
    t[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(count);
  return t;
}

// Cells holding 0 are dropped, so an expected map that lists a cell with count 0 can never match.
Cells CellsOf(const GapTable& t) {
  Cells cells;
  for (int i = 0; i < GapCells; ++i)
    if (t[static_cast<std::size_t>(i)] != 0) cells[i] = t[static_cast<std::size_t>(i)];
  return cells;
}

TEST(GapTableTest, CountsGapsEndedWithinTheSpanAndTheCurrentGap) {
  struct Case {
    const char* Name;
    int Length;
    std::set<int> DrawnAt;
    int Span;
    Cells Expected;
  };
  // A drawing at draw i ends a gap of i minus the previous drawing minus 1, with -1 as the
  // previous one at the start. For length 20, span 5 and drawings at 2, 10 and 18, the span is
  // draws 15 to 19: only 18 lies in it, ending a gap of 18 - 10 - 1 = 7, and draw 19 leaves a
  // current gap of 1. A span longer than the history, such as 208 over 10 draws, takes in all of
  // it.
  const Case cases[] = {
      {"first drawing ends a gap of all draws before it", 10, {4}, 208, {{4, 1}, {5, 1}}},
      {"drawn in the very first draw: a gap of 0", 10, {0}, 208, {{0, 1}, {9, 1}}},
      {"drawn in the latest draw: no current gap", 6, {3, 5}, 208, {{3, 1}, {1, 1}}},
      {"only drawings within the span end counted gaps", 20, {2, 10, 18}, 5, {{7, 1}, {1, 1}}},
      {"a gap that began before the span counts whole", 20, {2, 17}, 5, {{14, 1}, {2, 1}}},
      {"the current gap counts whatever the span", 40, {5}, 12, {{34, 1}}},
      {"never drawn: one current gap of the whole history", 208, {}, 12, {{99, 1}}},
      {"drawn in every draw of the span",
       12,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       12,
       {{0, 12}}},
      {"a gap of 98 keeps its own cell", 99, {98}, 12, {{98, 1}}},
      {"gaps of 99 and of 150 share the last cell", 251, {99, 250}, 251, {{99, 2}}},
      {"the whole history counts every drawing", 30, {0, 10, 20}, 30, {{0, 1}, {9, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto rows = HistoryOfOne(c.Length, c.DrawnAt);
    EXPECT_EQ(CellsOf(ComputeGapTable(rows, 1, c.Span)), c.Expected);
  }
}

TEST(GapTableTest, OtherNumbersOfTheDrawDoNotCount) {
  // Number 3 is in every draw; number 1 only in some: the table of 1 must not see 3.
  const auto rows = HistoryOfOne(10, {4, 6});
  EXPECT_EQ(ComputeGapTable(rows, 1, 208), TableOf({{4, 1}, {1, 1}, {3, 1}}));
  EXPECT_EQ(ComputeGapTable(rows, 3, 208), TableOf({{0, 10}}));
}

// Rows that a valid history never holds: the table must stay within its cells.
TEST(GapTableTest, MalformedRowsStayWithinTheTable) {
  // Number 1 twice in draw 2: one drawing there, not a second one with a gap of -1.
  const std::vector<DrawRow> twice = {
      {2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}, {1, 1, 4, 5, 6}, {2, 3, 4, 5, 6}};
  EXPECT_EQ(CellsOf(ComputeGapTable(twice, 1, 208)), (Cells{{2, 1}, {1, 1}}));
  const std::vector<DrawRow> blank(5, DrawRow{0, 0, 0, 0, 0});
  EXPECT_EQ(CellsOf(ComputeGapTable(blank, 1, 208)), (Cells{{5, 1}}));
}

TEST(GapTableTest, EmptyHistoryCountsNothing) {
  EXPECT_EQ(ComputeGapTable({}, 1, 208), GapTable{});
}

TEST(GapTableTest, TotalIsTheDrawingsInTheSpanPlusTheCurrentGap) {
  // Over a varied history: every drawing in the span ends exactly one gap.
  std::vector<DrawRow> rows;
  for (int i = 0; i < 900; ++i) {
    DrawRow r{};
    // The step between places is 3 to 7, so the fifth value lies at most 28 past the first and no
    // number repeats within a row, even after the wrap at 35.
    for (int p = 0; p < 5; ++p)
      r[static_cast<std::size_t>(p)] =
          static_cast<std::uint8_t>((i * 7 + p * (i % 5 + 3)) % 35 + 1);
    if (IsValidDraw(r)) rows.push_back(r);
  }
  // The direct count below starts at last - span + 1, so fewer than 208 rows would index before
  // the first one.
  ASSERT_GT(rows.size(), 300u);
  const int last = static_cast<int>(rows.size()) - 1;
  for (int tested = 1; tested <= 35; ++tested) {
    for (int span : {12, 52, 208, last + 1}) {
      int expected = 0;
      for (int i = last - span + 1; i <= last; ++i)
        for (auto n : rows[static_cast<std::size_t>(i)]) expected += n == tested ? 1 : 0;
      const auto& latest = rows.back();
      // A number in the latest draw has a current gap of 0, which is not counted; any other number
      // adds one.
      if (std::find(latest.begin(), latest.end(), tested) == latest.end()) ++expected;
      const GapTable t = ComputeGapTable(rows, tested, span);
      EXPECT_EQ(std::accumulate(t.begin(), t.end(), 0), expected) << tested << " " << span;
    }
  }
}

TEST(SkippingTextsTest, SpanDrawsByCode) {
  const std::pair<int, int> cases[] = {{1, 208}, {2, 104}, {3, 52}, {4, 24}, {5, 12}, {6, 820}};
  for (const auto& [code, draws] : cases) EXPECT_EQ(SkippingSpanDraws(code, 820), draws) << code;
  EXPECT_EQ(SkippingSpanDraws(6, 19055), 19055);
}

TEST(SkippingTextsTest, HeadingsCarryTheirBlanks) {
  struct Case {
    int Code;
    std::string Words;
    std::size_t Before, After;
  };
  const Case cases[] = {
      {1, "Past Year - 208 Draws", 5, 7},    {2, "Past 6 Months - 104 Draws", 3, 2},
      {3, "Past 3 Months - 52 Draws", 4, 3}, {4, "Past 6 Weeks - 24 Draws", 4, 3},
      {5, "Past 3 Weeks - 12 Draws", 4, 3},  {6, "Draws since October 4, 1991", 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkippingSpanHeading(c.Code),
              std::string(c.Before, ' ') + c.Words + std::string(c.After, ' '))
        << c.Code;
  }
}

TEST(SkippingTextsTest, NumberAndCellTexts) {
  EXPECT_EQ(SkippingNumberText(7), " 7  ");
  EXPECT_EQ(SkippingNumberText(35), "35  ");
  // A count of 0 shows as an empty text, small counts are filled to three places, and 1234 runs
  // over the width rather than being cut.
  const std::pair<int, const char*> cells[] = {
      {0, ""}, {1, "  1"}, {27, " 27"}, {820, "820"}, {1234, "1234"}};
  for (const auto& [count, text] : cells) EXPECT_EQ(GapCellText(count), text) << count;
}

// The figures quoted for the delivered history; they hold once resources/history.csv
// is the real delivered history.
TEST(DeliveredExamplesSkipping, SkippingTableOfNumber1) {
  LoadDeliveredHistory(Live().Draws);
  const GapTable year = ComputeGapTable(Live().Draws.All(), 1, 208);
  EXPECT_EQ(CellsOf(year), (Cells{{0, 4},
                                  {1, 3},
                                  {2, 1},
                                  {3, 4},
                                  {4, 4},
                                  {5, 1},
                                  {6, 2},
                                  {7, 2},
                                  {8, 1},
                                  {9, 3},
                                  {10, 1},
                                  {13, 1},
                                  {15, 2},
                                  {27, 1}}));
  EXPECT_EQ(std::accumulate(year.begin(), year.end(), 0), 30);
  // The gap of 15 is longer than the 12-draw span, so it began before the span and still counts at
  // full length.
  EXPECT_EQ(CellsOf(ComputeGapTable(Live().Draws.All(), 1, 12)), (Cells{{3, 1}, {5, 1}, {15, 1}}));
}

TEST(DeliveredExamplesSkipping, SkippingNumber33OnlyItsCurrentGapIn12Draws) {
  LoadDeliveredHistory(Live().Draws);
  EXPECT_EQ(CellsOf(ComputeGapTable(Live().Draws.All(), 33, 12)), (Cells{{17, 1}}));
}

TEST(DeliveredExamplesSkipping, WholeHistoryCountsTheFirstDraw) {
  LoadDeliveredHistory(Live().Draws);
  ASSERT_EQ(Live().Draws.All().front(), (DrawRow{7, 11, 17, 22, 34}));
  for (int n : {7, 11, 17, 22, 34}) {
    // Without the first draw the gap-0 cell would lose exactly that drawing.
    std::vector<DrawRow> rest(Live().Draws.All().begin() + 1, Live().Draws.All().end());
    const GapTable whole = ComputeGapTable(Live().Draws.All(), n, Live().Draws.Count());
    // Removing draw 0 shifts every index by one, yet the other gaps stay equal: a next drawing at
    // draw 10 has a gap of 10 - 0 - 1 = 9 before, and 9 as the first drawing at index 9 after. The
    // span shrinks with the history so that it still covers all of it.
    const GapTable without = ComputeGapTable(rest, n, Live().Draws.Count() - 1);
    EXPECT_GE(whole[0], 1) << n;
    EXPECT_EQ(std::accumulate(whole.begin(), whole.end(), 0),
              std::accumulate(without.begin(), without.end(), 0) + 1)
        << n;
  }
}

}  // namespace
