/*
 * Fits a least-squares line to whether one number was drawn (1) or not (0) in successive draws,
 * for several spans that all end at the latest row. AnalyzeRegression marks the hits once, and
 * RegressSpan reads that shared array for each span, computing in whole numbers before it derives
 * the fixed-width texts and the line's pixels. RegressionText joins those texts without their
 * padding.
 */
#include "analysis/regression_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/span_table.h"
#include "base/number_text.h"

namespace {

constexpr int HitLineHeight = 270;  // pixels standing for a frequency of 1
constexpr int LineRightX = 629;
constexpr const char* Dashes = "--.---";
constexpr const char* NoFactor = " ---.--";

std::string Cut(std::string text, int width) {
  if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
  return text;
}

int BaseOfSpan(int spanIndex) {
  return 365 - 34 * (spanIndex + 1);
}

}  // namespace

SpanRegression RegressSpan(const std::array<bool, 209>& hit, int firstRow, int spanIndex) {
  SpanRegression r;
  // The length depends on firstRow alone, so rows absent from a short history count as draws
  // without a hit. It must be at least 2, or the denominators below become 0.
  const long long n = RecentSpan + 1 - firstRow;
  r.Draws = static_cast<int>(n);
  r.FirstRow = firstRow;
  for (long long p = 1; p <= n; ++p) {
    if (!hit[static_cast<std::size_t>(firstRow + p - 1)]) continue;
    ++r.Hits;
    r.HitPositionSum += p;
  }
  const long long h = r.Hits;
  // Doubling keeps the half in the mean (n + 1)/2 out of the sum. With n = 4 and hits at positions
  // 3 and 4, d = 2 * 7 - 2 * 5 = 4, the slope is 24 / 60 = 0.4, and the line runs from -0.5 at x =
  // 0 to 1.1 at x = 4.
  const long long d = 2 * r.HitPositionSum - h * (n + 1);  // 2 Sxy
  r.TwiceSxy = d;

  // With Sxx = n(n^2 - 1)/12 and the means (n + 1)/2 and h/n, the slope, the value at
  // x = 0 and the value at x = n reduce to ratios of integers.
  const long long slopeDen = n * (n * n - 1);
  const long long startNum = h * (n - 1) - 3 * d;
  const long long startDen = n * (n - 1);
  const long long endNum = h * (n + 1) + 3 * d;
  const long long endDen = n * (n + 1);
  r.Slope = static_cast<double>(6 * d) / static_cast<double>(slopeDen);
  r.Intercept = static_cast<double>(startNum) / static_cast<double>(startDen);
  r.EndValue = static_cast<double>(endNum) / static_cast<double>(endDen);

  // Syy = h(n - h)/n is zero exactly when the number was drawn in none or all draws.
  const long long spread = (n * n - 1) * h * (n - h);
  r.HasCorrelation = spread != 0;
  if (r.HasCorrelation) {
    // Sxx * Syy equals spread / 12, and the doubled Sxy turns that into spread / 3. For the same
    // four draws, spread is 60, the correlation 4 / sqrt(20), about 0.894, and the percentage 80.
    r.Correlation = static_cast<double>(d) / std::sqrt(static_cast<double>(spread) / 3.0);
    r.CorrelationPercent = static_cast<double>(300 * d * d) / static_cast<double>(spread);
  }

  // The text shows the slope times 1000, so 0.4 reads 400.00. The test compares whole numbers and
  // lets through slopes strictly between -10 and 10.
  r.FactorText = std::llabs(6 * d) < 10 * slopeDen
                     ? FormatFixed(static_cast<double>(6000 * d) / static_cast<double>(slopeDen), 2)
                     : NoFactor;
  // Cut removes characters from the right, so a text too long for its field loses its last digits,
  // not its sign or leading ones.
  r.FactorText = Cut(PadLeft(r.FactorText, FactorTextWidth), FactorTextWidth);
  r.CorrelationText =
      Cut(PadLeft(r.HasCorrelation ? FormatFixed(r.Correlation, 4) : Dashes, CorrelationTextWidth),
          CorrelationTextWidth);
  const std::string percent =
      r.HasCorrelation ? PadLeft(FormatFixed(r.CorrelationPercent, 3), 6) : Dashes;
  r.PercentText = Cut("{" + percent + "%}", PercentTextWidth);
  r.FrequencyText =
      Cut(PadLeft(FormatFixed(static_cast<double>(100 * h) / static_cast<double>(n), 2), 5) + "%",
          FrequencyTextWidth);

  // Integer division truncates toward zero, as the pixel rule asks.
  r.StartPixel = static_cast<int>(HitLineHeight * startNum / startDen);
  r.EndPixel = static_cast<int>(HitLineHeight * endNum / endDen);
  const int base = BaseOfSpan(spanIndex);
  // The right end stays at the span's base and the left end carries the whole difference. Screen y
  // grows downward, so a rising line starts below its base.
  r.LineStart = Point{3 * firstRow + 6, base + (r.EndPixel - r.StartPixel)};
  r.LineEnd = Point{LineRightX, base};
  return r;
}

RegressionChart AnalyzeRegression(std::span<const DrawRow> rows, int testedNumber) {
  RegressionChart chart;
  chart.TestedNumber = testedNumber;
  const int count = std::min<int>(static_cast<int>(rows.size()), RecentSpan);
  for (int row = 1; row <= count; ++row) {
    // A flag, not a count: a draw is one hit at most, which keeps Hits within the number of draws
    // and spread from going negative.
    for (std::uint8_t v : rows[static_cast<std::size_t>(row - 1)])
      if (v == testedNumber) chart.Hit[static_cast<std::size_t>(row)] = true;
  }
  for (int s = 1; s <= RegressionSpans; ++s)
    chart.Spans[static_cast<std::size_t>(s)] =
        RegressSpan(chart.Hit, SpanTable[static_cast<std::size_t>(s)].FirstRow, s);
  return chart;
}

std::string RegressionText(const RegressionChart& c) {
  auto trimmed = [](const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    // A text of blanks alone has no first character to start from, and substr would throw on npos.
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
  };
  std::string text = "Tested Number: " + std::to_string(c.TestedNumber);
  for (int s = 1; s <= RegressionSpans; ++s) {
    const SpanRegression& r = c.Spans[static_cast<std::size_t>(s)];
    text += "\nPast " + std::to_string(r.Draws) + " Draws: Reg.Factor= " + trimmed(r.FactorText) +
            ", Cor= " + trimmed(r.CorrelationText) + " " + trimmed(r.PercentText) +
            ", Freq= " + trimmed(r.FrequencyText);
  }
  return text;
}
