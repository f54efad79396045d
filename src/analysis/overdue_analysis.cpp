/*
 * Rates numbers by how little they were drawn lately and turns the ratings into bar heights.
 * AnalyzeOverdue counts each period, sums the weighted counts and subtracts them from a fixed
 * starting value; ShiftAndScale then works from Raw alone, and OverdueText reads the heights it
 * leaves.
 */
#include "analysis/overdue_analysis.h"

#include <algorithm>

#include "analysis/span_table.h"
#include "base/concat.h"

namespace {

constexpr long long NeverDrawn = 4680;  // 15/7 in OverdueUnit: the value of a number never drawn
constexpr long long HighestStart = -200 * OverdueUnit;
constexpr long long ChartHeight = 331;  // pixels of the highest value
constexpr int HeightStep = 4;
constexpr int Baseline = 355;

}  // namespace

OverdueChart AnalyzeOverdue(std::span<const DrawRow> rows) {
  OverdueChart c;
  const int available = std::min<int>(static_cast<int>(rows.size()), RecentSpan);
  for (int k = 1; k <= OverduePeriods; ++k) {
    const int first = SpanTable[static_cast<std::size_t>(k)].FirstRow;
    // A period ends where the next one starts, so no draw is counted twice; the last period needs
    // the table entry after it. A short history ends the loop early.
    const int end = std::min(SpanTable[static_cast<std::size_t>(k) + 1].FirstRow, available + 1);
    auto& count = c.PeriodCount[static_cast<std::size_t>(k)];
    for (int row = first; row < end; ++row)
      for (std::uint8_t v : rows[static_cast<std::size_t>(row - 1)])
        if (v >= 1 && v <= 35) ++count[v];
    for (int n = 1; n <= 35; ++n)
      c.Weighted[static_cast<std::size_t>(n)] +=
          OverdueWeights[static_cast<std::size_t>(k)] * count[static_cast<std::size_t>(n)];
  }

  for (int n = 1; n <= 35; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // One draw in period 5 adds 260 to the weighted sum, giving 4680 - 1820 = 2860, about 1.31
    // units; three draws there give -780, a value that needs the shift.
    c.Raw[i] = NeverDrawn - 7LL * c.Weighted[i];
  }
  ShiftAndScale(c);
  return c;
}

void ShiftAndScale(OverdueChart& c) {
  // Starting at 0 means only a negative value causes a shift; otherwise bars are measured from 0,
  // not from the lowest value.
  long long lowest = 0;
  long long highest = HighestStart;
  for (int n = 1; n <= 35; ++n) {
    const auto i = static_cast<std::size_t>(n);
    lowest = std::min(lowest, c.Raw[i]);
    highest = std::max(highest, c.Raw[i]);
  }
  c.Shifted = lowest < 0;
  for (int n = 1; n <= 35; ++n) {
    const auto i = static_cast<std::size_t>(n);
    c.Value[i] = c.Shifted ? c.Raw[i] - lowest : c.Raw[i];
  }
  c.Spread = c.Shifted ? highest - lowest : highest;

  // Equal values leave no spread to scale by: every bar stays at the baseline.
  c.Scale = c.Spread > 0 ? static_cast<int>(ChartHeight * OverdueUnit / c.Spread) : 1;
  if (c.Scale == 0) c.Scale = 1;

  for (int n = 1; n <= 35; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // A single division truncates to whole steps: 4680 at scale 154 gives 82 steps, a bar of 328
    // pixels.
    const long long steps = c.Spread > 0 ? c.Value[i] * c.Scale / (HeightStep * OverdueUnit) : 0;
    c.Height[i] = HeightStep * static_cast<int>(steps);
    c.Top[i] = c.Height[i] == 0 ? Baseline + 1 : Baseline - c.Height[i];
  }
}

std::string OverdueText(const OverdueChart& c, int ratingPixels) {
  std::string text = "Ratings from 0 (HOT) to 10 (COLD)";
  for (int n = 1; n <= 35; ++n) {
    // Truncated, not rounded, and ratingPixels must not be 0: a bar of 328 at 33 pixels per step
    // reads 9.9.
    const int tenths = c.Height[static_cast<std::size_t>(n)] * 10 / ratingPixels;
    text += Concat({"\n", std::to_string(n), ": ", std::to_string(tenths / 10), ".",
                    std::to_string(tenths % 10)});
  }
  return text;
}
