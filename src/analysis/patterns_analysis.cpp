#include "analysis/patterns_analysis.h"

#include <algorithm>

#include "base/number_text.h"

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
  return PatternMarks(draws, indicated, NumberSet().set());
}

std::vector<PatternMark> PatternMarks(std::span<const DrawRow> draws, int indicated,
                                      const NumberSet& numbers) {
  std::vector<PatternMark> marks;
  marks.reserve(draws.size() * 5);
  int column = 0;
  for (const DrawRow& draw : draws) {
    ++column;
    for (const std::uint8_t n : draw) {
      // A blank row has nothing to mark, and a number outside the game would land on
      // the ticks or beyond the window.
      if (n < 1 || n > 35 || !numbers[n]) continue;
      const int top = MarkTop0 + BandHeight * n;
      marks.push_back(
          PatternMark{ColumnX0 + ColumnStep * column, top, top + MarkHeight, n == indicated});
    }
  }
  return marks;
}

std::string PatternsText(std::span<const DrawRow> draws, int indicated) {
  std::string back;
  int times = 0;
  for (std::size_t i = draws.size(); i-- > 0;) {
    if (std::find(draws[i].begin(), draws[i].end(), indicated) == draws[i].end()) continue;
    back += (times == 0 ? " " : ", ") + std::to_string(draws.size() - i);
    ++times;
  }
  std::string text = "Past Year - 208 Draws\nIndicated Number: " + std::to_string(indicated) +
                     "\nDrawn " + std::to_string(times) + (times == 1 ? " time" : " times");
  if (times > 0) text += ", draws back:" + back;
  return text;
}
