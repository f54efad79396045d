#pragma once

#include <string>

#include "stats/backtest.h"
#include "stats/count_chance.h"
#include "stats/gap_chance.h"
#include "stats/span_family.h"

// The words and figures the two chance screens show, each figure rounded once to the
// digits it is printed with. Pure.

// A p value to three decimals, or "< 0.001" below what three decimals can show.
std::string FormatP(double p);
// The same without its sign: "0.045" or "< 0.001".
std::string FormatPValue(double p);

// The heading of span code 1..6 over a history of `draws` draws.
std::string ChanceHeading(int spanCode, int draws);

struct ChanceLines {
  std::string Uniformity;  // the corrected statistic, its degrees of freedom and p
  std::string Outside;     // "k of 35 outside the 95% band; x.x expected by chance"
  std::string Spread;      // the spread and how often fair games are as wide
  std::string Expected;    // the legend of the expected line
  std::string Band;        // the legend of the band
  std::string Hidden;      // how far off a number must be for the band to catch it
};
ChanceLines ChanceTexts(const SpanChance& c);
// The spread line of ChanceTexts alone.
std::string SpreadText(const SpanChance& c);

// One number's cell of the gaps page: the number, its gap and P(gap >= g).
struct GapCell {
  std::string Number;
  std::string Gap;
  std::string AtLeast;
};
GapCell GapTexts(int number, int gap, double atLeast);

// The six spans as a family: the smallest p, its span, and how often fair histories
// of the same length have one as small.
std::string SpanFamilyText(const SpanFamily& f, int draws);
// How far a number's chance must be off for the span's band to catch it 4 times in 5.
std::string HiddenText(double minDetectableRatio);
// The longest gap and how often some number is out as long in a fair game.
std::string LongestGapLead(const GapChance& g);
std::string LongestGapText(const GapChance& g);

struct BacktestLines {
  std::string Heading;  // the rule and what it does
  std::string Mean;     // T, the mean against random picks, z
  std::string Test;     // what this rule did, with p and p_holm
  std::string Verdict;  // the rule with the smallest p_holm, or that none stands out
};
BacktestLines BacktestTexts(const Backtest& b, int rule);

// What the counts page shows, as lines of text for a screen reader: the heading, its
// figures and each number's count, marked where it lies outside the band.
std::string ChanceText(const std::string& heading, const ChanceLines& lines, const SpanChance& c);
