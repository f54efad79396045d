#include "analysis/skipping_analysis.h"

#include <algorithm>
#include <array>

#include "analysis/span_table.h"
#include "base/concat.h"
#include "base/number_text.h"
#include "model/number_counts.h"

GapTable ComputeGapTable(std::span<const DrawRow> history, int tested, int spanDraws) {
  GapTable table{};
  const auto size = static_cast<long long>(history.size());
  // Only drawings within the span count their gap, and a gap is filed at
  // min(gap, 99): a drawing further back than 99 draws before the span changes no
  // cell, so the scan starts there (at the first draw for a span reaching back to it,
  // where every gap keeps its true length). The current gap is found the same way.
  const long long spanStart = std::clamp(size - spanDraws, 0LL, size);
  const long long scanStart = std::max(spanStart - LongGapCell, 0LL);
  const auto at = [&](long long i) -> const DrawRow& {
    return history[static_cast<std::size_t>(i)];
  };
  long long afterPrevious = scanStart;  // the draw after the previous drawing of `tested`
  for (long long i = scanStart; i < spanStart; ++i)
    afterPrevious = Holds(at(i), tested) ? i + 1 : afterPrevious;
  for (long long i = spanStart; i < size; ++i) {
    // One drawing per draw: a number repeated within a malformed row ends one gap.
    const bool drawn = Holds(at(i), tested);
    table[static_cast<std::size_t>(std::min(i - afterPrevious, LongGapCell + 0LL))] +=
        static_cast<std::int16_t>(drawn);
    afterPrevious = drawn ? i + 1 : afterPrevious;
  }
  if (afterPrevious < size)
    ++table[static_cast<std::size_t>(std::min(size - afterPrevious, LongGapCell + 0LL))];
  return table;
}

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

std::string GapCellText(int count) {
  return count > 0 ? FormatNumber(count, 3) : std::string();
}

std::string SkippingText(const GapTable& gaps, int tested, int spanCode) {
  std::string text = "Tested Number: " + std::to_string(tested) + "\n" +
                     std::string(SkippingSpanHeading(spanCode));
  for (int g = 0; g < GapCells; ++g) {
    const int count = gaps[static_cast<std::size_t>(g)];
    if (count == 0) continue;
    text += Concat({"\n", g == LongGapCell ? std::string("99 or more") : std::to_string(g),
                    " draws skipped: ", std::to_string(count), count == 1 ? " time" : " times"});
  }
  return text;
}
