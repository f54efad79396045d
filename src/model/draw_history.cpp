#include "model/draw_history.h"

#include <algorithm>

std::vector<DrawRow> DrawHistory;
std::array<DrawRow, 209> RecentRing{};
std::uint8_t RingPosition = 1;
std::uint8_t RingCycles = 0;
std::int16_t DrawCount = 0;
std::array<DrawRow, 210> RecentWindow{};

namespace {
// Counted from 1 so that 0 can mean "nothing kept" to whoever keeps a figure.
std::uint64_t Version = 1;
}  // namespace

std::uint64_t HistoryVersion() {
  return Version;
}

void LoadHistory(std::span<const DrawRow> rows) {
  DrawHistory.assign(rows.begin(), rows.end());
  ++Version;
  RecentRing = {};
  const int count = static_cast<int>(DrawHistory.size());
  for (int i = std::max(0, count - RecentSpan); i < count; ++i)
    RecentRing[static_cast<std::size_t>(i % RecentSpan + 1)] =
        DrawHistory[static_cast<std::size_t>(i)];
  // The newest draw (index count-1) lives in slot ((count-1) mod 208) + 1.
  RingPosition = static_cast<std::uint8_t>((count - 1) % RecentSpan + 1);
  RingCycles = static_cast<std::uint8_t>((count - 1) / RecentSpan);
}

void BuildRecentWindow() {
  ++Version;  // DrawCount, which says how much of DrawHistory is in use, is set here
  DrawCount = static_cast<std::int16_t>(RingCycles * RecentSpan + RingPosition);
  int p = RingPosition;
  for (int k = 1; k <= RecentSpan; ++k) {
    ++p;
    if (p > RecentSpan) p = 1;
    RecentWindow[static_cast<std::size_t>(k)] = RecentRing[static_cast<std::size_t>(p)];
  }
  RecentWindow[NextDrawRow] = DrawRow{0, 0, 0, 0, 0};
}

StoreOutcome StoreDraw(int row, const DrawRow& numbers) {
  ++Version;
  if (row >= 1 && row <= RecentSpan) {
    const int index = RowToIndex(row);
    RecentWindow[static_cast<std::size_t>(row)] = numbers;
    DrawHistory[static_cast<std::size_t>(index)] = numbers;
    RecentRing[static_cast<std::size_t>(index % RecentSpan + 1)] = numbers;
    return StoreOutcome::Stored;
  }
  if (DrawCount >= HistoryCapacity) return StoreOutcome::HistoryFull;
  DrawHistory.push_back(numbers);
  if (RingPosition >= RecentSpan) {
    RingPosition = 1;
    ++RingCycles;
  } else {
    ++RingPosition;
  }
  RecentRing[RingPosition] = numbers;
  BuildRecentWindow();
  return StoreOutcome::Stored;
}

bool IsValidDraw(const DrawRow& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i] < 1 || row[i] > 35) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (row[i] == row[j]) return false;
  }
  return true;
}
