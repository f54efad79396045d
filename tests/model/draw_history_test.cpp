/*
 * Checks that a DrawHistory keeps its two ways of addressing a draw in step: an index counted from
 * the oldest draw, and a row counted within the latest 208. Each test loads a delivered or
 * synthetic history, and those that store a draw then check the count, the version or the
 * neighbouring draws. ExpectRowsMatchIndices is the shared closing check and needs at least 208
 * draws loaded.
 */
#include "model/draw_history.h"

#include <gtest/gtest.h>

#include "model/delivered_history.h"

namespace {

std::vector<DrawRow> SyntheticHistory(int count) {
  std::vector<DrawRow> rows;
  for (int i = 0; i < count; ++i) {
    // The first number runs 1..31, so the fifth is at most 35 and each row is valid: i = 30 gives
    // 31..35, and i = 31 starts again at 1..5.
    const auto a = static_cast<std::uint8_t>(i % 31 + 1);
    rows.push_back(DrawRow{a, static_cast<std::uint8_t>(a + 1), static_cast<std::uint8_t>(a + 2),
                           static_cast<std::uint8_t>(a + 3), static_cast<std::uint8_t>(a + 4)});
  }
  return rows;
}

// Rows 1..208 are the latest draws in order, row 209 is blank, and Latest(208) is
// the same rows as one view.
void ExpectRowsMatchIndices(const DrawHistory& h) {
  const std::span<const DrawRow> latest = h.Latest(RecentSpan);
  ASSERT_EQ(latest.size(), static_cast<std::size_t>(RecentSpan));
  for (int r = 1; r <= RecentSpan; ++r) {
    EXPECT_EQ(h.Row(r), h.At(h.RowToIndex(r))) << r;
    EXPECT_EQ(h.Row(r), latest[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(h.IndexToRow(h.RowToIndex(r)), r);
  }
  EXPECT_EQ(h.Row(NextDrawRow), (DrawRow{0, 0, 0, 0, 0}));
  for (const DrawRow& row : h.All()) EXPECT_TRUE(IsValidDraw(row));
}

TEST(DeliveredHistory, HasItsFirstAndLastDraw) {
  DrawHistory h;
  LoadDeliveredHistory(h);
  EXPECT_EQ(h.Count(), 820);
  EXPECT_EQ(h.All().front(), (DrawRow{7, 11, 17, 22, 34}));
  EXPECT_EQ(h.All().back(), (DrawRow{2, 12, 16, 27, 28}));
  // 820 draws less the latest 208 leaves 612 older ones, at indices 0..611.
  EXPECT_EQ(h.RowToIndex(1), 612);
  EXPECT_EQ(h.RowToIndex(208), 819);
  ExpectRowsMatchIndices(h);
}

TEST(DrawHistoryTest, LatestIsTheTailAndNeverMoreThanThereIs) {
  DrawHistory h;
  const auto rows = SyntheticHistory(300);
  h.Load(rows);
  const auto latest = h.Latest(12);
  ASSERT_EQ(latest.size(), 12u);
  // The last 12 of 300 draws are indices 288..299, oldest first.
  EXPECT_EQ(latest.front(), rows[288]);
  EXPECT_EQ(latest.back(), rows[299]);
  EXPECT_EQ(h.Latest(1000).size(), 300u);
  EXPECT_EQ(h.Latest(0).size(), 0u);
}

TEST(DrawHistoryTest, ANewDrawBecomesRow208) {
  DrawHistory h;
  h.Load(SyntheticHistory(832));
  const std::uint64_t before = h.Version();
  // Synthetic rows hold five consecutive numbers, so this draw cannot equal one of them by chance.
  const DrawRow fresh{3, 9, 14, 20, 33};
  EXPECT_EQ(h.Store(NextDrawRow, fresh), StoreOutcome::Stored);
  EXPECT_EQ(h.Count(), 833);
  EXPECT_EQ(h.Row(RecentSpan), fresh);
  EXPECT_NE(h.Version(), before);
  ExpectRowsMatchIndices(h);
}

TEST(DrawHistoryTest, ChangingAnOldDrawLeavesEverythingElse) {
  DrawHistory h;
  LoadDeliveredHistory(h);
  // Copied before the store, so the comparison below has the old values.
  const std::vector<DrawRow> before(h.All().begin(), h.All().end());
  const DrawRow changed{1, 2, 3, 4, 5};
  EXPECT_EQ(h.Store(100, changed), StoreOutcome::Stored);
  EXPECT_EQ(h.Count(), 820);
  // Row 100 is index 612 + 99 = 711; the other 819 draws must be as before.
  for (int i = 0; i < 820; ++i)
    EXPECT_EQ(h.At(i), i == h.RowToIndex(100) ? changed : before[static_cast<std::size_t>(i)]);
  ExpectRowsMatchIndices(h);
}

TEST(DrawHistoryTest, FullHistoryRefusesTheNextDrawButTakesAChange) {
  DrawHistory h;
  h.Load(SyntheticHistory(HistoryCapacity));
  const DrawRow fresh{3, 9, 14, 20, 33};
  const std::uint64_t before = h.Version();
  EXPECT_EQ(h.Store(NextDrawRow, fresh), StoreOutcome::HistoryFull);
  EXPECT_EQ(h.Count(), HistoryCapacity);
  EXPECT_EQ(h.Version(), before) << "nothing stored, nothing to recompute";
  // Row 208 already exists, so this overwrites the last draw and needs no room.
  EXPECT_EQ(h.Store(RecentSpan, fresh), StoreOutcome::Stored);
  EXPECT_EQ(h.All().back(), fresh);
  ExpectRowsMatchIndices(h);
}

}  // namespace
