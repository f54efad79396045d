/*
 * Turns the figures already computed for the report into CSV text, one function per table. Each
 * function starts from its header line and appends rows through Row, which only joins ready-made
 * strings, so numbers are formatted first by Int or CsvFloat. The order of the arguments to Row is
 * therefore the column order and must match the header. Nearly all values are read from the
 * figures, but the ratio interval in ChanceCsv and p_largest in GapsCsv are worked out here.
 */
#include "report/report_tables.h"

#include "base/number_text.h"
#include "stats/span_power.h"

namespace {

// Joins the fields of one row with commas and ends it.
template <typename... Fields>
void Row(std::string& out, const Fields&... fields) {
  // The comma goes before each field but the first, so no row ends in one, and the fold below adds
  // the fields from left to right. Nothing is quoted, so a field must not hold a comma, a quote or
  // a line break.
  bool first = true;
  const auto add = [&](const std::string& f) {
    if (!first) out += ',';
    out += f;
    first = false;
  };
  (add(fields), ...);
  out += '\n';
}

std::string Int(long long v) {
  return std::to_string(v);
}

}  // namespace

std::string CsvFloat(double value) {
  return FormatSignificantKeepingZeros(value, 10);
}

std::string ChanceCsv(const ReportFigures& f) {
  std::string out = "span,draws,number,count,expected,low,high,outside,ratio_low,ratio_high\n";
  for (int span = 1; span <= ChanceSpans; ++span) {
    // Spans are stored from index 0, while Count is indexed by the number itself: span 1 is
    // Spans[0], but number 35 is Count[35].
    const SpanChance& c = f.Spans[static_cast<std::size_t>(span - 1)];
    for (int n = 1; n <= Fair::Numbers; ++n) {
      const int count = c.Count[static_cast<std::size_t>(n)];
      const ChanceRatioInterval r = ClopperPearsonRatio(count, c.Draws);
      Row(out, Int(span), Int(c.Draws), Int(n), Int(count), CsvFloat(c.Expected), Int(c.Band.Low),
          Int(c.Band.High), Int(c.IsOutside(n) ? 1 : 0), CsvFloat(r.Low), CsvFloat(r.High));
    }
  }
  return out;
}

std::string SummaryCsv(const ReportFigures& f) {
  std::string out =
      "span,draws,chi2,chi2_corrected,df,p,outside,expected_outside,spread,p_spread,"
      "min_detectable_ratio,p_any_span,pairs_chi2,p_pairs\n";
  for (std::size_t i = 0; i < ChanceSpans; ++i) {
    const SpanChance& c = f.Spans[i];
    // PAnySpan belongs to the whole family of spans, so the same value repeats on each row; the
    // other fields are the span's own.
    Row(out, Int(static_cast<long long>(i) + 1), Int(c.Draws), CsvFloat(c.Chi2),
        CsvFloat(c.Chi2Corrected), Int(c.Df), CsvFloat(c.P), Int(c.Outside),
        CsvFloat(c.ExpectedOutside), Int(c.Spread), CsvFloat(c.PSpread),
        CsvFloat(f.MinDetectable[i]), CsvFloat(f.Family.PAnySpan), CsvFloat(f.Pairs[i].Chi2),
        CsvFloat(f.PPairs[i]));
  }
  return out;
}

std::string PairsCsv(const ReportFigures& f) {
  std::string out = "span,number,with,count,expected,p,p_holm\n";
  for (std::size_t i = 0; i < ChanceSpans; ++i) {
    const SpanPairs& s = f.Pairs[i];
    // The span and the expected count are the same for each of its pairs, so they are formatted
    // once, outside the inner loop.
    const std::string span = Int(static_cast<long long>(i) + 1);
    const std::string expected = CsvFloat(s.Expected);
    for (const PairCell& c : s.Pairs)
      Row(out, span, Int(c.Number), Int(c.With), Int(c.Count), expected, CsvFloat(c.P),
          CsvFloat(c.PHolm));
  }
  return out;
}

std::string GapsCsv(const ReportFigures& f) {
  std::string out = "number,gap,p_at_least,p_largest\n";
  for (std::size_t n = 1; n <= Fair::Numbers; ++n)
    Row(out, Int(static_cast<long long>(n)), Int(f.Gaps.Gap[n]), CsvFloat(f.Gaps.AtLeast[n]),
        CsvFloat(LargestGapAtLeast(f.Gaps.Gap[n])));
  return out;
}

std::string BacktestCsv(const ReportFigures& f) {
  std::string out = "rule,draws,mean,expected,sd,z,p,p_holm,band,inside\n";
  for (std::size_t r = 0; r < RuleCount; ++r) {
    const RuleResult& x = f.Rules.Results[r];
    // Rules and Results are parallel: index r must mean the same rule in both, or a name lands
    // beside another rule's figures.
    Row(out, std::string(Rules[r].Name), Int(x.Draws), CsvFloat(x.Mean), CsvFloat(x.Expected),
        CsvFloat(x.Sd), CsvFloat(x.Z), CsvFloat(x.P), CsvFloat(x.PHolm), CsvFloat(x.Band),
        Int(x.Inside ? 1 : 0));
  }
  return out;
}

std::string DrawTestsCsv(const ReportFigures& f) {
  std::string out = "test,draws,observed,expected,variance,z,p,p_holm\n";
  for (std::size_t r = 0; r < DrawTestCount; ++r) {
    const DrawTestRow& x = f.Checks.Rows[r];
    Row(out, std::string(DrawTestNames[r]), Int(x.Draws), CsvFloat(x.Observed),
        CsvFloat(x.Expected), CsvFloat(x.Variance), CsvFloat(x.Z), CsvFloat(x.P),
        CsvFloat(x.PHolm));
  }
  return out;
}

std::string ChangePointCsv(const ReportFigures& f) {
  std::string out = "number,statistic,p\n";
  for (std::size_t n = 1; n <= Fair::Numbers; ++n)
    Row(out, Int(static_cast<long long>(n)), CsvFloat(f.Checks.Change[n].K),
        CsvFloat(f.Checks.ChangeP[n]));
  return out;
}
