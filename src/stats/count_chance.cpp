/*
 * Cuts the latest draws out of a history and sets their 35 counts against what a fair game gives.
 * AnalyzeCounts does all the closed-form work; the two AnalyzeChance overloads run it first and
 * add only the spread's share, since that needs the finished Draws and Spread.
 */
#include "stats/count_chance.h"

#include <algorithm>

#include "stats/spread_simulation.h"

std::span<const DrawRow> SpanRows(std::span<const DrawRow> history, int code) {
  const int draws =
      code >= 1 && code <= ChanceSpans ? ChanceSpanDraws[static_cast<std::size_t>(code)] : 0;
  // A code out of range also gives 0 and so the whole history; the length test keeps last() within
  // the rows there are.
  if (draws == 0 || static_cast<std::size_t>(draws) >= history.size()) return history;
  return history.last(static_cast<std::size_t>(draws));
}

SpanChance AnalyzeChance(std::span<const DrawRow> rows) {
  SpanChance c = AnalyzeCounts(rows);
  c.PSpread = SpreadTail(c.Draws, c.Spread);
  return c;
}

SpanChance AnalyzeChance(std::span<const DrawRow> rows, const SpreadTails& tails) {
  SpanChance c = AnalyzeCounts(rows);
  c.PSpread = tails.Share(c.Draws, c.Spread);
  return c;
}

SpanChance AnalyzeCounts(std::span<const DrawRow> rows) {
  SpanChance c;
  c.Draws = static_cast<int>(rows.size());
  for (const DrawRow& row : rows)
    for (std::uint8_t v : row)
      if (v >= 1 && v <= Fair::Numbers) ++c.Count[v];

  c.Expected = c.Draws * Fair::DrawChance;
  c.Band = BinomialBand(c.Draws, Fair::DrawChance);
  c.ExpectedOutside = Fair::Numbers * (c.Band.Below + c.Band.Above);
  // Start from number 1: Count[0] is never filled and would hold Lowest at 0.
  c.Highest = c.Count[1];
  c.Lowest = c.Count[1];
  for (int n = 1; n <= Fair::Numbers; ++n) {
    const int count = c.Count[static_cast<std::size_t>(n)];
    if (c.Band.Outside(count)) ++c.Outside;
    c.Highest = std::max(c.Highest, count);
    c.Lowest = std::min(c.Lowest, count);
    // With no rows Expected is 0, so Chi2 stays 0 and P comes out as 1.
    if (c.Expected > 0) c.Chi2 += (count - c.Expected) * (count - c.Expected) / c.Expected;
  }
  c.Chi2Corrected = c.Chi2 * Fair::WithoutReplacement;
  c.P = ChiSquareTail(c.Chi2Corrected, c.Df);
  c.Spread = c.Highest - c.Lowest;
  return c;
}
