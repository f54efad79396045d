/*
 * Holds the digit font, cell by cell, against pictures typed out by hand, and checks the ascending
 * sort of a five-number pick and the split of a number into digit cells. The pictures are the
 * reference: DigitCellFilled is compared with them first, and the test of number 10 then uses it
 * as its own yardstick for the units digit.
 */
#include "screens/random_digits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// The digits as they look, X for a filled cell, top row first.
const std::array<std::array<const char*, 7>, 10> Pictures = {{
    {"XXX", "X.X", "X.X", "X.X", "X.X", "X.X", "XXX"},
    {".X.", ".X.", ".X.", ".X.", ".X.", ".X.", ".X."},
    {"XXX", "X.X", "..X", ".X.", "X..", "X..", "XXX"},
    {"XXX", "X.X", "..X", ".XX", "..X", "X.X", "XXX"},
    {"X..", "X.X", "X.X", "XXX", "..X", "..X", "..X"},
    {"XXX", "X..", "X..", "XXX", "..X", "X.X", "XXX"},
    {"XXX", "X.X", "X..", "X..", "XXX", "X.X", "XXX"},
    {"XXX", "..X", "..X", ".X.", ".X.", "X..", "X.."},
    {"XXX", "X.X", "XXX", ".X.", "XXX", "X.X", "XXX"},
    {"XXX", "X.X", "XXX", "..X", "..X", "X.X", "XXX"},
}};

TEST(DigitFontTest, EveryCellOfEveryDigit) {
  for (int d = 0; d <= 9; ++d)
    for (int r = 0; r < DigitRows; ++r)
      for (int c = 0; c < DigitColumns; ++c)
        EXPECT_EQ(DigitCellFilled(d, r, c),
                  Pictures[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)]
                          [static_cast<std::size_t>(c)] == 'X')
            << "digit " << d << " row " << r << " column " << c;
}

TEST(DigitFontTest, RowsIndexTheSevenDistinctPatterns) {
  // Sorted on a copy, because DigitFont refers to DigitRowPatterns by position. Sorting brings
  // equal patterns together, so adjacent_find reaching the end means that all seven differ.
  std::array<std::uint8_t, 7> sorted = DigitRowPatterns;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  for (const auto& digit : DigitFont)
    for (std::uint8_t index : digit) EXPECT_LT(index, DigitRowPatterns.size());
}

TEST(DigitFontTest, OutsideTheGridIsEmpty) {
  // Each probe breaks one bound: row below 0, row past 6, column past 2, digit past 9.
  EXPECT_FALSE(DigitCellFilled(8, -1, 0));
  EXPECT_FALSE(DigitCellFilled(8, 7, 0));
  EXPECT_FALSE(DigitCellFilled(8, 0, 3));
  EXPECT_FALSE(DigitCellFilled(10, 0, 0));
}

TEST(SortPickTest, AscendingWhateverTheDrawingOrder) {
  const std::array<std::array<std::uint8_t, 5>, 4> picks = {
      {{35, 20, 10, 7, 1}, {1, 7, 10, 20, 35}, {10, 35, 1, 20, 7}, {2, 1, 4, 3, 5}}};
  for (auto pick : picks) {
    auto expected = pick;
    std::sort(expected.begin(), expected.end());
    SortPickAscending(pick);
    EXPECT_EQ(pick, expected);
  }
}

TEST(NumberCellsTest, OneDigitNumbersFillOnlyTheUnitsPlace) {
  for (int n = 1; n <= 9; ++n) {
    for (const DigitCell& cell : NumberCells(n)) EXPECT_EQ(cell.Place, DigitPlace::Units) << n;
  }
}

TEST(NumberCellsTest, BothDigitsOfTwoDigitNumbers) {
  // 10: a 1 (seven cells) in the tens place and a 0 (sixteen cells) in the units place.
  int tens = 0, units = 0;
  for (const DigitCell& cell : NumberCells(10)) {
    if (cell.Place == DigitPlace::Tens) {
      ++tens;
      EXPECT_EQ(cell.Column, 1);
    } else {
      ++units;
      EXPECT_TRUE(DigitCellFilled(0, cell.Row, cell.Column));
    }
  }
  // The counts follow from the pictures: the 1 has one cell in each of 7 rows, the 0 has 3 + 5 * 2
  // + 3 = 16.
  EXPECT_EQ(tens, 7);
  EXPECT_EQ(units, 16);
}

}  // namespace
