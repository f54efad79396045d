/*
 * Counts how often numbers are drawn together and sets the counts against binomial expectations.
 * AnalyzePairs looks at the partners of one number, while AnalyzeSpanPairs tallies all pairs in
 * one pass, then derives each p, the Holm adjustment and the family statistic from that tally.
 */
#include "stats/pair_chance.h"

#include <algorithm>
#include <bit>
#include <boost/math/distributions/binomial.hpp>
#include <vector>

PairChance AnalyzePairs(std::span<const DrawRow> rows, int number) {
  PairChance c;
  c.Number = number;
  for (const DrawRow& row : rows) {
    // Only draws holding the number are trials, so the expectation and band below are conditional
    // on its presence.
    if (std::find(row.begin(), row.end(), number) == row.end()) continue;
    ++c.Trials;
    for (std::uint8_t v : row)
      if (v >= 1 && v <= Fair::Numbers && v != number) ++c.Count[v];
  }
  c.Expected = c.Trials * Fair::PairChance;
  c.Band = BinomialBand(c.Trials, Fair::PairChance);
  return c;
}

double TwoSidedBinomialP(int count, int draws, double chance) {
  if (draws <= 0) return 1.0;
  const boost::math::binomial_distribution<double> d(draws, chance);
  const double below = boost::math::cdf(d, count);
  // The complement at count - 1 gives P(X >= count), so both tails include the observed count and
  // twice the smaller can exceed 1. For 1 of 2 draws at chance 0.5 both are 0.75, capped to 1. A
  // count of 0 is handled apart because -1 is outside the distribution's domain.
  const double above = count <= 0 ? 1.0 : boost::math::cdf(boost::math::complement(d, count - 1));
  return std::min(1.0, 2 * std::min(below, above));
}

SpanPairs AnalyzeSpanPairs(std::span<const DrawRow> rows) {
  SpanPairs s;
  s.Draws = static_cast<int>(rows.size());
  s.Expected = s.Draws * PairInDraw;
  std::array<int, 36 * 36> count{};
  for (const DrawRow& row : rows) {
    // Through a mask: ascending, and a number given twice counts once.
    std::uint64_t mask = 0;
    for (std::uint8_t x : row)
      if (x >= 1 && x <= Fair::Numbers) mask |= std::uint64_t{1} << x;
    // Clearing the lowest bit each time leaves only higher numbers for the inner loop, so the row
    // index is always the smaller number.
    for (std::uint64_t a = mask; a != 0; a &= a - 1) {
      const int low = std::countr_zero(a);
      for (std::uint64_t b = a & (a - 1); b != 0; b &= b - 1)
        ++count[static_cast<std::size_t>(low) * 36 + static_cast<std::size_t>(std::countr_zero(b))];
    }
  }
  // Counts repeat across pairs, so each distinct count's p is computed once.
  std::vector<double> pOf;
  // A separate flag is needed because a p can itself be 0.
  std::vector<char> known;
  std::vector<double> p(PairCount);
  std::size_t i = 0;
  for (int a = 1; a < Fair::Numbers; ++a) {
    // The index i advances with the pairs: (1, 2) is 0, (2, 3) is 34 and the last is 594.
    for (int b = a + 1; b <= Fair::Numbers; ++b, ++i) {
      PairCell& cell = s.Pairs[i];
      cell.Number = a;
      cell.With = b;
      cell.Count = count[static_cast<std::size_t>(a) * 36 + static_cast<std::size_t>(b)];
      const auto c = static_cast<std::size_t>(cell.Count);
      if (c >= pOf.size()) {
        pOf.resize(c + 1);
        known.resize(c + 1, 0);
      }
      if (!known[c]) {
        pOf[c] = TwoSidedBinomialP(cell.Count, s.Draws, PairInDraw);
        known[c] = 1;
      }
      cell.P = pOf[c];
      p[i] = cell.P;
    }
  }
  // Holm's adjustment depends on the whole family, so it waits until every p is filled in.
  const std::vector<double> holm = HolmAdjust(p);
  for (std::size_t k = 0; k < PairCount; ++k) s.Pairs[k].PHolm = holm[k];
  s.Chi2 = PairsChi2(count.data(), s.Draws);
  return s;
}
