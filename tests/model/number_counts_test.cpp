#include "model/number_counts.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The plain count: every place holding 1..35 counts once for its value.
std::array<int, 36> PlainCount(const std::vector<DrawRow>& rows) {
  std::array<int, 36> counts{};
  for (const DrawRow& row : rows)
    for (std::uint8_t v : row)
      if (v >= 1 && v <= 35) ++counts[v];
  return counts;
}

std::vector<DrawRow> RandomDraws(std::size_t count, unsigned seed) {
  std::mt19937 engine(seed);
  std::uniform_int_distribution<int> number(1, 35);
  std::vector<DrawRow> rows(count);
  for (DrawRow& row : rows)
    for (std::uint8_t& v : row) v = static_cast<std::uint8_t>(number(engine));
  return rows;
}

TEST(CountNumbersIn, MatchesThePlainCountAtEveryLength) {
  // Short spans, the lengths where whole histories start to be counted by pairs, odd
  // and even counts (the last row is read on its own), and one past what 16-bit pair
  // counters hold.
  for (std::size_t count :
       {0u, 1u, 2u, 3u, 208u, 4095u, 4096u, 4097u, 4098u, 19000u, 65535u, 65536u}) {
    const std::vector<DrawRow> rows = RandomDraws(count, static_cast<unsigned>(count) + 1);
    EXPECT_EQ(CountNumbersIn(rows), PlainCount(rows)) << count << " rows";
  }
}

TEST(CountNumbersIn, OneNumberInEveryRowIsCountedPastSixteenBits) {
  // 60,000 rows of the same draw: each of its pairs is counted 60,000 times.
  const std::vector<DrawRow> rows(60000, DrawRow{1, 2, 3, 4, 5});
  const std::array<int, 36> counts = CountNumbersIn(rows);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(counts[static_cast<std::size_t>(n)], 60000) << n;
  EXPECT_EQ(counts[6], 0);
}

TEST(CountNumbersIn, MalformedValuesCountAsThePlainCountDoes) {
  // One odd value planted in a long history, at every place of the first, a middle,
  // the second-last and the last row: outside 1..35 it counts for nothing, and the
  // other places of its row still count; a number twice in a row counts twice.
  const std::vector<DrawRow> valid = RandomDraws(5001, 7);
  for (int value : {0, 1, 35, 36, 40, 63, 64, 65, 99, 128, 200, 255}) {
    for (std::size_t row :
         {std::size_t{0}, std::size_t{2500}, valid.size() - 2, valid.size() - 1}) {
      for (std::size_t place = 0; place < 5; ++place) {
        std::vector<DrawRow> rows = valid;
        rows[row][place] = static_cast<std::uint8_t>(value);
        EXPECT_EQ(CountNumbersIn(rows), PlainCount(rows))
            << "value " << value << " in row " << row << ", place " << place;
      }
    }
  }
}

TEST(CountNumbersIn, NothingOfOneCountReachesTheNext) {
  // Counts of one history, of one with values no table keeps, then of another: each
  // answer is its own history's.
  std::vector<DrawRow> odd = RandomDraws(6000, 11);
  for (std::size_t i = 0; i < odd.size(); i += 7)
    odd[i][i % 5] = static_cast<std::uint8_t>(36 + i % 28);
  for (const std::vector<DrawRow>& rows :
       {RandomDraws(19000, 9), odd, RandomDraws(4096, 13), RandomDraws(19000, 9)})
    EXPECT_EQ(CountNumbersIn(rows), PlainCount(rows));
}

}  // namespace
