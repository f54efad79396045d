/*
 * Fixes the geometry of the patterns picture, in which each number has a band nine pixels high and
 * each draw a column three pixels wide. PatternsNumberAt() turns a height into a number,
 * PatternMarks() turns draws into marks, and both must agree on the same bands.
 */
#include "analysis/patterns_analysis.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(PatternsClickTest, RowBandsSelectByHeight) {
  // Probes both sides of the borders: number 1 owns 38..46, number 35 owns 344..352, and heights
  // beyond them give no number.
  const std::pair<int, std::optional<int>> cases[] = {
      {-5, std::nullopt},
      {0, std::nullopt},
      {37, std::nullopt},
      {38, 1},
      {46, 1},
      {47, 2},
      {55, 2},
      {56, 3},
      {343, 34},
      {344, 35},
      {352, 35},
      {353, std::nullopt},
      {439, std::nullopt},
  };
  for (const auto& [y, number] : cases) EXPECT_EQ(PatternsNumberAt(y), number) << y;
}

TEST(PatternsClickTest, EveryNumberHasItsBandOfNine) {
  // The band of number c runs from 9c + 29 to 9c + 37, above the mark at 9c + 32..37.
  for (int c = 1; c <= 35; ++c) {
    for (int y = 9 * c + 29; y <= 9 * c + 37; ++y) EXPECT_EQ(PatternsNumberAt(y), c) << y;
  }
}

TEST(PatternsTextTest, AlwaysThreeCharacters) {
  const std::pair<int, const char*> cases[] = {{1, " 1 "},  {7, " 7 "},  {9, " 9 "},
                                               {10, "10 "}, {12, "12 "}, {35, "35 "}};
  for (const auto& [n, text] : cases) EXPECT_EQ(PatternsNumberText(n), text) << n;
}

TEST(PatternMarksTest, ColumnsAndRowsOfTheMarks) {
  const std::vector<DrawRow> draws = {{1, 2, 3, 4, 35}, {5, 6, 7, 8, 9}};
  // The second argument picks the number whose marks are Indicated. Marks follow draw by draw, so
  // marks[5] is the first of draw 2.
  const auto marks = PatternMarks(draws, 35);
  ASSERT_EQ(marks.size(), 10u);
  // Draw 1 in column x 8, number 1 from y 41 to 46, number 35 from 347 to 352.
  EXPECT_EQ(marks[0].X, 8);
  EXPECT_EQ(marks[0].Top, 41);
  // Bottom is exclusive: the last pixel row of the mark is 46.
  EXPECT_EQ(marks[0].Bottom, 47);
  EXPECT_FALSE(marks[0].Indicated);
  EXPECT_EQ(marks[4].Top, 347);
  EXPECT_EQ(marks[4].Bottom, 353);
  EXPECT_TRUE(marks[4].Indicated);
  EXPECT_EQ(marks[5].X, 11);
  int indicated = 0;
  for (const auto& m : marks) indicated += m.Indicated ? 1 : 0;
  EXPECT_EQ(indicated, 1);
}

TEST(PatternMarksTest, LatestOfTheFullSpanIsInColumn629AndBlankRowsHaveNoMarks) {
  std::vector<DrawRow> draws(208, DrawRow{1, 2, 3, 4, 5});
  // A blank draw still takes up its column, so draw 208 stays at 5 + 3 * 208 = 629.
  draws[100] = DrawRow{0, 0, 0, 0, 0};
  const auto marks = PatternMarks(draws, 3);
  EXPECT_EQ(marks.size(), 207u * 5);
  EXPECT_EQ(marks.back().X, 629);
}

TEST(PatternMarksTest, NumbersOutsideTheGameHaveNoMark) {
  // A 36 would land on the ticks below the picture, a 255 far outside the window.
  const std::vector<DrawRow> draws = {{1, 36, 255, 4, 35}};
  const auto marks = PatternMarks(draws, 1);
  ASSERT_EQ(marks.size(), 3u);
  for (const auto& m : marks) {
    EXPECT_GE(m.Top, 41);
    EXPECT_LE(m.Bottom, 353);
  }
}

}  // namespace
