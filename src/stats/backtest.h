#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/draw_history.h"
#include "stats/match_sum.h"

// A walk-forward test of twelve rules that name five numbers for draw t from the draws
// before it only, all tested on the same draws (index 208 to the last). A rule that
// reads only the past is a fixed pick for the draw it is tested on, so under a fair
// game its matches have mean 5/7 whatever it does. Pure: reads only the history given.

enum class RuleKind {
  Most,           // the five most drawn of the last Window draws
  Least,          // the five least drawn of the last Window draws
  LongestGap,     // the five longest current gaps
  OverdueRating,  // the five highest OVERDUE values over the last 208 draws
};

struct Rule {
  std::string_view Name;
  RuleKind Kind;
  int Window;              // draws read for Most and Least
  std::string_view Plain;  // what it does, in words
};

constexpr int RuleCount = 12;
constexpr std::array<Rule, RuleCount> Rules = {{
    {"most-12", RuleKind::Most, 12, "the 5 most drawn of the last 12"},
    {"most-24", RuleKind::Most, 24, "the 5 most drawn of the last 24"},
    {"most-52", RuleKind::Most, 52, "the 5 most drawn of the last 52"},
    {"most-104", RuleKind::Most, 104, "the 5 most drawn of the last 104"},
    {"most-208", RuleKind::Most, 208, "the 5 most drawn of the last 208"},
    {"least-12", RuleKind::Least, 12, "the 5 least drawn of the last 12"},
    {"least-24", RuleKind::Least, 24, "the 5 least drawn of the last 24"},
    {"least-52", RuleKind::Least, 52, "the 5 least drawn of the last 52"},
    {"least-104", RuleKind::Least, 104, "the 5 least drawn of the last 104"},
    {"least-208", RuleKind::Least, 208, "the 5 least drawn of the last 208"},
    {"longest-gap", RuleKind::LongestGap, 0, "the 5 longest current gaps"},
    {"overdue-rating", RuleKind::OverdueRating, 208, "the 5 highest 'OVERDUE' values"},
}};

// The first tested draw: every rule has its 208 draws before it.
constexpr int BacktestStart = 208;

struct RuleResult {
  int Draws = 0;  // T, the tested draws
  long long Matches = 0;
  double Mean = 0;
  double Expected = 0;  // 5/7
  double Sd = 0;        // sqrt(450/833/T)
  double Z = 0;
  // Two-sided and exact: the total of matches is a sum of T independent hypergeometric
  // counts under a fair game, P(|S - 5T/7| >= |s - 5T/7|).
  double P = 1;
  double PHolm = 1;  // Holm's adjustment over the twelve rules
  // The whole-curve band: a fair rule's running sum of (matches - 5/7) stays inside
  // +-Band over all T draws in 95 % of fair games; Inside when this one did.
  double Band = 0;
  bool Inside = true;
};

struct Backtest {
  std::array<RuleResult, RuleCount> Results{};
  // [rule][i]: matches of the rule's pick with draw BacktestStart + i.
  std::array<std::vector<std::uint8_t>, RuleCount> Matches;
  std::array<std::uint64_t, RuleCount> LastPick{};  // bit n: the pick for the next draw
  MatchSumLaw Law;  // of the sum of matches over the tested draws, kept to be extended
};

// Ties go to the lower number. A history of BacktestStart draws or fewer tests none.
Backtest RunBacktest(std::span<const DrawRow> history);

// RunBacktest(history) from `known`, the test of history's first `known` draws
// (which must be unchanged): one step per new draw and the summary, instead of a walk
// over the whole history. A history not longer than the one known is run afresh.
Backtest ExtendBacktest(const Backtest& known, int knownDraws, std::span<const DrawRow> history);

// The five numbers of `rule` for the draw after `before` (all of it read), as bits 1..35;
// the definition the walk-forward test keeps incrementally, for checking it.
std::uint64_t PickDirectly(std::span<const DrawRow> before, const Rule& rule);

// c sqrt(T 450/833), c the 95 % point of the largest |W| of a Brownian motion on [0, 1].
double WholeCurveBand(int draws);

// The rule with the smallest adjusted p (the smallest p, the largest |z| on a tie, then
// the first in the list), or -1 when nothing was tested.
int StrongestRule(const Backtest& b);
// The strongest rule when its adjusted p is below 0.05, or -1: whether any rule beats
// (or trails) random picks once all twelve are allowed for.
int StrongestHolmSignificant(const Backtest& b);
