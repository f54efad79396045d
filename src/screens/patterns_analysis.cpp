#include "screens/patterns_analysis.h"

#include "draw/primitives.h"

namespace {
constexpr int FirstClickRow = 38;  // the top of number 1's band
constexpr int LastClickRow = 352;  // the bottom of number 35's band
constexpr int BandHeight = 9;
constexpr int ColumnStep = 3;
constexpr int ColumnX0 = 5;   // + 3 r: the column of draw r
constexpr int MarkTop0 = 32;  // + 9 c: the first row of number c's mark
constexpr int MarkHeight = 6;
}  // namespace

std::optional<int> PatternsNumberAt(int y) {
  if (y < FirstClickRow || y > LastClickRow) return std::nullopt;
  return (y - FirstClickRow) / BandHeight + 1;
}

std::string PatternsNumberText(int number) {
  return FormatNumber(number, 2) + " ";
}

std::vector<PatternMark> PatternMarks(std::span<const DrawRow> draws, int indicated) {
  std::vector<PatternMark> marks;
  marks.reserve(draws.size() * 5);
  int column = 0;
  for (const DrawRow& draw : draws) {
    ++column;
    for (const std::uint8_t n : draw) {
      // A blank row has nothing to mark, and a number outside the game would land on
      // the ticks or beyond the window.
      if (n < 1 || n > 35) continue;
      const int top = MarkTop0 + BandHeight * n;
      marks.push_back(
          PatternMark{ColumnX0 + ColumnStep * column, top, top + MarkHeight, n == indicated});
    }
  }
  return marks;
}
