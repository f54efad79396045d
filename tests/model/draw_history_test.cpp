/*
 * Checks that the full draw history, the ring of the latest 208 draws and the window of rows built
 * from them stay in step through loading, appending and changing. They are shared globals, so each
 * test loads its own history first; after LoadHistory the tests call BuildRecentWindow before they
 * look at the window.
 */
#include "model/draw_history.h"

#include <gtest/gtest.h>

#include "model/delivered_history.h"

namespace {

std::vector<DrawRow> SyntheticHistory(int count) {
  std::vector<DrawRow> rows;
  for (int i = 0; i < count; ++i) {
    // The first number stays within 1 to 31, so the fifth is at most 35. Rows repeat after 31
    // draws, which does not divide 208, so a slot left over from the previous cycle holds a
    // different row and is noticed.
    const auto a = static_cast<std::uint8_t>(i % 31 + 1);
    rows.push_back(DrawRow{a, static_cast<std::uint8_t>(a + 1), static_cast<std::uint8_t>(a + 2),
                           static_cast<std::uint8_t>(a + 3), static_cast<std::uint8_t>(a + 4)});
  }
  return rows;
}

// Needs at least 208 loaded draws, or the first index below would be negative. Position runs from
// 1 to 208, so 832 draws are 3 cycles and position 208, not 4 and 0.
void ExpectInvariants() {
  ASSERT_GE(RingPosition, 1);
  ASSERT_LE(RingPosition, 208);
  EXPECT_EQ(DrawCount, RingCycles * 208 + RingPosition);
  EXPECT_EQ(static_cast<int>(DrawHistory.size()), DrawCount);
  for (int i = DrawCount - 208; i < DrawCount; ++i)
    EXPECT_EQ(RecentRing[static_cast<std::size_t>(i % 208 + 1)],
              DrawHistory[static_cast<std::size_t>(i)])
        << i;
  for (int r = 1; r <= 208; ++r)
    EXPECT_EQ(RecentWindow[static_cast<std::size_t>(r)],
              DrawHistory[static_cast<std::size_t>(RowToIndex(r))])
        << r;
  EXPECT_EQ(RecentWindow[209], (DrawRow{0, 0, 0, 0, 0}));
  for (const DrawRow& row : DrawHistory) EXPECT_TRUE(IsValidDraw(row));
}

TEST(DeliveredHistory, HasItsFirstAndLastDrawAndHeader) {
  LoadDeliveredHistory();
  EXPECT_EQ(DrawCount, 820);
  EXPECT_EQ(RingPosition, 196);
  EXPECT_EQ(RingCycles, 3);
  EXPECT_EQ(DrawHistory.front(), (DrawRow{7, 11, 17, 22, 34}));
  EXPECT_EQ(DrawHistory.back(), (DrawRow{2, 12, 16, 27, 28}));
  ExpectInvariants();
}

TEST(DeliveredHistory, RecentWindowRowsComeFromTheirSlots) {
  LoadDeliveredHistory();
  struct Case {
    int Row, Slot, Index;
  };
  // With 820 draws row r is index 611 + r. Index 623 leaves 207 modulo 208 and sits in slot 208;
  // index 624 leaves 0 and starts again at slot 1.
  for (const Case c :
       {Case{1, 197, 612}, Case{12, 208, 623}, Case{13, 1, 624}, Case{208, 196, 819}}) {
    EXPECT_EQ(RowToIndex(c.Row), c.Index);
    EXPECT_EQ(RecentWindow[static_cast<std::size_t>(c.Row)],
              RecentRing[static_cast<std::size_t>(c.Slot)])
        << c.Row;
  }
}

TEST(StoreDrawTest, MultipleOf208GivesPosition208NeverZero) {
  const auto rows = SyntheticHistory(832);
  LoadHistory(rows);
  BuildRecentWindow();
  EXPECT_EQ(RingPosition, 208);
  EXPECT_EQ(RingCycles, 3);
  EXPECT_EQ(RecentWindow[1], RecentRing[1]);
  ExpectInvariants();
}

TEST(StoreDrawTest, NewDrawAtPosition208WrapsToSlot1) {
  const auto rows = SyntheticHistory(832);
  LoadHistory(rows);
  BuildRecentWindow();
  const DrawRow fresh{3, 9, 14, 20, 33};
  EXPECT_EQ(StoreDraw(209, fresh), StoreOutcome::Stored);
  EXPECT_EQ(RingPosition, 1);
  EXPECT_EQ(RingCycles, 4);
  EXPECT_EQ(RecentRing[1], fresh);
  EXPECT_EQ(DrawCount, 833);
  EXPECT_EQ(RecentWindow[208], fresh);
  ExpectInvariants();
}

TEST(StoreDrawTest, ChangingAnOldDrawLeavesEverythingElse) {
  LoadDeliveredHistory();
  const auto before = DrawHistory;
  const DrawRow changed{1, 2, 3, 4, 5};
  EXPECT_EQ(StoreDraw(100, changed), StoreOutcome::Stored);
  EXPECT_EQ(DrawCount, 820);
  for (int i = 0; i < 820; ++i)
    EXPECT_EQ(DrawHistory[static_cast<std::size_t>(i)],
              i == RowToIndex(100) ? changed : before[static_cast<std::size_t>(i)]);
  ExpectInvariants();
}

TEST(StoreDrawTest, FullHistoryRefusesTheNextDrawButTakesAChange) {
  const auto rows = SyntheticHistory(HistoryCapacity);
  LoadHistory(rows);
  BuildRecentWindow();
  const DrawRow fresh{3, 9, 14, 20, 33};
  // Row 209 asks for a new draw, while 208 replaces the newest one and needs no room.
  EXPECT_EQ(StoreDraw(209, fresh), StoreOutcome::HistoryFull);
  EXPECT_EQ(DrawCount, HistoryCapacity);
  EXPECT_EQ(StoreDraw(208, fresh), StoreOutcome::Stored);
  EXPECT_EQ(DrawHistory.back(), fresh);
  ExpectInvariants();
}

}  // namespace
