/*
 * Checks the line drawn for one number: it starts from height 220, falls 6.6 on a draw that holds
 * the number and rises 1.1 on any other, one step of X per draw from X 8. Most graphs here come
 * from rows built with Without1 and With1, so their heights can be worked out by hand; the last
 * test uses the delivered history. The expected heights are those of a sum kept in whole tenths
 * and cut to an integer.
 */
#include "analysis/trend_graph.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/delivered_history.h"

namespace {

constexpr DrawRow Without1{2, 3, 4, 5, 6};
constexpr DrawRow With1{1, 3, 4, 5, 6};

std::vector<DrawRow> Rows(int count, const DrawRow& row = Without1) {
  return std::vector<DrawRow>(static_cast<std::size_t>(count), row);
}

TEST(TrendGraphTest, SpanTexts) {
  struct Case {
    int Span;
    const char* Text;
  };
  for (const Case c : {Case{820, "600  Draws"}, Case{601, "600  Draws"}, Case{600, "600  Draws"},
                       Case{599, "599  Draws"}, Case{2, "2  Draws"}, Case{1, "1 Draw"}})
    EXPECT_EQ(TrendSpanText(c.Span), c.Text) << c.Span;
}

TEST(TrendGraphTest, SpanEndDrawAndSegments) {
  const std::vector<DrawRow> history = Rows(820);
  struct Case {
    int First, Span, End, Segments, LastX;
  };
  // At most 600 draws are shown, counted from First: starting at 0 the end is 0 + 600 - 1 = 599,
  // although the span stays 820. The last X is 8 + segments - 1, so 599 segments end at 606.
  for (const Case c :
       {Case{0, 820, 599, 600, 607}, Case{220, 600, 819, 600, 607}, Case{221, 599, 819, 599, 606},
        Case{818, 2, 819, 2, 9}, Case{819, 1, 819, 1, 8}}) {
    const TrendGraph g = ComputeTrendGraph(history, c.First, 820, 1);
    EXPECT_EQ(g.Span, c.Span) << c.First;
    EXPECT_EQ(g.EndDraw, c.End) << c.First;
    ASSERT_EQ(static_cast<int>(g.Points.size()), c.Segments) << c.First;
    EXPECT_EQ(g.Points.front().X, 8) << c.First;
    EXPECT_EQ(g.Points.back().X, c.LastX) << c.First;
  }
}

TEST(TrendGraphTest, UpSixPointSixOnADrawDownOnePointOneOtherwise) {
  std::vector<DrawRow> history = Rows(10);
  history[1] = With1;
  const TrendGraph g = ComputeTrendGraph(history, 0, 10, 1);
  ASSERT_GE(g.Points.size(), 3u);
  EXPECT_EQ(g.Points[0], (Point{8, 221}));  // 220 + 1.1
  EXPECT_EQ(g.Points[1], (Point{9, 214}));  // 221.1 - 6.6 = 214.5
  EXPECT_EQ(g.Points[2], (Point{10, 215}));
  // The number is looked for in all five places.
  history[2] = DrawRow{3, 4, 5, 6, 1};
  EXPECT_EQ(ComputeTrendGraph(history, 0, 10, 1).Points[2], (Point{10, 207}));  // 214.5 - 6.6
}

TEST(TrendGraphTest, OnlyDrawsBelowTheLimitCount) {
  const std::vector<DrawRow> history = Rows(30);
  // The limit 28 is itself left out, so the graph holds draws 25, 26 and 27 although the history
  // has 30.
  const TrendGraph g = ComputeTrendGraph(history, 25, 28, 1);
  EXPECT_EQ(g.Points.size(), 3u);
  EXPECT_EQ(g.EndDraw, 27);
}

// Drawn once in every seven draws, the number's line comes back to 220 after each
// cycle. A double accumulator drifts below and truncates to 219 at some cycle ends.
TEST(TrendGraphTest, OnceInSevenKeepsTheLineLevel) {
  std::vector<DrawRow> history = Rows(600);
  for (std::size_t i = 6; i < history.size(); i += 7) history[i] = With1;
  const TrendGraph g = ComputeTrendGraph(history, 0, 600, 1);
  // This double sum runs beside the graph to show that the history can tell the two apart: if it
  // never left 220, the checks on Y would pass for a drifting sum too.
  double accumulator = 220.0;
  int doubleLow = 0;
  for (std::size_t i = 6; i < g.Points.size(); i += 7) {
    EXPECT_EQ(g.Points[i].Y, 220) << "cycle ending at point " << i;
    for (std::size_t j = 0; j < 6; ++j) accumulator += 1.1;
    accumulator -= 6.6;
    if (static_cast<int>(accumulator) != 220) ++doubleLow;
  }
  EXPECT_GT(doubleLow, 0) << "the double sum would have stayed level too";
}

TEST(TrendGraphTest, HeightsTruncateTowardZeroAboveTheWindow) {
  // 34 draws in a row: 2200 - 34 * 66 = -44 tenths, y -4 (not -5).
  const TrendGraph g = ComputeTrendGraph(Rows(40, With1), 0, 40, 1);
  EXPECT_EQ(g.Points[33].Y, -4);
  EXPECT_EQ(g.Points[32].Y, 2);  // 22 tenths
}

// With the delivered history.
TEST(DeliveredExamples, TrendGraph) {
  const std::vector<DrawRow>& h = DeliveredHistory();
  const TrendGraph first = ComputeTrendGraph(h, 0, 820, 1);
  ASSERT_EQ(first.Points.size(), 600u);
  EXPECT_EQ(first.Points[0], (Point{8, 221}));
  EXPECT_EQ(first.Points[1], (Point{9, 214}));
  EXPECT_EQ(first.Points[2], (Point{10, 215}));

  EXPECT_EQ(ComputeTrendGraph(h, 819, 820, 1).Points, (std::vector<Point>{{8, 221}}));
  EXPECT_EQ(ComputeTrendGraph(h, 819, 820, 2).Points, (std::vector<Point>{{8, 213}}));
  // Each graph starts afresh at 220, so draw 819 ends at 213 when it comes first (2200 - 66 = 2134
  // tenths) but at 214 after the rise at draw 818 (2211 - 66 = 2145).
  EXPECT_EQ(ComputeTrendGraph(h, 818, 820, 2).Points, (std::vector<Point>{{8, 221}, {9, 214}}));
}

}  // namespace
