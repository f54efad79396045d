#include "model/number_counts.h"

#include <cstddef>

namespace {

constexpr std::size_t Places = 5;
constexpr std::size_t RowsAtOnce = 2;
constexpr std::size_t Values = 256;  // every value a place can hold, so none needs a test

}  // namespace

std::array<int, 36> CountNumbersIn(std::span<const DrawRow> rows) {
  // One table per place and per row of a pair: two increments of one counter in a
  // row would each wait for the other's store, and the same number often stands in
  // the same place of consecutive draws.
  std::array<std::array<std::uint32_t, Values>, Places * RowsAtOnce> tables{};
  std::size_t i = 0;
  for (; i + RowsAtOnce <= rows.size(); i += RowsAtOnce) {
    const DrawRow& a = rows[i];
    const DrawRow& b = rows[i + 1];
    for (std::size_t k = 0; k < Places; ++k) {
      ++tables[k][a[k]];
      ++tables[Places + k][b[k]];
    }
  }
  for (; i < rows.size(); ++i)
    for (std::size_t k = 0; k < Places; ++k) ++tables[k][rows[i][k]];

  std::array<int, 36> counts{};
  for (std::size_t n = 1; n < counts.size(); ++n) {
    std::uint32_t sum = 0;
    for (const auto& table : tables) sum += table[n];
    counts[n] = static_cast<int>(sum);
  }
  return counts;
}
