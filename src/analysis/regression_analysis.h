#pragma once

#include <array>
#include <span>
#include <string>

#include "base/point.h"
#include "model/draw_history.h"

// The trend of one number's hits over the five nested spans of the latest draws: a
// least-squares line of the hit flag (1 drawn, 0 not) over the draw's position in the
// span. Pure: reads only the rows it is handed, draws nothing.
//
// The sums of products are kept as exact integers (twice Sxy is a whole number), and
// the slope, the line ends and the correlation are derived from them with a single
// rounding each. Summing (x - mean)(y - mean) in doubles leaves residues of 1e-17
// where the true value is 0, which then print as "-0.0000" or truncate a line end one
// pixel off.

constexpr int RegressionSpans = 5;

// Widths of the row texts: each is drawn with exactly this many characters.
constexpr int FactorTextWidth = 7;
constexpr int CorrelationTextWidth = 8;
constexpr int PercentTextWidth = 9;
constexpr int FrequencyTextWidth = 6;

struct SpanRegression {
  int Draws = 0;                 // n
  int FirstRow = 0;              // f, 209 - n
  int Hits = 0;                  // h: draws of the span holding the number
  long long HitPositionSum = 0;  // sum of the positions p (1..n) of the hits
  long long TwiceSxy = 0;        // 2 * Sxy = 2 * HitPositionSum - h * (n + 1)

  double Slope = 0;             // b
  double Intercept = 0;         // a, the line's value at x = 0
  double EndValue = 0;          // E = b * n + a, the value at the newest draw
  bool HasCorrelation = false;  // false when the number was drawn in none or all draws
  double Correlation = 0;
  double CorrelationPercent = 0;  // r * r * 100

  std::string FactorText;       // slope * 1000, 2 decimals, padded to 7
  std::string CorrelationText;  // r, 4 decimals, padded to 8; dashes when undefined
  std::string PercentText;      // "{" r*r*100 with 3 decimals padded to 6 "%}", cut to 9
  std::string FrequencyText;    // h/n*100, 2 decimals, padded to 5, "%", cut to 6

  int StartPixel = 0;  // trunc(a * 270)
  int EndPixel = 0;    // trunc(E * 270)
  Point LineStart;     // (3f + 6, base + rise)
  Point LineEnd;       // (629, base)
};

struct RegressionChart {
  int TestedNumber = 0;
  std::array<bool, 209> Hit{};                              // rows 1..208; [0] unused
  std::array<SpanRegression, RegressionSpans + 1> Spans{};  // 1..5; [0] unused
};

// `rows` are RecentWindow rows 1..208 (rows[0] is row 1, the oldest).
RegressionChart AnalyzeRegression(std::span<const DrawRow> rows, int testedNumber);

// One span: `firstRow` 1..208, the span running to row 208. `spanIndex` 1..5 picks the
// base height of the line, 365 - 34 * (s + 1).
SpanRegression RegressSpan(const std::array<bool, 209>& hit, int firstRow, int spanIndex);

// What the chart shows, as lines of text for a screen reader: the tested number and,
// for each span, its regression factor, correlation and frequency as the screen
// writes them.
std::string RegressionText(const RegressionChart& c);
