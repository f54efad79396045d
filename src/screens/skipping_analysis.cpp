/*
 * Counts how many draws the tested number skipped between its drawings, and turns the counts and
 * the span code into the words shown for them.
 */
#include "screens/skipping_analysis.h"

#include <algorithm>
#include <array>

#include "draw/primitives.h"
#include "shell/selectors.h"

// With ten draws and the number in draws 2 and 5 (from 0), the gaps are 2, 2 and a still open 4.
// An empty history gives an all-zero table.
GapTable ComputeGapTable(std::span<const DrawRow> history, int tested, int spanDraws) {
  GapTable table{};
  const int last = static_cast<int>(history.size()) - 1;
  const auto count = [&table](int gap) {
    ++table[static_cast<std::size_t>(std::min(gap, LongGapCell))];
  };
  int afterPrevious = 0;  // the draw after the previous drawing of `tested`
  for (int i = 0; i <= last; ++i) {
    const DrawRow& draw = history[static_cast<std::size_t>(i)];
    // One drawing per draw: a number repeated within a malformed row would otherwise
    // end a second gap of -1 draws, outside the table.
    if (std::find(draw.begin(), draw.end(), tested) == draw.end()) continue;
    const int gap = i - afterPrevious;
    afterPrevious = i + 1;
    // The span limits where a gap ends, not where it starts: with ten draws and a span of 5, a gap
    // counts if it ends at draw 5 or later, in full length.
    if (i > last - spanDraws) count(gap);
  }
  // The open gap counts whatever the span; there is none when the latest draw has the number.
  if (afterPrevious <= last) count(last + 1 - afterPrevious);
  return table;
}

// A code outside 1..5 means the whole history.
int SkippingSpanDraws(int spanCode, int drawCount) {
  if (spanCode < 1 || spanCode > 5) return drawCount;
  return SpanTable[static_cast<std::size_t>(spanCode)].Draws;
}

std::string_view SkippingSpanHeading(int spanCode) {
  static constexpr std::array<std::string_view, 6> Headings = {
      "     Past Year - 208 Draws       ", "   Past 6 Months - 104 Draws  ",
      "    Past 3 Months - 52 Draws   ",   "    Past 6 Weeks - 24 Draws   ",
      "    Past 3 Weeks - 12 Draws   ",    "  Draws since October 4, 1991",
  };
  const int code = std::clamp(spanCode, 1, 6);
  return Headings[static_cast<std::size_t>(code - 1)];
}

std::string SkippingNumberText(int tested) {
  return FormatNumber(tested, 2) + "  ";
}

// Zero gives an empty text, so the cell stays blank.
std::string GapCellText(int count) {
  return count > 0 ? FormatNumber(count, 3) : std::string();
}

std::string SkippingText(const GapTable& gaps, int tested, int spanCode) {
  std::string text = "Tested Number: " + std::to_string(tested) + "\n" +
                     std::string(SkippingSpanHeading(spanCode));
  for (int g = 0; g < GapCells; ++g) {
    const int count = gaps[static_cast<std::size_t>(g)];
    if (count == 0) continue;
    text += "\n" + std::string(g == LongGapCell ? "99 or more" : std::to_string(g)) +
            " draws skipped: " + std::to_string(count) + (count == 1 ? " time" : " times");
  }
  return text;
}
