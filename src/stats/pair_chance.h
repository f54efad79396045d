#pragma once

#include <array>
#include <span>

#include "model/draw_history.h"
#include "stats/fair_game.h"

// How often each other number shares a draw with one chosen number, against the band
// of a fair game: given the chosen number is in m draws, another's shared count is
// Binomial(m, 4/34). Pure.

struct PairChance {
  int Number = 0;
  int Trials = 0;       // draws of the rows holding Number
  double Expected = 0;  // Trials * 4/34
  CountBand Band;
  std::array<int, 36> Count{};  // [with]; Count[Number] stays 0

  bool IsOutside(int with) const { return Band.Outside(Count[static_cast<std::size_t>(with)]); }
};

PairChance AnalyzePairs(std::span<const DrawRow> rows, int number);

// Every unordered pair over a span at once, the same for both its numbers: a given pair
// is in a fair draw with chance C(33,3)/C(35,5) = 2/119, so its count over m draws is
// Binomial(m, 2/119). Each pair's p is exact and two-sided; Holm's adjustment runs over
// the span's 595 pairs, and the family's statistic sums (count - expected)^2 / expected.
constexpr int PairCount = 595;
constexpr double PairInDraw = 2.0 / 119.0;

struct PairCell {
  int Number = 0;  // Number < With
  int With = 0;
  int Count = 0;
  double P = 1;
  double PHolm = 1;
};

struct SpanPairs {
  int Draws = 0;
  double Expected = 0;                      // Draws * 2/119
  std::array<PairCell, PairCount> Pairs{};  // by Number, then With
  double Chi2 = 0;
};

// min(1, 2 min(P(X <= count), P(X >= count))) for X ~ Binomial(draws, chance).
double TwoSidedBinomialP(int count, int draws, double chance);

// sum (count - expected)^2 / expected over the 595 pair counts of `draws` draws,
// [a * 36 + b] for a < b, 1-based numbers; `counts` may be any integer type.
template <typename Count>
double PairsChi2(const Count* counts, int draws);

SpanPairs AnalyzeSpanPairs(std::span<const DrawRow> rows);

template <typename Count>
double PairsChi2(const Count* counts, int draws) {
  const double expected = draws * PairInDraw;
  if (expected <= 0) return 0;
  double sum = 0;
  for (int a = 1; a < Fair::Numbers; ++a) {
    for (int b = a + 1; b <= Fair::Numbers; ++b) {
      const double d = static_cast<double>(counts[a * 36 + b]) - expected;
      sum += d * d;
    }
  }
  return sum / expected;
}
