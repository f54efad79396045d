/*
 * Tallies the numbers from the first draw up to a given row and computes tick and bar heights from
 * one fractional scale. ComputeFrequencyChart fixes the scale from the extremes before anything is
 * placed, and FrequencyChartText later prints the stored counts.
 */
#include "analysis/frequency_chart.h"

#include <algorithm>

#include "base/concat.h"
#include "model/number_counts.h"

namespace {
constexpr int TallestBar = 331;
constexpr int ScaleFloorDenominator = 10;  // a scale below 0.1 is raised to 0.1
constexpr int LabelSpacing = 16;           // labels at least this many pixels apart
constexpr int TickLoopLimit = 350;
constexpr int HighestDrawnTick = 334;
}  // namespace

FrequencyChart ComputeFrequencyChart(std::span<const DrawRow> history, int last) {
  FrequencyChart chart;
  // The index is inclusive, hence the + 1; the clamp makes -1 count no rows and an index past the
  // end count the whole history.
  const int rows = std::clamp(last + 1, 0, static_cast<int>(history.size()));
  chart.Counts = CountNumbersIn(history.first(static_cast<std::size_t>(rows)));

  chart.Max = 1;
  chart.Min = 32000;
  for (int n = 1; n <= 35; ++n) {
    chart.Max = std::max(chart.Max, chart.Counts[static_cast<std::size_t>(n)]);
    chart.Min = std::min(chart.Min, chart.Counts[static_cast<std::size_t>(n)]);
  }

  const int range = chart.Max - chart.Min;
  if (range <= 0) {
    chart.Scale = ChartScale{1, 1};
  } else if (TallestBar * ScaleFloorDenominator < range) {
    chart.Scale = ChartScale{1, ScaleFloorDenominator};
  } else {
    chart.Scale = ChartScale{TallestBar, range};
  }
  const ChartScale& s = chart.Scale;
  // trunc(16 / scale) + 1
  chart.Step = LabelSpacing * s.Denominator / s.Numerator + 1;

  // Each tick stands one count above the last; the loop stops once the next one
  // would reach 350 pixels, and ticks above 334 are left out.
  int height = 0;
  int level = chart.Min;
  for (int k = 1; height * s.Denominator + s.Numerator < TickLoopLimit * s.Denominator; ++k) {
    // Computed from k rather than added up, so truncation doesn't build up and the tick for a
    // count meets the top of a bar with that count.
    height = s.HeightOf(k);
    ++level;
    if (height > HighestDrawnTick) continue;
    chart.Ticks.push_back(ChartTick{height, level, level % chart.Step == 0});
  }

  for (int n = 1; n <= 35; ++n)
    chart.BarHeights[static_cast<std::size_t>(n)] =
        s.HeightOf(chart.Counts[static_cast<std::size_t>(n)] - chart.Min);
  return chart;
}

std::string FrequencyChartText(const FrequencyChart& chart, const std::string& dateCount) {
  std::string text = "From: Friday October 4, 1991 To: " + dateCount;
  for (int n = 1; n <= 35; ++n)
    text += Concat({"\n", std::to_string(n), " drawn ",
                    std::to_string(chart.Counts[static_cast<std::size_t>(n)]), " times"});
  return text;
}
