/*
 * Works out which blocks make up the large digits of a number, and puts the pick in order.
 * NumberCells asks DigitCellFilled about the cells of both digits and returns the filled ones, row
 * by row.
 */
#include "screens/random_digits.h"

#include "base/concat.h"

bool DigitCellFilled(int digit, int row, int column) {
  if (digit < 0 || digit > 9 || row < 0 || row >= DigitRows || column < 0 || column >= DigitColumns)
    return false;
  const std::uint8_t pattern =
      DigitRowPatterns[DigitFont[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)]];
  // Column 0 is the highest of the three bits. Digit 4 has pattern 0b100 in row 0: column 0 shifts
  // by 2 and gives 1, column 2 shifts by 0 and gives 0.
  return (pattern >> (DigitColumns - 1 - column) & 1) != 0;
}

void SortPickAscending(std::array<std::uint8_t, 5>& pick) {
  for (std::size_t i = 0; i + 1 < pick.size(); ++i)
    for (std::size_t j = i + 1; j < pick.size(); ++j)
      if (pick[i] > pick[j]) std::swap(pick[i], pick[j]);
}

std::vector<DigitCell> NumberCells(int number) {
  const int tens = number / 10;
  const int units = number % 10;
  std::vector<DigitCell> cells;
  for (int r = 0; r < DigitRows; ++r) {
    for (int c = 0; c < DigitColumns; ++c) {
      if (tens > 0 && DigitCellFilled(tens, r, c)) cells.push_back({DigitPlace::Tens, r, c});
      if (DigitCellFilled(units, r, c)) cells.push_back({DigitPlace::Units, r, c});
    }
  }
  return cells;
}

std::string RandomText(const std::array<std::uint8_t, 5>& pick) {
  std::string text = "Random Numbers:";
  for (std::uint8_t n : pick) text += Concat({" ", std::to_string(n)});
  return text;
}
