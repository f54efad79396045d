#include "report/report_tables.h"

#include <cstdio>

#include "stats/backtest.h"
#include "stats/count_chance.h"
#include "stats/gap_chance.h"
#include "stats/pair_chance.h"

namespace {

// Joins the fields of one row with commas and ends it.
template <typename... Fields>
void Row(std::string& out, const Fields&... fields) {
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
  char text[40];
  std::snprintf(text, sizeof text, "%#.10g", value);
  return text;
}

std::string ChanceCsv(std::span<const DrawRow> history) {
  std::string out = "span,draws,number,count,expected,low,high,outside\n";
  for (int span = 1; span <= ChanceSpans; ++span) {
    const SpanChance c = AnalyzeChance(SpanRows(history, span));
    for (int n = 1; n <= Fair::Numbers; ++n)
      Row(out, Int(span), Int(c.Draws), Int(n), Int(c.Count[static_cast<std::size_t>(n)]),
          CsvFloat(c.Expected), Int(c.Band.Low), Int(c.Band.High), Int(c.IsOutside(n) ? 1 : 0));
  }
  return out;
}

std::string SummaryCsv(std::span<const DrawRow> history) {
  std::string out =
      "span,draws,chi2,chi2_corrected,df,p,outside,expected_outside,spread,p_spread\n";
  for (int span = 1; span <= ChanceSpans; ++span) {
    const SpanChance c = AnalyzeChance(SpanRows(history, span));
    Row(out, Int(span), Int(c.Draws), CsvFloat(c.Chi2), CsvFloat(c.Chi2Corrected), Int(c.Df),
        CsvFloat(c.P), Int(c.Outside), CsvFloat(c.ExpectedOutside), Int(c.Spread),
        CsvFloat(c.PSpread));
  }
  return out;
}

std::string PairsCsv(std::span<const DrawRow> history) {
  std::string out = "span,number,with,count,trials,expected,low,high\n";
  for (int span = 1; span <= ChanceSpans; ++span) {
    const auto rows = SpanRows(history, span);
    for (int n = 1; n <= Fair::Numbers; ++n) {
      const PairChance c = AnalyzePairs(rows, n);
      for (int with = 1; with <= Fair::Numbers; ++with) {
        if (with == n) continue;
        Row(out, Int(span), Int(n), Int(with), Int(c.Count[static_cast<std::size_t>(with)]),
            Int(c.Trials), CsvFloat(c.Expected), Int(c.Band.Low), Int(c.Band.High));
      }
    }
  }
  return out;
}

std::string GapsCsv(std::span<const DrawRow> history) {
  std::string out = "number,gap,p_at_least\n";
  const GapChance g = AnalyzeGaps(history);
  for (int n = 1; n <= Fair::Numbers; ++n)
    Row(out, Int(n), Int(g.Gap[static_cast<std::size_t>(n)]),
        CsvFloat(g.AtLeast[static_cast<std::size_t>(n)]));
  return out;
}

std::string BacktestCsv(std::span<const DrawRow> history) {
  std::string out = "rule,draws,mean,expected,sd,z,p,p_holm\n";
  const Backtest b = RunBacktest(history);
  for (std::size_t r = 0; r < RuleCount; ++r) {
    const RuleResult& x = b.Results[r];
    Row(out, std::string(Rules[r].Name), Int(x.Draws), CsvFloat(x.Mean), CsvFloat(x.Expected),
        CsvFloat(x.Sd), CsvFloat(x.Z), CsvFloat(x.P), CsvFloat(x.PHolm));
  }
  return out;
}
