/*
 * Builds the report's HTML page as one string from figures computed beforehand. ReportPage joins
 * the sections in reading order, and each section function turns its part of ReportFigures into a
 * heading, text and mostly a table. Plain text passes through HtmlEscape on its way in, while
 * finished markup is appended as it stands. One limit, 0.05 on family-adjusted figures, decides
 * both what the tables mark and what the bottom line says, so the two have to change together.
 */
#include "report/report_page.h"

#include <vector>

#include "base/number_text.h"
#include "chance/chance_texts.h"
#include "chance/draw_test_texts.h"
#include "stats/span_power.h"

namespace {

// The classes td.out and b.flag carry the marking: Cell writes the first and SummaryTable the
// second, so renaming one here silently drops its color.
constexpr const char* Style =
    "body{font-family:sans-serif;margin:2em;max-width:1400px;color:#222}"
    "table{border-collapse:collapse;margin:0.5em 0 1.5em}"
    "th,td{border:1px solid #999;padding:2px 8px;text-align:right}"
    "th{background:#ddd}td.out,b.flag{background:#f4b6b6;font-weight:bold}"
    "figure{display:inline-block;margin:0 1em 1em 0}figcaption{text-align:center}"
    "img{border:1px solid #666}";

// Takes plain text and escapes it, so markup passed in would show up as literal tags. Cells that
// need tags inside have to be built by hand.
std::string Cell(const std::string& text, bool marked = false) {
  return std::string(marked ? "<td class=\"out\">" : "<td>") + HtmlEscape(text) + "</td>";
}

// Escapes the names like Cell does, which is why CountsTable, with line breaks in its headings,
// writes its own header row.
std::string Header(std::initializer_list<const char*> names) {
  std::string row = "<tr>";
  for (const char* n : names) row += "<th>" + HtmlEscape(n) + "</th>";
  return row + "</tr>\n";
}

std::string Percent(double share) {
  return FormatPercent(share, 1) + " %";
}

std::string PValue(double p) {
  return FormatPValue(p);
}

// A family-adjusted figure: marked when below 0.05, the only figures the page marks.
std::string FamilyCell(double p) {
  // The raw p is compared, not its printed text: 0.0499 is marked, exactly 0.05 is not.
  return Cell(PValue(p), p < 0.05);
}

std::string Times(int count) {
  return count == 1 ? std::string("once") : std::to_string(count) + " times";
}

// Spans are stored from index 0 while their codes start at 1, hence the + 1.
std::string SpanName(const ReportFigures& f, std::size_t i) {
  return ChanceHeading(static_cast<int>(i) + 1, f.Spans[i].Draws);
}

// First decides whether any family has a figure below 0.05, which picks the opening words, then
// gives one clause per family whether or not it stands out. A new family needs both a term in
// `any` and a clause, or the opening could contradict what follows it.
std::string BottomLine(const ReportFigures& f) {
  std::string t = "<h2>The bottom line</h2>\n<p>";
  const bool spans = f.Family.PAnySpan < 0.05;
  // Negative when no rule stands out; otherwise the index of the rule whose verdict is quoted
  // below.
  const int rule = StrongestHolmSignificant(f.Rules);
  int pairs = 0;
  // Counts over all the spans, so a pair that stands out in two of them adds 2.
  for (const SpanPairs& s : f.Pairs)
    for (const PairCell& c : s.Pairs) pairs += c.PHolm < 0.05 ? 1 : 0;
  // Kept apart from the pair count: a span's pairs can be uneven as a whole with no single pair
  // standing out, and the other way round.
  bool pairFamily = false;
  for (double p : f.PPairs) pairFamily = pairFamily || p < 0.05;
  int tests = 0;
  for (const DrawTestRow& r : f.Checks.Rows) tests += r.PHolm < 0.05 ? 1 : 0;
  const bool gaps = f.Gaps.LargestAtLeast < 0.05;
  const bool any = spans || rule >= 0 || pairs > 0 || pairFamily || tests > 0 || gaps;
  t += any ? "Taken as families, some figures are rarer than a fair game makes them: "
           : "Taken as families, nothing in these draws is more than a fair game makes: ";
  std::vector<std::string> parts;
  std::string spanText = SpanFamilyText(f.Family, f.Draws);
  // Overwrites the first character whatever it is, so SpanFamilyText must return text that is not
  // empty and begins with "S".
  spanText[0] = 's';  // inside the sentence
  parts.push_back(HtmlEscape(spanText));
  parts.push_back("the longest gap, " + std::to_string(f.Gaps.Longest) + " draws of number " +
                  std::to_string(f.Gaps.LongestNumber) + ", comes in " +
                  FormatWholePercent(f.Gaps.LargestAtLeast) + " of fair games");
  // "Twelve" here and "nine" below are typed words, not taken from RuleCount or DrawTestCount; a
  // change to either count has to be made in the texts too.
  parts.push_back(rule < 0 ? std::string("no rule beats random picks once twelve are allowed for")
                           : HtmlEscape(BacktestTexts(f.Rules, rule).Verdict));
  parts.push_back(pairs == 0   ? std::string("no pair stands out after Holm")
                  : pairs == 1 ? std::string("1 pair stands out after Holm")
                               : std::to_string(pairs) + " pairs stand out after Holm");
  if (pairFamily) parts.push_back("the pairs' statistic of some span is rare (p_pairs below 0.05)");
  parts.push_back(tests == 0 ? std::string("none of the nine draw tests stands out after Holm")
                  : tests == 1
                      ? std::string("1 of the nine draw tests stands out after Holm")
                      : std::to_string(tests) + " of the nine draw tests stand out after Holm");
  // The clauses become one sentence: no separator before the first, "; " before each later one,
  // and the full stop after the loop.
  for (std::size_t i = 0; i < parts.size(); ++i) t += (i == 0 ? "" : "; ") + parts[i];
  t += ".</p>\n<p>What the draws could still hide: a number drawn more or less often than "
       "its fair 1 in 7 is caught by a span's band only when it is far off. Four times in "
       "five a number needs ";
  // Joins the spans as a spoken list: three of them would read "a, b and c". The last-span test
  // looks at i + 1 because i starts at 0.
  for (std::size_t i = 0; i < ChanceSpans; ++i) {
    t += (i == 0                 ? ""
          : i + 1 == ChanceSpans ? " and "
                                 : ", ") +
         FormatFixed(f.MinDetectable[i], 2) + " times its chance over " +
         std::to_string(f.Spans[i].Draws) + " draws";
  }
  return t +
         ". chance.csv gives each number's 95&nbsp;% interval as ratio_low to ratio_high.</p>\n";
}

std::string HowToRead() {
  return "<h2>How to read this</h2>\n"
         "<p>In a fair game every draw takes 5 of the 35 numbers, every set of five equally "
         "likely. A number is then drawn in 1 of 7 draws on average, but its count over a "
         "span wanders around n/7: over 208 draws anything from 20 to 40 is within the "
         "95&nbsp;% band. A fair game puts no number outside that band in about a quarter "
         "of histories, one in about a third, two in about a quarter and three or more in "
         "the rest, so a single hot or cold number says little.</p>\n"
         "<p>Many figures looked at together make a family: one p value below 0.05 among "
         "six spans, 35 gaps, 595 pairs or twelve rules comes easily by chance. This page "
         "marks only the figures that allow for their family: Holm's adjusted p, the "
         "share of fair histories whose smallest p is as small, the chance of the longest "
         "of 35 gaps, and the pairs' statistic; the others are shown unmarked.</p>\n"
         "<p>A gap does not make a number due: in the next draw every number has the same "
         "1 in 7 chance.</p>\n";
}

// One row per span, none of them marked, since these p values do not allow for there being several
// spans; only p_any_span below the table can be flagged. The factor 17/15 in the heading corrects
// for a draw holding five different numbers: the plain statistic then averages 35 x 6/7 = 30
// instead of its 34 degrees of freedom, and 34/30 = 17/15.
std::string SummaryTable(const ReportFigures& f) {
  std::string t = "<h2>Counts of each span against a fair game</h2>\n<table>\n";
  t += Header({"span", "draws", "X2", "X2 x 17/15", "df", "p", "outside the band",
               "expected outside", "spread", "share of fair games as wide",
               "ratio caught 4 times in 5"});
  for (std::size_t i = 0; i < ChanceSpans; ++i) {
    const SpanChance& c = f.Spans[i];
    t += "<tr>" + Cell(SpanName(f, i)) + Cell(std::to_string(c.Draws)) +
         Cell(FormatFixed(c.Chi2, 2)) + Cell(FormatFixed(c.Chi2Corrected, 2)) +
         Cell(std::to_string(c.Df)) + Cell(PValue(c.P)) +
         Cell(std::to_string(c.Outside) + " of 35") + Cell(FormatFixed(c.ExpectedOutside, 3)) +
         Cell(std::to_string(c.Spread)) + Cell(Percent(c.PSpread)) +
         Cell(FormatFixed(f.MinDetectable[i], 2)) + "</tr>\n";
  }
  t += "</table>\n<p>The six spans as a family: " + HtmlEscape(SpanFamilyText(f.Family, f.Draws)) +
       " (p_any_span ";
  // Written by hand because it stands in running text, not in a cell; the limit must stay the same
  // as in FamilyCell. The 20,000 is typed in, so it has to follow FamilyHistories.
  t += std::string(f.Family.PAnySpan < 0.05 ? "<b class=\"flag\">" : "<b>") +
       PValue(f.Family.PAnySpan) + "</b>, from 20,000 simulated fair histories).</p>\n";
  return t;
}

// A row per number and a column per span. A count beyond its band gets the word "(outside)" but no
// color, because with 35 numbers some are expected there in a fair game.
std::string CountsTable(const ReportFigures& f) {
  std::string t =
      "<h2>Each number's count</h2>\n<p>Each count with its exact 95&nbsp;% interval of the "
      "number's chance, as a ratio to the fair 1 in 7.</p>\n<table>\n<tr><th>number</th>";
  for (const SpanChance& c : f.Spans) {
    t += "<th>" + std::to_string(c.Draws) + " draws<br>band " + std::to_string(c.Band.Low) +
         " to " + std::to_string(c.Band.High) + "<br>expected " + FormatFixed(c.Expected, 2) +
         "</th>";
  }
  t += "</tr>\n";
  for (int n = 1; n <= Fair::Numbers; ++n) {
    t += "<tr>" + Cell(std::to_string(n));
    for (const SpanChance& c : f.Spans) {
      // Count is indexed by the number itself, 1 to 35, not from 0.
      const int count = c.Count[static_cast<std::size_t>(n)];
      // The interval depends on both the count and the span's length, so equal counts in two spans
      // give different ratios.
      const ChanceRatioInterval r = ClopperPearsonRatio(count, c.Draws);
      t += Cell(std::to_string(count) + (c.IsOutside(n) ? " (outside)" : "") + " [" +
                FormatFixed(r.Low, 2) + " to " + FormatFixed(r.High, 2) + "]");
    }
    t += "</tr>\n";
  }
  return t + "</table>\n";
}

// Lists only the pairs below 0.05 after Holm, since 595 rows per span would bury them. The chance
// 2/119 in the text is 5 x 4 / (35 x 34) = 20/1190: both numbers have to be among the five drawn.
std::string PairsTable(const ReportFigures& f) {
  std::string t =
      "<h2>Pairs</h2>\n<p>Each of the 595 pairs of numbers, counted once: in a fair game "
      "a pair is in a draw with chance 2/119. Holm's adjustment runs over the 595 pairs of "
      "a span, and the pairs' statistic sums (count - expected)<sup>2</sup>/expected over "
      "them, against 20,000 simulated fair histories (all pairs in pairs.csv).</p>\n"
      "<table>\n";
  t += Header({"span", "pairs' statistic", "p_pairs", "pairs with p after Holm below 0.05"});
  for (std::size_t i = 0; i < ChanceSpans; ++i) {
    std::string flagged;
    for (const PairCell& c : f.Pairs[i].Pairs) {
      if (c.PHolm >= 0.05) continue;
      flagged += (flagged.empty() ? "" : ", ") + std::to_string(c.Number) + " with " +
                 std::to_string(c.With) + " (" + Times(c.Count) + ", p after Holm " +
                 PValue(c.PHolm) + ")";
    }
    // An empty list prints "none" unmarked, and a list with at least one pair marks its whole
    // cell. The statistic's own p, one per span, is marked separately.
    t += "<tr>" + Cell(SpanName(f, i)) + Cell(FormatFixed(f.Pairs[i].Chi2, 1)) +
         FamilyCell(f.PPairs[i]) + Cell(flagged.empty() ? "none" : flagged, !flagged.empty()) +
         "</tr>\n";
  }
  return t + "</table>\n";
}

// Shows two chances for each gap. The first is for that number alone and stays plain however
// small; the second asks whether the longest of all 35 gaps would reach that length, and only it
// can be marked.
std::string GapsTable(const ReportFigures& f) {
  const GapChance& g = f.Gaps;
  std::string t = "<h2>Gaps</h2>\n<p>" + HtmlEscape(LongestGapLead(g)) + " " +
                  HtmlEscape(LongestGapText(g)) + "</p>\n<table>\n";
  t += Header({"number", "draws since last drawn", "chance of a gap at least as long",
               "chance the longest of 35 is at least as long"});
  // Gap and AtLeast are indexed by the number itself, as the counts are.
  for (int n = 1; n <= Fair::Numbers; ++n) {
    const auto i = static_cast<std::size_t>(n);
    t += "<tr>" + Cell(std::to_string(n)) + Cell(std::to_string(g.Gap[i])) +
         Cell(FormatFixed(g.AtLeast[i], 4)) + FamilyCell(LargestGapAtLeast(g.Gap[i])) + "</tr>\n";
  }
  return t +
         "</table>\n<p>Every number has a 1 in 7 chance in the next draw, whatever its "
         "gap.</p>\n";
}

std::string BacktestTable(const ReportFigures& f) {
  const Backtest& b = f.Rules;
  std::string t = "<h2>Backtest of rules</h2>\n<table>\n";
  t += Header({"rule", "what it picks", "draws tested", "mean matches", "random picks", "sd", "z",
               "exact p", "p after Holm", "whole-curve band", "curve inside"});
  // Rules and Results are read with the same index, so both must list the rules in the same order.
  for (std::size_t r = 0; r < RuleCount; ++r) {
    const RuleResult& x = b.Results[r];
    t += "<tr>" + Cell(std::string(Rules[r].Name)) + Cell(std::string(Rules[r].Plain)) +
         Cell(std::to_string(x.Draws)) + Cell(FormatFixed(x.Mean, 4)) +
         Cell(FormatFixed(x.Expected, 4)) + Cell(FormatFixed(x.Sd, 4)) + Cell(FormatFixed(x.Z, 2)) +
         Cell(PValue(x.P)) + FamilyCell(x.PHolm) + Cell("+-" + FormatFixed(x.Band, 1)) +
         Cell(x.Inside ? "yes" : "no") + "</tr>\n";
  }
  return t +
         "</table>\n<p>The band holds for the whole curve: a fair rule's running sum of "
         "(matches - 5/7) stays inside it over all the tested draws in 95&nbsp;% of fair "
         "games. " +
         HtmlEscape(BacktestTexts(b, 0).Verdict) + "</p>\n";
}

// The names come from DrawTestNames and the figures from Rows, matched by position alone:
// reordering one without the other would put results under the wrong test.
std::string DrawTestsTable(const ReportFigures& f) {
  const DrawTests& d = f.Checks;
  std::string t =
      "<h2>Draw tests</h2>\n<p>Nine tests of the draws over the whole history, with Holm's "
      "adjustment over the nine (also in draw_tests.csv and changepoint.csv).</p>\n<table>\n";
  t += Header({"test", "draws", "observed", "expected", "variance", "z", "p", "p after Holm"});
  for (std::size_t r = 0; r < DrawTestCount; ++r) {
    const DrawTestRow& x = d.Rows[r];
    t += "<tr>" + Cell(std::string(DrawTestNames[r])) + Cell(std::to_string(x.Draws)) +
         Cell(FormatFixed(x.Observed, 4)) + Cell(FormatFixed(x.Expected, 4)) +
         Cell(FormatFixed(x.Variance, 4)) + Cell(FormatFixed(x.Z, 2)) + Cell(PValue(x.P)) +
         FamilyCell(x.PHolm) + "</tr>\n";
  }
  t += "</table>\n<p>" + HtmlEscape(ChangePointSentence(d)) + "</p>\n";
  return t;
}

}  // namespace

// Works in one pass over the input, so the "&" of an entity just added is not escaped again: a<b
// becomes a&lt;b. Text escaped twice would show its entities to the reader, so each string should
// pass through once. The bytes of multi-byte UTF-8 characters never equal one of the five and are
// copied unchanged.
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

// Only assembles: every figure in `f` must be computed before the call. The bottom line comes
// ahead of the tables it sums up, and the explanation of the marking ahead of the first marked
// figure in a table.
std::string ReportPage(const ReportFigures& f, std::span<const ReportPicture> pictures,
                       const std::string& extra) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Veltora 'Pentivo' Lottery Analyzer: is it chance?</title>\n<style>";
  page += Style;
  page += "</style>\n</head>\n<body>\n<h1>Veltora 'Pentivo' Lottery Analyzer: is it chance?</h1>\n";
  page += "<p>From " + std::to_string(f.Draws) +
          " draws since October 4, 1991. The tables are also in chance.csv, summary.csv, "
          "pairs.csv, gaps.csv, backtest.csv, draw_tests.csv and changepoint.csv beside this "
          "page.</p>\n";
  page += BottomLine(f);
  page += HowToRead();
  page += SummaryTable(f);
  page += CountsTable(f);
  page += PairsTable(f);
  page += GapsTable(f);
  page += BacktestTable(f);
  page += DrawTestsTable(f);
  // Appended without escaping, so `extra` must be finished HTML, with its own text already
  // escaped; empty, it adds nothing.
  page += extra;
  page += "<h2>Screens</h2>\n";
  // File and Title go into quoted attributes, which is why HtmlEscape covers the quote marks too.
  // The size is fixed at 640 x 440, so a picture of other proportions would be stretched. With no
  // pictures the heading stands alone.
  for (const ReportPicture& p : pictures) {
    page += "<figure><img src=\"" + HtmlEscape(p.File) + "\" width=\"640\" height=\"440\" alt=\"" +
            HtmlEscape(p.Title) + "\"><figcaption>" + HtmlEscape(p.Title) +
            "</figcaption></figure>\n";
  }
  page += "</body>\n</html>\n";
  return page;
}
