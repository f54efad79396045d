#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The large digits of the random pick, built from blocks of 3 columns by 7 rows.

constexpr int DigitColumns = 3;
constexpr int DigitRows = 7;

// The seven distinct row patterns; bit 2 is the left cell, bit 0 the right.
constexpr std::array<std::uint8_t, 7> DigitRowPatterns = {0b001, 0b010, 0b011, 0b100,
                                                          0b101, 0b110, 0b111};

// For each digit, the index into DigitRowPatterns of each of its rows, top first.
constexpr std::array<std::array<std::uint8_t, DigitRows>, 10> DigitFont = {{
    {6, 4, 4, 4, 4, 4, 6},  // 0
    {1, 1, 1, 1, 1, 1, 1},  // 1
    {6, 4, 0, 1, 3, 3, 6},  // 2
    {6, 4, 0, 2, 0, 4, 6},  // 3
    {3, 4, 4, 6, 0, 0, 0},  // 4
    {6, 3, 3, 6, 0, 4, 6},  // 5
    {6, 4, 3, 3, 6, 4, 6},  // 6
    {6, 0, 0, 1, 1, 3, 3},  // 7
    {6, 4, 6, 1, 6, 4, 6},  // 8
    {6, 4, 6, 0, 0, 4, 6},  // 9
}};

// Whether cell (row, column) of `digit` is filled; row 0 is the top, column 0 the left.
bool DigitCellFilled(int digit, int row, int column);

// Ascending, by exchanging the numbers at i and j when the one at i is greater.
void SortPickAscending(std::array<std::uint8_t, 5>& pick);

enum class DigitPlace { Tens, Units };

struct DigitCell {
  DigitPlace Place;
  int Row;
  int Column;
};

// The filled cells of `number` (0..99): a one-digit number fills only the units place.
std::vector<DigitCell> NumberCells(int number);

// What the screen shows, as text for a screen reader: the five numbers of the pick.
std::string RandomText(const std::array<std::uint8_t, 5>& pick);
