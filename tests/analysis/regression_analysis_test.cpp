/*
 * Checks the line fitted through a number's hits, taken as 1 for drawn and 0 for not drawn, over
 * five nested spans that all end at row 208. Planted hits fix the printed texts and line ends, and
 * Naive() recomputes the same statistics in doubles from the chart's own Hit flags.
 * CompareWithNaive() accepts only a lost minus sign on a zero and one pixel of difference. The
 * delivered examples must load their history into the shared Live() session before LatestRows() is
 * used.
 */
#include "analysis/regression_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "model/delivered_history.h"
#include "support/live_session.h"
#include "support/planted_history.h"

namespace {

// 208 rows in which `number` is drawn exactly in `hitRows` (1..208); the other four or
// five numbers of a row rotate through the rest.
std::vector<DrawRow> RowsWithHits(int number, const std::set<int>& hitRows) {
  std::vector<DrawRow> rows;
  for (int r = 1; r <= RecentSpan; ++r) {
    DrawRow row{};
    int filled = 0;
    for (int j = 0; filled < 5; ++j) {
      // Consecutive j give consecutive numbers, wrapping from 35 to 1, so the five are distinct.
      // For row 1 without 7 they are 4, 5, 6, 8, 9; a hit then overwrites the first, giving 7, 5,
      // 6, 8, 9.
      const int v = (3 * r + j) % 35 + 1;
      if (v != number) row[static_cast<std::size_t>(filled++)] = static_cast<std::uint8_t>(v);
    }
    if (hitRows.count(r) != 0) row[0] = static_cast<std::uint8_t>(number);
    rows.push_back(row);
  }
  return rows;
}

std::set<int> RowRange(int first, int last) {
  std::set<int> rows;
  for (int r = first; r <= last; ++r) rows.insert(r);
  return rows;
}

// Valid only after the delivered history is loaded; the span is a view of the session's draws.
std::span<const DrawRow> LatestRows() {
  return Live().Draws.Latest(RecentSpan);
}

struct TextCase {
  const char* Name;
  std::set<int> Hits;
  int Span;
  const char* Factor;
  const char* Correlation;
  const char* Percent;
  const char* Frequency;
  Point Start;
  Point End;
};

}  // namespace

TEST(RegressionSpanTexts, FollowTheirFieldRules) {
  // The right end of a line is held at the span's base and the left end takes up the whole
  // difference: y = base + EndPixel - StartPixel. For "newest only" a * 270 is -45 and E * 270 =
  // 79.6 is cut to 79, so the line starts at 161 + 79 + 45 = 285. A smaller y is higher on the
  // screen.
  const TextCase cases[] = {
      // Never drawn in the 12 draws: no correlation, a flat line at the base.
      {"none of twelve",
       {},
       5,
       "   0.00",
       "  --.---",
       "{--.---%}",
       " 0.00%",
       {597, 161},
       {629, 161}},
      // Drawn in every draw: dashes again, and 100.00% cut to six characters.
      {"all of twelve",
       RowRange(197, 208),
       5,
       "   0.00",
       "  --.---",
       "{--.---%}",
       "100.00",
       {597, 161},
       {629, 161}},
      {"all of 24",
       RowRange(185, 208),
       4,
       "   0.00",
       "  --.---",
       "{--.---%}",
       "100.00",
       {561, 195},
       {629, 195}},
      // Only the newest draw: a = -1/6, E = 46/156; the line climbs to the right.
      {"newest only",
       {208},
       5,
       "  38.46",
       "  0.4804",
       "{23.077%}",
       " 8.33%",
       {597, 285},
       {629, 161}},
      // Only the oldest draw of the span: the mirror image, a = 1/3, E = -20/156.
      {"oldest only",
       {197},
       5,
       " -38.46",
       " -0.4804",
       "{23.077%}",
       " 8.33%",
       {597, 37},
       {629, 161}},
      // First and last draw: Sxy is exactly 0, so no sign on the zeros.
      {"both ends",
       {197, 208},
       5,
       "   0.00",
       "  0.0000",
       "{ 0.000%}",
       "16.67%",
       {597, 161},
       {629, 161}},
      {"symmetric in 208",
       {1, 50, 159, 208},
       1,
       "   0.00",
       "  0.0000",
       "{ 0.000%}",
       " 1.92%",
       {9, 297},
       {629, 297}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<DrawRow> rows = RowsWithHits(7, c.Hits);
    const RegressionChart chart = AnalyzeRegression(rows, 7);
    const SpanRegression& r = chart.Spans[static_cast<std::size_t>(c.Span)];
    EXPECT_EQ(r.FactorText, c.Factor);
    EXPECT_EQ(r.CorrelationText, c.Correlation);
    EXPECT_EQ(r.PercentText, c.Percent);
    EXPECT_EQ(r.FrequencyText, c.Frequency);
    EXPECT_EQ(r.LineStart, c.Start);
    EXPECT_EQ(r.LineEnd, c.End);
    // The fields have fixed widths whatever the value, which is why a full 100.00 leaves no room
    // for its percent sign.
    EXPECT_EQ(r.FactorText.size(), 7u);
    EXPECT_EQ(r.CorrelationText.size(), 8u);
    EXPECT_EQ(r.PercentText.size(), 9u);
    EXPECT_EQ(r.FrequencyText.size(), 6u);
  }
}

TEST(RegressionSpanTexts, SpansNestAtTheirRowsAndBases) {
  // A number that is never drawn has a flat line, so both ends show the bare base of the span.
  const RegressionChart chart = AnalyzeRegression(RowsWithHits(3, {}), 3);
  const int firstRow[] = {0, 1, 105, 157, 185, 197};
  const int base[] = {0, 297, 263, 229, 195, 161};
  // The left end is at 3 * first row + 6: row 105 gives 321, row 197 gives 597.
  const int startX[] = {0, 9, 321, 477, 561, 597};
  for (int s = 1; s <= 5; ++s) {
    const SpanRegression& r = chart.Spans[static_cast<std::size_t>(s)];
    EXPECT_EQ(r.FirstRow, firstRow[s]) << s;
    EXPECT_EQ(r.Draws, 209 - firstRow[s]) << s;
    EXPECT_EQ(r.LineStart, (Point{startX[s], base[s]})) << s;
    EXPECT_EQ(r.LineEnd, (Point{629, base[s]})) << s;
  }
}

TEST(RegressionSpanTexts, HitFlagsMarkTheRowsHoldingTheNumber) {
  const std::set<int> hits = {1, 2, 104, 105, 208};
  const RegressionChart chart = AnalyzeRegression(RowsWithHits(35, hits), 35);
  for (int row = 1; row <= 208; ++row)
    EXPECT_EQ(chart.Hit[static_cast<std::size_t>(row)], hits.count(row) != 0) << row;
  EXPECT_EQ(chart.Spans[1].Hits, 5);
  EXPECT_EQ(chart.Spans[2].Hits, 2);  // rows 105 and 208
  EXPECT_EQ(chart.Spans[5].Hits, 1);
  // Positions count from 1 at the first row of the span: row 105 is position 1 of span 2 and row
  // 208 is position 104.
  EXPECT_EQ(chart.Spans[1].HitPositionSum, 1 + 2 + 104 + 105 + 208);
  EXPECT_EQ(chart.Spans[2].HitPositionSum, 1 + 104);
}

TEST(RegressionSpanTexts, PercentIsNeverNegativeWhileFactorAndCorrelationCarryTheTrend) {
  // A hit in the oldest row of span 5 gives a falling line, one in the newest a rising line, so
  // both signs are covered.
  for (const std::set<int>& hits : {std::set<int>{197}, std::set<int>{208}}) {
    const RegressionChart chart = AnalyzeRegression(RowsWithHits(1, hits), 1);
    const SpanRegression& r = chart.Spans[5];
    EXPECT_GE(r.CorrelationPercent, 0.0);
    EXPECT_EQ(r.FactorText.find('-') != std::string::npos, r.Slope < 0);
    EXPECT_EQ(r.CorrelationText.find('-') != std::string::npos, r.Correlation < 0);
    // The percentage is the square of the correlation, so the direction of the trend is lost in
    // it.
    EXPECT_EQ(r.PercentText.find('-'), std::string::npos);
  }
}

namespace {

// The statistics as a straightforward floating-point program computes them: means,
// then sums of products of the deviations.
struct NaiveRow {
  std::string Factor, Correlation, Percent;
  // Offsets from the span's base in pixels, before the line is placed on the screen.
  int StartPixel, EndPixel;
};

std::string NaivePadded(double v, int decimals, int width) {
  char buffer[64];
  // The width is a minimum and pads with blanks on the left. A tiny negative value keeps its minus
  // sign even when every printed digit is 0, as in "-0.0000".
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, v);
  return buffer;
}

NaiveRow Naive(const std::array<bool, 209>& hit, int firstRow) {
  // Spans run to row 208, so firstRow 197 leaves 12 positions; position p is row firstRow + p - 1.
  const int n = 209 - firstRow;
  double sx = 0, sy = 0;
  for (int p = 1; p <= n; ++p) {
    sx += p;
    sy += hit[static_cast<std::size_t>(firstRow + p - 1)] ? 1 : 0;
  }
  const double mx = sx / n, my = sy / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (int p = 1; p <= n; ++p) {
    const double y = hit[static_cast<std::size_t>(firstRow + p - 1)] ? 1 : 0;
    sxy += (p - mx) * (y - my);
    sxx += (p - mx) * (p - mx);
    syy += (y - my) * (y - my);
  }
  // a is the line's value at position 0, one before the first draw, and e its value at position n.
  // That makes (e - a) / n equal to the slope b.
  const double b = sxy / sxx, a = my - b * mx, e = b * n + a;
  const double cov = sxy / n, dx = std::sqrt(sxx / n), dy = std::sqrt(syy / n);
  NaiveRow row;
  row.Factor = NaivePadded((e - a) / n * 1000, 2, 7);
  // A number drawn in all or none of the rows has a mean of exactly 1 or 0, so dy is exactly 0 and
  // the plain comparison catches it. Dividing by it would give no usable correlation.
  if (dx != 0 && dy != 0) {
    const double r = cov / dx / dy;
    row.Correlation = NaivePadded(r, 4, 8);
    row.Percent = NaivePadded(r * r * 100, 3, 6);
  } else {
    row.Correlation = "  --.---";
    row.Percent = "--.---";
  }
  // The cast cuts toward zero, so -34.6 becomes -34. A product just off a whole number can
  // therefore end up one pixel away from the exact result.
  row.StartPixel = static_cast<int>(a * 270);
  row.EndPixel = static_cast<int>(e * 270);
  return row;
}

// A text of the exact computation against the naive one: equal, or the naive one
// shows a minus sign on a value that rounds to zero.
bool SameOrSignedZero(const std::string& exact, const std::string& naive) {
  if (exact == naive) return true;
  std::string unsigned_naive = naive;
  const auto minus = unsigned_naive.find('-');
  if (minus == std::string::npos) return false;
  unsigned_naive.erase(minus, 1);
  // The blank in front restores the width: " -0.0000" becomes "  0.0000". The return below also
  // demands that no digit from 1 to 9 is left, so a wrong sign on a real value still fails.
  unsigned_naive.insert(0, " ");
  return unsigned_naive == exact && exact.find_first_of("123456789") == std::string::npos;
}

// Tallies for the test report. They include the differences that the comparison tolerates.
struct Differences {
  int Texts = 0;
  int Pixels = 0;
};

Differences CompareWithNaive(std::span<const DrawRow> rows) {
  Differences d;
  for (int number = 1; number <= 35; ++number) {
    const RegressionChart chart = AnalyzeRegression(rows, number);
    for (int s = 1; s <= 5; ++s) {
      const SpanRegression& r = chart.Spans[static_cast<std::size_t>(s)];
      const NaiveRow naive = Naive(chart.Hit, r.FirstRow);
      SCOPED_TRACE(testing::Message() << "number " << number << " span " << s);
      EXPECT_TRUE(SameOrSignedZero(r.FactorText, naive.Factor))
          << r.FactorText << " / " << naive.Factor;
      EXPECT_TRUE(SameOrSignedZero(r.CorrelationText, naive.Correlation))
          << r.CorrelationText << " / " << naive.Correlation;
      // Strips the brace in front and the percent sign and brace behind: "{23.077%}" becomes
      // "23.077", the six characters that Naive() produces.
      const std::string percent = r.HasCorrelation ? r.PercentText.substr(1, 6) : "--.---";
      EXPECT_TRUE(SameOrSignedZero(percent, naive.Percent)) << percent << " / " << naive.Percent;
      EXPECT_LE(std::abs(r.StartPixel - naive.StartPixel), 1);
      EXPECT_LE(std::abs(r.EndPixel - naive.EndPixel), 1);
      // Each comparison adds 0 or 1, so one span contributes at most 3 texts and 2 pixels.
      d.Texts += (r.FactorText != naive.Factor) + (r.CorrelationText != naive.Correlation) +
                 (percent != naive.Percent);
      d.Pixels += (r.StartPixel != naive.StartPixel) + (r.EndPixel != naive.EndPixel);
    }
  }
  return d;
}

}  // namespace

// The exact sums change only what floating point gets wrong: a sign on a zero and a
// line end that falls on a whole pixel.
TEST(RegressionExactness, DiffersFromFloatingPointOnlyBySignsOfZeroAndOnePixel) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // The returned tallies are not needed here; the expectations inside the call decide the test.
    CompareWithNaive(TwisterRows(seed, RecentSpan));
  }
}

TEST(RegressionExactness, SymmetricHitsPrintUnsignedZeros) {
  // Hits mirrored around the span's middle make Sxy exactly 0; summed in doubles it
  // comes out as a residue of either sign.
  const std::vector<DrawRow> rows = RowsWithHits(5, {157, 160, 170, 195, 205, 208});
  const RegressionChart chart = AnalyzeRegression(rows, 5);
  const SpanRegression& r = chart.Spans[3];
  // Twice Sxy is 2 * position sum - hits * (n + 1), a whole number even where the mean position is
  // a half. The positions 1, 4, 14, 39, 49 and 52 add up to 159, so 318 - 6 * 53 = 0.
  EXPECT_EQ(r.TwiceSxy, 0);
  EXPECT_EQ(r.CorrelationText, "  0.0000");
  EXPECT_EQ(r.FactorText, "   0.00");
  EXPECT_EQ(r.PercentText, "{ 0.000%}");
}

TEST(DeliveredExamples, RegressionAgreesWithFloatingPointExceptSignsOfZero) {
  LoadDeliveredHistory(Live().Draws);
  const Differences d = CompareWithNaive(LatestRows());
  // Only recorded, since the number of tolerated differences depends on the delivered draws.
  RecordProperty("texts", d.Texts);
  RecordProperty("pixels", d.Pixels);
}

TEST(DeliveredExamples, RegressionNumber1Over208Draws) {
  LoadDeliveredHistory(Live().Draws);
  const RegressionChart chart = AnalyzeRegression(LatestRows(), 1);
  const SpanRegression& r = chart.Spans[1];
  EXPECT_EQ(r.Hits, 29);
  EXPECT_EQ(r.FactorText, "  -0.13");
  EXPECT_EQ(r.CorrelationText, " -0.0230");
  EXPECT_EQ(r.PercentText, "{ 0.053%}");
  EXPECT_EQ(r.FrequencyText, "13.94%");
  // The line starts 8 pixels above its end, so it falls to the right, in keeping with the negative
  // factor.
  EXPECT_EQ(r.LineStart, (Point{9, 289}));
  EXPECT_EQ(r.LineEnd, (Point{629, 297}));
}

TEST(DeliveredExamples, RegressionNumber9Over12Draws) {
  LoadDeliveredHistory(Live().Draws);
  const RegressionChart chart = AnalyzeRegression(LatestRows(), 9);
  const SpanRegression& r = chart.Spans[5];
  // Without a hit in the span there is no spread to correlate, so the dashes appear while factor
  // and frequency still print as zeros.
  EXPECT_EQ(r.Hits, 0);
  EXPECT_EQ(r.CorrelationText, "  --.---");
  EXPECT_EQ(r.PercentText, "{--.---%}");
  EXPECT_EQ(r.FactorText, "   0.00");
  EXPECT_EQ(r.FrequencyText, " 0.00%");
  EXPECT_EQ(r.LineStart, (Point{597, 161}));
  EXPECT_EQ(r.LineEnd, (Point{629, 161}));
}

TEST(RegressionExactness, MirroredHitsShowNoSignWhereFloatingPointShowsOne) {
  // Rows 1 and 208 and rows 2 and 207 both add up to 209, so the pairs cancel around the middle of
  // the full span.
  const std::vector<DrawRow> rows = RowsWithHits(7, {1, 2, 207, 208});
  const RegressionChart chart = AnalyzeRegression(rows, 7);
  const SpanRegression& r = chart.Spans[1];
  // Establishes first that the double version really shows the stray sign; without it the
  // expectations below would prove no difference between the two.
  ASSERT_EQ(Naive(chart.Hit, 1).Correlation, " -0.0000");
  EXPECT_EQ(r.CorrelationText, "  0.0000");
  EXPECT_EQ(r.FactorText, "   0.00");
  EXPECT_EQ(r.PercentText, "{ 0.000%}");
}
