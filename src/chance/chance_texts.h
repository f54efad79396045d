#pragma once

#include <string>

#include "stats/backtest.h"
#include "stats/count_chance.h"

// The words and figures the two chance screens show, each figure rounded once to the
// digits it is printed with. Pure.

// `value` with `decimals` decimals; a value that rounds to zero has no minus sign.
std::string FormatFixed(double value, int decimals);
// A p value to three decimals, or "< 0.001" below what three decimals can show.
std::string FormatP(double p);

// The heading of span code 1..6 over a history of `draws` draws.
std::string ChanceHeading(int spanCode, int draws);

struct ChanceLines {
  std::string Uniformity;  // the corrected statistic, its degrees of freedom and p
  std::string Outside;     // "k of 35 outside the 95% band; x.x expected by chance"
  std::string Spread;      // the spread and how often fair games are as wide
  std::string Expected;    // the legend of the expected line
  std::string Band;        // the legend of the band
};
ChanceLines ChanceTexts(const SpanChance& c);

// One number's cell of the gaps page: the number, its gap and P(gap >= g).
struct GapCell {
  std::string Number;
  std::string Gap;
  std::string AtLeast;
};
GapCell GapTexts(int number, int gap, double atLeast);

struct BacktestLines {
  std::string Heading;  // the rule and what it does
  std::string Mean;     // T and the mean against random picks
  std::string Test;     // z, p and p_holm
  std::string Verdict;  // one plain sentence over all twelve rules
};
BacktestLines BacktestTexts(const Backtest& b, int rule);

// What the counts page shows, as lines of text for a screen reader: the heading, its
// figures and each number's count, marked where it lies outside the band.
std::string ChanceText(const std::string& heading, const ChanceLines& lines, const SpanChance& c);
