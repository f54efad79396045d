/*
 * Checks the path that a line takes over the pixel grid, by comparing its shortcuts with a plain
 * walk from point to point. Random lines test which indexes fall inside an area and how the path
 * splits into runs on one row or column. Fixed lines pin down the rounding, the end points and the
 * clamping of huge coordinates.
 */
#include "platform/raster/line_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "base/concat.h"

namespace {

TEST(LinePath, WithinIsTheRunOfPointsInsideTheArea) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> coord(-50, 50);
  for (int round = 0; round < 2000; ++round) {
    const Point a{coord(random), coord(random)}, b{coord(random), coord(random)};
    const int l = coord(random), t = coord(random);
    // Width and height come out between 0 and 50, so empty areas occur as well.
    const Rect area{l, t, l + coord(random) / 2 + 25, t + coord(random) / 2 + 25};
    const LinePath path(a, b);
    std::int64_t first = -1, last = -1;
    for (std::int64_t i = 0; i < path.Steps(); ++i) {
      const Point p = path.At(i);
      if (!area.Contains(p.X, p.Y)) continue;
      if (first < 0) first = i;
      // last is one past the latest point inside, so it equals i as long as no point in between
      // was outside.
      ASSERT_TRUE(last < 0 || last == i) << "the points inside are one run";
      last = i + 1;
    }
    const LinePath::Range r = path.Within(area);
    const std::string what = Concat({"(", std::to_string(a.X), ",", std::to_string(a.Y), ")-(",
                                     std::to_string(b.X), ",", std::to_string(b.Y), ")"});
    if (first < 0) {
      // Without a point inside, the range has to be empty, but its position is left open.
      EXPECT_GE(r.First, r.Last) << what;
    } else {
      EXPECT_EQ(r.First, first) << what;
      EXPECT_EQ(r.Last, last) << what;
    }
  }
}

TEST(LinePath, RunsAreThePointsInOrderRowByRowOrColumnByColumn) {
  // Lines in every direction and slope, walked from every start to every end: the
  // runs follow each other without a gap, each exactly the points on its row (a path
  // longer along x) or its column (one longer along y).
  std::mt19937 random(12);
  std::uniform_int_distribution<int> coord(-40, 40);
  for (int round = 0; round < 400; ++round) {
    const Point a{coord(random), coord(random)}, b{coord(random), coord(random)};
    const LinePath path(a, b);
    const std::string what = Concat({"(", std::to_string(a.X), ",", std::to_string(a.Y), ")-(",
                                     std::to_string(b.X), ",", std::to_string(b.Y), ")"});
    const bool xMajor = std::abs(b.X - a.X) >= std::abs(b.Y - a.Y);
    EXPECT_EQ(path.XMajor(), xMajor) << what;
    // The coordinate that stays the same along a run: the row for a path longer along x, the
    // column otherwise. Equal lengths count as longer along x.
    const auto across = [&](Point p) { return xMajor ? p.Y : p.X; };
    // The strides of 3 and 2 thin out the subranges to save time. Empty ones, with first equal to
    // last, are included and must produce no run.
    for (std::int64_t first = 0; first <= path.Steps(); first += 3) {
      for (std::int64_t last = first; last <= path.Steps(); last += 2) {
        std::int64_t i = first;
        path.ForEachRun(first, last, [&](std::int64_t index, Point runFirst, Point runLast) {
          ASSERT_EQ(index, i) << what;
          ASSERT_LT(i, last) << what;
          EXPECT_EQ(runFirst, path.At(i)) << what << " from " << i;
          const int place = across(runFirst);
          while (i < last && across(path.At(i)) == place) ++i;
          // i now stands one past the run. For (0,0) to (4,1) and the range 0 to 4, the runs are
          // indexes 0 to 1 on row 0 and 2 to 3 on row 1.
          EXPECT_EQ(runLast, path.At(i - 1)) << what << " to " << i;
        });
        // Catches runs that stop before the end of the range, which the checks inside the callback
        // cannot see.
        EXPECT_EQ(i, last) << what << " " << first << ".." << last;
      }
    }
  }
}

TEST(LinePath, EndsAndRoundingOfThePath) {
  const LinePath path({0, 0}, {4, 1});
  EXPECT_EQ(path.Steps(), 4);
  // 1/4 and 2/4 round: a tie goes away from the start.
  EXPECT_EQ(path.At(1), (Point{1, 0}));
  EXPECT_EQ(path.At(2), (Point{2, 1}));
  // Steps() is a valid index and gives the end point, although the walks above stop before it.
  EXPECT_EQ(path.At(4), (Point{4, 1}));
  EXPECT_EQ(LinePath({3, 3}, {3, 3}).Steps(), 0);
}

TEST(LinePath, HugeLinesAreClampedAndClippedWithoutWalking) {
  const LinePath path({-2000000000, 5}, {2000000000, 5});
  const LinePath::Range r = path.Within(Rect{0, 0, 10, 10});
  // The start is clamped to x = -Limit, so column 0 has the index Limit, and the ten columns of
  // the area end at Limit + 10.
  EXPECT_EQ(r.First, LinePath::Limit);
  EXPECT_EQ(r.Last, LinePath::Limit + 10);
  EXPECT_EQ(path.At(r.First), (Point{0, 5}));
}

}  // namespace
