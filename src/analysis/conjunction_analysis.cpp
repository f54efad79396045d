/*
 * Counts how often the other numbers shared a draw with one chosen number and turns those counts
 * into tick and bar positions. AnalyzeConjunction counts first, then takes the extremes, from them
 * the scale and label step, and from those the ticks and bars, so its blocks can't be reordered.
 * ConjunctionText reads the finished chart, while ConjunctionNumberAt maps a click to a number
 * without one.
 */
#include "analysis/conjunction_analysis.h"

#include <algorithm>

#include "analysis/frequency_analysis.h"
#include "analysis/span_table.h"
#include "base/concat.h"
#include "model/number_counts.h"

namespace {

constexpr int ScaleHeight = 317;  // pixels of the largest count above the least one
constexpr int LabelSpacing = 16;  // labels stand more than this many pixels apart
constexpr int TickLimit = 360;    // ticks are generated below this height
constexpr int DrawnTickLimit = 340;
constexpr int Baseline = 355;

constexpr int ClickLeft = 60;
constexpr int ClickRight = 619;
constexpr int ClickTop = 31;
constexpr int ClickBottom = 392;
constexpr int ColumnWidth = 16;

bool InSpanRange(int span) {
  return span >= 1 && span <= 5;
}

}  // namespace

std::string_view ConjunctionHeading(int span) {
  return FrequencyHeading(span);
}

std::string_view TimesWord(int drawn) {
  return drawn == 1 ? "Time" : "Times";
}

// The area is 560 pixels wide, exactly 35 columns of 16: x 75 still gives 1, x 76 gives 2 and x
// 619 gives 35.
int ConjunctionNumberAt(int x, int y) {
  if (x < ClickLeft || x > ClickRight || y < ClickTop || y > ClickBottom) return 0;
  return (x - ClickLeft) / ColumnWidth + 1;
}

ConjunctionChart AnalyzeConjunction(std::span<const DrawRow> rows, int chosen, int span) {
  ConjunctionChart c;
  c.Chosen = chosen;
  c.Span = span;
  if (InSpanRange(span)) c.FirstRow = SpanTable[static_cast<std::size_t>(span)].FirstRow;
  const int last = std::min<int>(static_cast<int>(rows.size()), RecentSpan);
  if (c.FirstRow != 0 && chosen >= 1 && chosen <= 35) {
    for (int row = c.FirstRow; row <= last; ++row) {
      const DrawRow& draw = rows[static_cast<std::size_t>(row - 1)];
      if (!Holds(draw, chosen)) continue;
      for (std::uint8_t v : draw)
        if (v >= 1 && v <= 35) ++c.Count[v];
    }
    // The loop above counted the chosen number along with its companions, so its own entry is the
    // number of draws; it moves to Drawn and leaves no companion count behind.
    c.Drawn = c.Count[static_cast<std::size_t>(chosen)];
    c.Count[static_cast<std::size_t>(chosen)] = 0;
  }

  // Starting at 1 keeps a range when no companion was counted: Min becomes 0, the scale 317, and
  // no bar rises.
  c.Max = 1;
  c.Min = 32000;
  for (int n = 1; n <= 35; ++n) {
    if (n == chosen) continue;
    c.Max = std::max(c.Max, c.Count[static_cast<std::size_t>(n)]);
    c.Min = std::min(c.Min, c.Count[static_cast<std::size_t>(n)]);
  }
  c.ZeroRange = c.Max == c.Min;
  c.Scale = c.ZeroRange ? 1 : ScaleHeight / (c.Max - c.Min);
  if (c.Scale == 0) c.Scale = 1;
  // Counts from 2 to 42 give a scale of 317 / 40 = 7 and a step of 16 / 7 + 1 = 3, so labels stand
  // 21 pixels apart.
  c.Step = LabelSpacing / c.Scale + 1;

  for (int k = 1; k * c.Scale < TickLimit; ++k) {
    const int h = k * c.Scale;
    if ((c.Min + k) % c.Step == 0 && h < DrawnTickLimit) c.Ticks.push_back({h, c.Min + k});
  }

  for (int n = 1; n <= 35; ++n) {
    if (n == chosen) continue;
    const int height = (c.Count[static_cast<std::size_t>(n)] - c.Min) * c.Scale;
    c.Top[static_cast<std::size_t>(n)] = height == 0 ? Baseline + 1 : Baseline - height;
    c.Guide[static_cast<std::size_t>(n)] = c.Count[static_cast<std::size_t>(n)] != c.Min;
  }
  return c;
}

std::string ConjunctionText(const ConjunctionChart& c) {
  std::string text(ConjunctionHeading(c.Span));
  text += Concat({"\nNumber: ", std::to_string(c.Chosen), ", drawn ", std::to_string(c.Drawn), " ",
                  TimesWord(c.Drawn)});
  for (int n = 1; n <= 35; ++n) {
    if (n == c.Chosen) continue;
    text += Concat({"\n", std::to_string(n),
                    " with it: ", std::to_string(c.Count[static_cast<std::size_t>(n)])});
  }
  return text;
}
