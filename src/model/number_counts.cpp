#include "model/number_counts.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t Places = 5;
constexpr std::size_t RowsAtOnce = 2;
constexpr std::size_t Values = 256;  // every value a place can hold, so none needs a test

// One table per place and per row of a pair: two increments of one counter in a row
// would each wait for the other's store, and the same number often stands in the same
// place of consecutive draws. Takes any value a place can hold.
std::array<int, 36> CountByPlace(std::span<const DrawRow> rows) {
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

// The pair tables below are indexed by two places' bytes as they lie in a 16-bit
// word, each cut to its low six bits: first place in the low byte, second in the high.
constexpr std::uint64_t PairBits = 0x3F3F;
constexpr std::uint64_t PlaceBits = 0x3F;
constexpr std::size_t PairEntries = PairBits + 1;
constexpr std::size_t Sixes = 64;  // values of six bits
// The tables keep values 0 to 35; a row with any other goes by place. Bits 6 and 7 of
// a byte mark 64 and more; of the five low-six-bit values, each plus 28 reaches bit 6
// exactly when it is 36 or more, without a carry into the next byte.
constexpr std::uint64_t LowSixOfARow = 0x3F3F3F3F3F;
constexpr std::uint64_t ToBitSixFrom36 = 0x1C1C1C1C1C;
constexpr std::uint64_t TooHighBits = 0xC0C0C0C0C0;
constexpr std::uint64_t From36Bits = 0x4040404040;
constexpr std::size_t Kept = 36;  // values 0..35
// Below this many rows, clearing and summing the pair tables costs more than it saves.
constexpr std::size_t FewestRowsByPairs = 4096;
// A pair table counts in 16 bits.
constexpr std::size_t MostRowsByPairs = 0xFFFF;

struct PairCounts {
  std::array<std::array<std::uint16_t, PairEntries>, 2> Pairs;  // by the two pair tables
  std::array<std::array<std::uint16_t, Sixes>, 2> Lasts;        // the fifth place
};

// Whole histories, the frequency chart's 19,000 draws: the first two places of a row
// are one pair counter and the next two another, so a row costs three increments, not
// five, and is read as one 8-byte word whose bytes give the indexes. Consecutive rows
// take their pairs from opposite tables, so one counter is rarely raised twice in a
// row. Returns false, counting nothing, where a value outside 0..35 stands in a row.
bool CountByPairs(std::span<const DrawRow> rows, std::array<int, 36>& counts) {
  static_assert(sizeof(DrawRow) == Places, "the rows lie end to end, five bytes each");
  // Scratch, not a cache: the entries a call can use are cleared at every call. Kept
  // off the stack because it is 64 KB, of which 36 rows of 36 entries are read.
  thread_local PairCounts scratch;
  for (auto& table : scratch.Pairs)
    for (std::size_t high = 0; high < Kept; ++high)
      std::memset(&table[high << 8], 0, Kept * sizeof(std::uint16_t));
  scratch.Lasts = {};
  auto& [p0, p1] = scratch.Pairs;
  auto& [l0, l1] = scratch.Lasts;

  const auto* bytes = reinterpret_cast<const unsigned char*>(rows.data());
  const std::size_t n = rows.size();
  std::uint64_t seen = 0, from36 = 0;
  std::size_t i = 0;
  // A word read at row i runs three bytes into row i + 1, so the last row is read on
  // its own.
  for (; i + 3 <= n; i += 2) {
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, bytes + Places * i, sizeof a);
    std::memcpy(&b, bytes + Places * (i + 1), sizeof b);
    seen |= a | b;
    from36 |= ((a & LowSixOfARow) + ToBitSixFrom36) | ((b & LowSixOfARow) + ToBitSixFrom36);
    ++p0[a & PairBits];
    ++p1[(a >> 16) & PairBits];
    ++l0[(a >> 32) & PlaceBits];
    ++p1[b & PairBits];
    ++p0[(b >> 16) & PairBits];
    ++l1[(b >> 32) & PlaceBits];
  }
  for (; i < n; ++i) {
    std::uint64_t a = 0;
    std::memcpy(&a, bytes + Places * i, Places);
    seen |= a;
    from36 |= (a & LowSixOfARow) + ToBitSixFrom36;
    ++p0[a & PairBits];
    ++p1[(a >> 16) & PairBits];
    ++l0[(a >> 32) & PlaceBits];
  }
  if ((seen & TooHighBits) != 0 || (from36 & From36Bits) != 0) return false;

  // A pair (a, b) counts a once and b once; 0 is counted nowhere.
  std::array<std::uint32_t, Kept> byFirst{}, bySecond{};
  for (std::size_t second = 0; second < Kept; ++second) {
    std::uint32_t sum = 0;
    for (std::size_t first = 0; first < Kept; ++first) {
      const std::size_t at = first | second << 8;
      const std::uint32_t pairs = std::uint32_t{p0[at]} + p1[at];
      byFirst[first] += pairs;
      sum += pairs;
    }
    bySecond[second] = sum;
  }
  for (std::size_t v = 1; v < counts.size(); ++v)
    counts[v] = static_cast<int>(byFirst[v] + bySecond[v] + l0[v] + l1[v]);
  return true;
}

}  // namespace

std::array<int, 36> CountNumbersIn(std::span<const DrawRow> rows) {
  if constexpr (std::endian::native == std::endian::little) {
    std::array<int, 36> counts{};
    if (rows.size() >= FewestRowsByPairs && rows.size() <= MostRowsByPairs &&
        CountByPairs(rows, counts))
      return counts;
  }
  return CountByPlace(rows);
}
