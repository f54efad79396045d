/*
 * Compares two histories index by index and turns a draw into the change log's text and back. A
 * diff lists changed draws first, then a tail that is all removed or all added, so a store can
 * apply it by overwriting, appending and trimming the end.
 */
#include "store/history_diff.h"

#include <algorithm>
#include <charconv>

#include "base/concat.h"

namespace {
// A draw is the set of its five numbers: the order a file lists them in is no change.
bool SameNumbers(DrawRow a, DrawRow b) {
  // Both rows are copies, so the diff still records the numbers in their listed order.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}
}  // namespace

HistoryDiff DiffHistories(std::span<const DrawRow> before, std::span<const DrawRow> after) {
  HistoryDiff diff;
  // Rows pair by position alone: a draw inserted at the front can turn every later one into a
  // change.
  const std::size_t both = std::min(before.size(), after.size());
  for (std::size_t i = 0; i < both; ++i) {
    if (!SameNumbers(before[i], after[i])) {
      diff.Changes.push_back({static_cast<int>(i), before[i], after[i]});
      ++diff.Changed;
    }
  }
  for (std::size_t i = both; i < before.size(); ++i) {
    diff.Changes.push_back({static_cast<int>(i), before[i], std::nullopt});
    ++diff.Removed;
  }
  for (std::size_t i = both; i < after.size(); ++i) {
    diff.Changes.push_back({static_cast<int>(i), std::nullopt, after[i]});
    ++diff.Added;
  }
  return diff;
}

std::string NumbersText(const std::optional<DrawRow>& row) {
  if (!row) return "-";
  std::string text;
  for (std::size_t j = 0; j < 5; ++j) text += Concat({j ? "," : "", std::to_string((*row)[j])});
  return text;
}

std::optional<DrawRow> ParseNumbersText(std::string_view text) {
  DrawRow row{};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (std::size_t j = 0; j < 5; ++j) {
    if (j > 0) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    unsigned value = 0;
    const auto [next, ec] = std::from_chars(at, end, value);
    // Checked before the cast to eight bits, where 257 would become 1.
    if (ec != std::errc() || value > 35) return std::nullopt;
    row[j] = static_cast<std::uint8_t>(value);
    at = next;
  }
  // Text after the fifth number, as in 1,2,3,4,5,6, fails the parse.
  if (at != end || !IsValidDraw(row)) return std::nullopt;
  return row;
}
