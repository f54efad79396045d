/*
 * Puts the figures of the chance screens into words. Each function formats results already
 * computed, apart from ChanceTexts, which also works out the smallest detectable ratio, and
 * BacktestTexts, which asks for the strongest rule. The painted page and its plain text take the
 * same ChanceLines, so their wording can't drift apart.
 */
#include "chance/chance_texts.h"

#include <algorithm>

#include "analysis/frequency_analysis.h"
#include "base/concat.h"
#include "base/number_text.h"
#include "stats/span_power.h"

std::string FormatP(double p) {
  // Below 0.0005 three decimals would round to 0.000, which reads as impossible; the sign is part
  // of the text, so callers write only "p " before it.
  return p < 0.0005 ? "< 0.001" : "= " + FormatFixed(p, 3);
}

std::string FormatPValue(double p) {
  return p < 0.0005 ? "< 0.001" : FormatFixed(p, 3);
}

std::string ChanceHeading(int spanCode, int draws) {
  // Codes 1 to 5 are the fixed spans and share the frequency heading; any other code is worded as
  // the whole history.
  if (spanCode >= 1 && spanCode <= 5) return std::string(FrequencyHeading(spanCode));
  return "All " + std::to_string(draws) + " Draws since October 4, 1991";
}

std::string SpreadText(const SpanChance& c) {
  // PSpread is a share from 0 to 1, so 0.123 shows as 12.3%. It has to be filled in before this
  // call; the Chance Check calls again once its tally is ready and replaces the line.
  return "Spread " + std::to_string(c.Spread) + " (" + std::to_string(c.Lowest) + " to " +
         std::to_string(c.Highest) + "): as wide in " + FormatFixed(100 * c.PSpread, 1) +
         "% of fair games";
}

ChanceLines ChanceTexts(const SpanChance& c) {
  ChanceLines t;
  t.Uniformity = "Uniformity: corrected X2 = " + FormatFixed(c.Chi2Corrected, 2) + " on " +
                 std::to_string(c.Df) + " df, p " + FormatP(c.P);
  t.Outside = std::to_string(c.Outside) + " of 35 outside the 95% band; " +
              FormatFixed(c.ExpectedOutside, 1) + " expected by chance";
  t.Spread = SpreadText(c);
  t.Expected = "Expected " + FormatFixed(c.Expected, 2);
  t.Band = "95% band " + std::to_string(c.Band.Low) + " to " + std::to_string(c.Band.High);
  t.Hidden = HiddenText(MinDetectableRatio(c.Draws, c.Band));
  return t;
}

GapCell GapTexts(int number, int gap, double atLeast) {
  GapCell cell;
  cell.Number = std::to_string(number);
  cell.Gap = std::to_string(gap);
  cell.AtLeast = atLeast < 0.0005 ? "< 0.001" : FormatFixed(atLeast, 3);
  return cell;
}

namespace {

// "better than", "worse than" or "as good as" random picks, by the rule's adjusted p.
std::string Comparison(const RuleResult& r) {
  // The Holm-adjusted p alone decides whether there is a difference, and the sign of Z only gives
  // its direction: PHolm 0.2 with Z 2.1 still reads "as good as".
  if (r.PHolm >= 0.05) return "as good as";
  return r.Z > 0 ? "better than" : "worse than";
}

}  // namespace

BacktestLines BacktestTexts(const Backtest& b, int rule) {
  const Rule& r = Rules[static_cast<std::size_t>(rule)];
  const RuleResult& res = b.Results[static_cast<std::size_t>(rule)];
  BacktestLines t;
  t.Heading = "Rule " + std::string(r.Name) + ": " + std::string(r.Plain);
  // With no tested draw there is no mean or z to word, so the function leaves early and Test is
  // not filled in.
  if (res.Draws == 0) {
    t.Mean = "No draw to test: the rules need 208 draws before the first.";
    t.Verdict = "Nothing can be said about any rule yet.";
    return t;
  }
  t.Mean = std::to_string(res.Draws) + " draws tested: mean " + FormatFixed(res.Mean, 4) +
           " matches a draw; random picks " + FormatFixed(res.Expected, 4) +
           "; z = " + FormatFixed(res.Z, 2);
  // This uses the same 0.05 limit as Comparison, and the two must change together, or the sentence
  // would contradict itself. PHolm 0.03 with a negative Z gives "worse than random picks even
  // allowing for twelve rules".
  const std::string holds = res.PHolm >= 0.05 ? " once twelve rules are allowed for (p "
                                              : " even allowing for twelve rules (p ";
  t.Test = std::string(r.Name) + ": " + Comparison(res) + " random picks" + holds + FormatP(res.P) +
           "; " + FormatPValue(res.PHolm) + " after Holm)";
  // The verdict covers all the rules, so it doesn't depend on the rule shown. A negative index
  // means none stood out; otherwise it indexes both Results and Rules.
  const int found = StrongestHolmSignificant(b);
  if (found < 0) {
    t.Verdict = "No rule beats random picks once twelve rules are allowed for.";
  } else {
    const RuleResult& f = b.Results[static_cast<std::size_t>(found)];
    t.Verdict = "Standing out most of the twelve: " +
                std::string(Rules[static_cast<std::size_t>(found)].Name) + ", " + Comparison(f) +
                " random picks (p " + FormatPValue(f.PHolm) + " after Holm)";
  }
  return t;
}

std::string SpanFamilyText(const SpanFamily& f, int draws) {
  // A fixed span can't hold more draws than the history has, so a 208-draw span over 150 draws is
  // reported as 150.
  const int spanDraws = f.Span >= 1 && f.Span <= 5
                            ? std::min(ChanceSpanDraws[static_cast<std::size_t>(f.Span)], draws)
                            : draws;
  return "Smallest p of the six spans " + FormatPValue(f.SmallestP) + " (" +
         std::to_string(spanDraws) + " draws): as small in " + FormatWholePercent(f.PAnySpan) +
         " of fair histories";
}

std::string HiddenText(double minDetectableRatio) {
  return "A number would need " + FormatFixed(minDetectableRatio, 2) +
         " times its chance to be caught 4 times in 5 here";
}

std::string LongestGapLead(const GapChance& g) {
  return "The longest gap is " + std::to_string(g.Longest) + " draws (number " +
         std::to_string(g.LongestNumber) + ").";
}

// The share is for the longest gap among all the numbers, not for the one number that
// LongestGapLead names.
std::string LongestGapText(const GapChance& g) {
  return "Some number is out as long in " + FormatWholePercent(g.LargestAtLeast) +
         " of fair games.";
}

std::string ChanceText(const std::string& heading, const ChanceLines& lines, const SpanChance& c) {
  std::string text = heading + "\n" + lines.Uniformity + "\n" + lines.Outside + "\n" +
                     lines.Spread + "\n" + lines.Hidden;
  // Count is indexed by the number itself, so the loop starts at 1.
  for (int n = 1; n <= Fair::Numbers; ++n) {
    text += Concat({"\n", std::to_string(n), " drawn ",
                    std::to_string(c.Count[static_cast<std::size_t>(n)]), " times",
                    c.IsOutside(n) ? ", outside the band" : ""});
  }
  return text;
}
