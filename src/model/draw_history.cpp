/*
 * Keeps the draws in one vector and translates the screens' rows into its indexes, which shift
 * with each append: with 820 draws, row 208 is index 819 and row 1 is index 612. A change of
 * contents raises version_.
 */
#include "model/draw_history.h"

#include <algorithm>

void DrawHistory::Load(std::span<const DrawRow> rows) {
  draws_.assign(rows.begin(), rows.end());
  ++version_;
}

std::span<const DrawRow> DrawHistory::Latest(int n) const {
  // A negative n is raised to 0 before the cast, which would otherwise make it huge.
  const std::size_t count = std::min(draws_.size(), static_cast<std::size_t>(std::max(n, 0)));
  return std::span<const DrawRow>(draws_).last(count);
}

DrawRow DrawHistory::Row(int row) const {
  const int index = RowToIndex(row);
  // Row 209 would be index Count(), one past the end.
  if (row < 1 || row > RecentSpan || index < 0) return DrawRow{0, 0, 0, 0, 0};
  return At(index);
}

StoreOutcome DrawHistory::Store(int row, const DrawRow& numbers) {
  if (row >= 1 && row <= RecentSpan) {
    const int index = RowToIndex(row);
    if (index < 0) return StoreOutcome::Stored;  // a row before the first draw holds nothing
    draws_[static_cast<std::size_t>(index)] = numbers;
    ++version_;
    return StoreOutcome::Stored;
  }
  if (Count() >= HistoryCapacity) return StoreOutcome::HistoryFull;
  draws_.push_back(numbers);
  ++version_;
  return StoreOutcome::Stored;
}

bool IsValidDraw(const DrawRow& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i] < 1 || row[i] > 35) return false;
    // Looking back at the earlier numbers alone checks each pair once.
    for (std::size_t j = 0; j < i; ++j)
      if (row[i] == row[j]) return false;
  }
  return true;
}
