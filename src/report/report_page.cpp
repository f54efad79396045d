#include "report/report_page.h"

#include "chance/chance_texts.h"
#include "stats/backtest.h"
#include "stats/count_chance.h"
#include "stats/gap_chance.h"
#include "stats/pair_chance.h"

namespace {

constexpr const char* Style =
    "body{font-family:sans-serif;margin:2em;max-width:1400px;color:#222}"
    "table{border-collapse:collapse;margin:0.5em 0 1.5em}"
    "th,td{border:1px solid #999;padding:2px 8px;text-align:right}"
    "th{background:#ddd}td.out{background:#f4b6b6;font-weight:bold}"
    "figure{display:inline-block;margin:0 1em 1em 0}figcaption{text-align:center}"
    "img{border:1px solid #666}";

std::string Cell(const std::string& text, bool marked = false) {
  return std::string(marked ? "<td class=\"out\">" : "<td>") + HtmlEscape(text) + "</td>";
}

std::string Header(std::initializer_list<const char*> names) {
  std::string row = "<tr>";
  for (const char* n : names) row += "<th>" + HtmlEscape(n) + "</th>";
  return row + "</tr>\n";
}

std::string Percent(double share) {
  return FormatFixed(100 * share, 1) + " %";
}

std::string HowToRead() {
  return "<h2>How to read this</h2>\n"
         "<p>In a fair game every draw takes 5 of the 35 numbers, every set of five equally "
         "likely. A number is then drawn in 1 of 7 draws on average, but its count over a "
         "span wanders around n/7: over 208 draws anything from 20 to 40 is within the "
         "95&nbsp;% band. Even a fair game puts one or two of the 35 numbers outside that "
         "band, so a single hot or cold number says little. The uniformity test and the "
         "spread ask about all 35 counts at once: a p value (or a share of fair games) "
         "above 0.05 means the counts are as even as chance makes them.</p>\n"
         "<p>A gap is the run of draws since a number was last drawn. Long gaps happen: "
         "the chance of a gap of at least g draws is (6/7)<sup>g</sup>. A gap does not "
         "make a number due: in the next draw every number has the same 1 in 7 chance.</p>\n"
         "<p>The backtest lets twelve rules pick five numbers for each draw from the draws "
         "before it only, and counts the matches. Random picks match 5/7 = 0.7143 numbers "
         "a draw on average. One rule out of twelve easily looks \"significant\" (p below "
         "0.05) by chance alone; Holm's adjustment allows for the number of rules tried, "
         "and only an adjusted p below 0.05 would show a rule that beats chance.</p>\n";
}

std::string SummaryTable(std::span<const DrawRow> history) {
  std::string t = "<h2>Counts of each span against a fair game</h2>\n<table>\n";
  t += Header({"span", "draws", "X2", "X2 x 17/15", "df", "p", "outside the band",
               "expected outside", "spread", "share of fair games as wide"});
  for (int span = 1; span <= ChanceSpans; ++span) {
    const SpanChance c = AnalyzeChance(SpanRows(history, span));
    t += "<tr>" + Cell(ChanceHeading(span, c.Draws)) + Cell(std::to_string(c.Draws)) +
         Cell(FormatFixed(c.Chi2, 2)) + Cell(FormatFixed(c.Chi2Corrected, 2)) +
         Cell(std::to_string(c.Df)) + Cell(FormatFixed(c.P, 3), c.P < 0.05) +
         Cell(std::to_string(c.Outside) + " of 35") + Cell(FormatFixed(c.ExpectedOutside, 3)) +
         Cell(std::to_string(c.Spread)) + Cell(Percent(c.PSpread), c.PSpread < 0.05) + "</tr>\n";
  }
  return t +
         "</table>\n<p>Six spans are looked at here: one p value below 0.05 among "
         "them comes easily by chance, as with the twelve rules below.</p>\n";
}

std::string CountsTable(std::span<const DrawRow> history) {
  SpanChance spans[ChanceSpans + 1];
  for (int span = 1; span <= ChanceSpans; ++span)
    spans[span] = AnalyzeChance(SpanRows(history, span));
  std::string t =
      "<h2>Each number's count</h2>\n<p>Counts outside the 95&nbsp;% band are marked.</p>\n"
      "<table>\n<tr><th>number</th>";
  for (int span = 1; span <= ChanceSpans; ++span) {
    t += "<th>" + std::to_string(spans[span].Draws) + " draws<br>band " +
         std::to_string(spans[span].Band.Low) + " to " + std::to_string(spans[span].Band.High) +
         "<br>expected " + FormatFixed(spans[span].Expected, 2) + "</th>";
  }
  t += "</tr>\n";
  for (int n = 1; n <= Fair::Numbers; ++n) {
    t += "<tr>" + Cell(std::to_string(n));
    for (int span = 1; span <= ChanceSpans; ++span)
      t += Cell(std::to_string(spans[span].Count[static_cast<std::size_t>(n)]),
                spans[span].IsOutside(n));
    t += "</tr>\n";
  }
  return t + "</table>\n";
}

std::string PairsTable(std::span<const DrawRow> history) {
  std::string t =
      "<h2>Pairs</h2>\n<p>For each chosen number, how often each other number shared a draw "
      "with it, against Binomial(m, 4/34) with m the draws holding the chosen number "
      "(all 1190 ordered pairs in pairs.csv).</p>\n<table>\n";
  t += Header({"span", "pairs outside their band", "expected outside by chance"});
  for (int span = 1; span <= ChanceSpans; ++span) {
    const auto rows = SpanRows(history, span);
    int outside = 0;
    double expected = 0;
    for (int n = 1; n <= Fair::Numbers; ++n) {
      const PairChance c = AnalyzePairs(rows, n);
      for (int with = 1; with <= Fair::Numbers; ++with) {
        if (with == n) continue;
        outside += c.IsOutside(with) ? 1 : 0;
        expected += c.Band.Below + c.Band.Above;
      }
    }
    t += "<tr>" + Cell(ChanceHeading(span, static_cast<int>(rows.size()))) +
         Cell(std::to_string(outside) + " of 1190") + Cell(FormatFixed(expected, 1)) + "</tr>\n";
  }
  return t + "</table>\n";
}

std::string GapsTable(std::span<const DrawRow> history) {
  const GapChance g = AnalyzeGaps(history);
  std::string t = "<h2>Gaps</h2>\n<table>\n";
  t += Header({"number", "draws since last drawn", "chance of a gap at least as long"});
  for (int n = 1; n <= Fair::Numbers; ++n) {
    const auto i = static_cast<std::size_t>(n);
    t += "<tr>" + Cell(std::to_string(n)) + Cell(std::to_string(g.Gap[i])) +
         Cell(FormatFixed(g.AtLeast[i], 4)) + "</tr>\n";
  }
  return t +
         "</table>\n<p>Every number has a 1 in 7 chance in the next draw, whatever its "
         "gap.</p>\n";
}

std::string BacktestTable(std::span<const DrawRow> history) {
  const Backtest b = RunBacktest(history);
  std::string t = "<h2>Backtest of rules</h2>\n<table>\n";
  t += Header({"rule", "what it picks", "draws tested", "mean matches", "random picks", "sd", "z",
               "p", "p after Holm"});
  for (std::size_t r = 0; r < RuleCount; ++r) {
    const RuleResult& x = b.Results[r];
    t += "<tr>" + Cell(std::string(Rules[r].Name)) + Cell(std::string(Rules[r].Plain)) +
         Cell(std::to_string(x.Draws)) + Cell(FormatFixed(x.Mean, 4)) +
         Cell(FormatFixed(x.Expected, 4)) + Cell(FormatFixed(x.Sd, 4)) + Cell(FormatFixed(x.Z, 2)) +
         Cell(FormatFixed(x.P, 3), x.P < 0.05) + Cell(FormatFixed(x.PHolm, 3), x.PHolm < 0.05) +
         "</tr>\n";
  }
  return t + "</table>\n<p>" + HtmlEscape(BacktestTexts(b, 0).Verdict) + "</p>\n";
}

}  // namespace

std::string HtmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string ReportPage(std::span<const DrawRow> history, std::span<const ReportPicture> pictures) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Veltora 'Pentivo' Lottery Analyzer: is it chance?</title>\n<style>";
  page += Style;
  page += "</style>\n</head>\n<body>\n<h1>Veltora 'Pentivo' Lottery Analyzer: is it chance?</h1>\n";
  page += "<p>From " + std::to_string(history.size()) +
          " draws since October 4, 1991. The tables are also in chance.csv, summary.csv, "
          "pairs.csv, gaps.csv and backtest.csv beside this page.</p>\n";
  page += HowToRead();
  page += SummaryTable(history);
  page += CountsTable(history);
  page += PairsTable(history);
  page += GapsTable(history);
  page += BacktestTable(history);
  page += "<h2>Screens</h2>\n";
  for (const ReportPicture& p : pictures) {
    page += "<figure><img src=\"" + HtmlEscape(p.File) + "\" width=\"640\" height=\"440\" alt=\"" +
            HtmlEscape(p.Title) + "\"><figcaption>" + HtmlEscape(p.Title) +
            "</figcaption></figure>\n";
  }
  page += "</body>\n</html>\n";
  return page;
}
