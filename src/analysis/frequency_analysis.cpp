/*
 * Counts the numbers drawn in one span of the latest draws and lays the counts out as a bar chart.
 * AnalyzeFrequency slices the rows, has CountNumbers tally them, and passes the extremes to
 * FrequencyScale and the scale to FrequencyLabelStep before placing ticks and bars. FrequencyText
 * needs only the finished result.
 */
#include "analysis/frequency_analysis.h"

#include <algorithm>

#include "analysis/span_table.h"
#include "base/concat.h"
#include "model/number_counts.h"

std::array<std::int16_t, 36> CountNumbers(std::span<const DrawRow> rows) {
  std::array<std::int16_t, 36> counts{};
  const std::array<int, 36> all = CountNumbersIn(rows);
  for (std::size_t n = 1; n < counts.size(); ++n) counts[n] = static_cast<std::int16_t>(all[n]);
  return counts;
}

int FrequencyScale(int max, int min) {
  const int range = max - min;
  if (range <= 0) return 1;
  // A range of 7 gives 47 pixels per count and a tallest bar of 329; a range above 331 truncates
  // to 0, which the next line raises to 1.
  const int scale = static_cast<int>(static_cast<double>(FrequencyAxis::ScaleRange) / range);
  return scale == 0 ? 1 : scale;
}

int FrequencyLabelStep(int scale) {
  return static_cast<int>(16.0 / scale) + 1;
}

std::string_view FrequencyHeading(int spanCode) {
  switch (spanCode) {
    case 1:
      return "Past Year - 208 Draws";
    case 2:
      return "Past 6 Months - 104 Draws";
    case 3:
      return "Past 3 Months - 52 Draws";
    case 4:
      return "Past 6 Weeks - 24 Draws";
    case 5:
      return "Past 3 Weeks - 12 Draws";
    default:
      return {};
  }
}

FrequencyResult AnalyzeFrequency(std::span<const DrawRow> latest, int spanCode) {
  using namespace FrequencyAxis;
  FrequencyResult r;
  r.Heading = FrequencyHeading(spanCode);

  // The empty heading marks an unknown code, which must not index SpanTable; the counts then stay
  // 0.
  if (!r.Heading.empty()) {
    // Row k of the latest draws is latest[k - 1].
    const std::size_t first = static_cast<std::size_t>(SpanTable[spanCode].FirstRow) - 1;
    const std::size_t end = std::min<std::size_t>(RecentSpan, latest.size());
    // With fewer rows than the span's first row, first reaches end or passes it, and the unsigned
    // end - first would wrap.
    if (first < end) r.Counts = CountNumbers(latest.subspan(first, end - first));
  }

  r.Max = 1;
  r.Min = 32000;
  for (int n = 1; n <= 35; ++n) {
    r.Max = std::max<int>(r.Max, r.Counts[n]);
    r.Min = std::min<int>(r.Min, r.Counts[n]);
  }
  r.Scale = FrequencyScale(r.Max, r.Min);
  r.Step = FrequencyLabelStep(r.Scale);

  // The height is accumulated the way the chart is laid out: one scale per count unit.
  double height = 0;
  // The loop has no bound of its own: it ends because FrequencyScale returns at least 1, so the
  // height keeps growing until it reaches TickLimit.
  for (int k = 1;; ++k) {
    height += r.Scale;
    const int h = static_cast<int>(height);
    if (h >= TickLimit) break;
    if (h >= TickDrawLimit) continue;
    const int value = r.Min + k;
    r.Ticks.push_back(FrequencyTick{h, value, value % r.Step == 0});
  }

  for (int n = 35; n >= 1; --n) {
    const int h = (r.Counts[n] - r.Min) * r.Scale;
    r.Bars.push_back(FrequencyBar{n, h == 0 ? ZeroBarTop : BaselineY - h, r.Counts[n] != r.Min});
  }
  return r;
}

std::string FrequencyText(const FrequencyResult& r) {
  std::string text(r.Heading);
  for (int n = 1; n <= 35; ++n)
    text += Concat({"\n", std::to_string(n), " drawn ",
                    std::to_string(r.Counts[static_cast<std::size_t>(n)]), " times"});
  return text;
}
