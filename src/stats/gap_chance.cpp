/*
 * Measures how long each number has been absent and how unusual the longest absence is.
 * AnalyzeGaps scans the history backwards for the gaps, then passes the longest to
 * LargestGapAtLeast, which follows the distribution of how many distinct numbers have been seen,
 * draw by draw.
 */
#include "stats/gap_chance.h"

#include <algorithm>
#include <boost/math/special_functions/binomial.hpp>

#include "stats/fair_game.h"

double LargestGapAtLeast(int gap) {
  if (gap <= 0) return 1.0;
  using boost::math::binomial_coefficient;
  // step[k][j]: from k numbers seen, a draw shows j new ones.
  const double all = binomial_coefficient<double>(Fair::Numbers, Fair::PerDraw);
  std::array<std::array<double, Fair::PerDraw + 1>, Fair::Numbers + 1> step{};
  for (int k = 0; k <= Fair::Numbers; ++k) {
    for (int j = 0; j <= Fair::PerDraw; ++j) {
      const int old = Fair::PerDraw - j;
      // Leaves impossible moves at zero and keeps the binomial arguments in range. From k = 0 only
      // j = 5 survives, with chance 1.
      if (j > Fair::Numbers - k || old > k) continue;
      step[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] =
          binomial_coefficient<double>(static_cast<unsigned>(Fair::Numbers - k),
                                       static_cast<unsigned>(j)) *
          binomial_coefficient<double>(static_cast<unsigned>(k), static_cast<unsigned>(old)) / all;
    }
  }
  std::array<double, Fair::Numbers + 1> seen{};
  seen[0] = 1;
  for (int d = 0; d < gap; ++d) {
    std::array<double, Fair::Numbers + 1> next{};
    // State 35 only leads back to itself, so the mass below it is the chance that some number is
    // still unseen. After one draw all the mass is at 5, and six draws reach at most 30, so the
    // result stays 1 up to a gap of 6, apart from rounding.
    for (std::size_t k = 0; k <= Fair::Numbers; ++k)
      for (std::size_t j = 0; j <= Fair::PerDraw && k + j <= Fair::Numbers; ++j)
        next[k + j] += seen[k] * step[k][j];
    seen = next;
    // Past a few hundred draws the chance is below what a double holds.
    if (d > 64 && [&] {
          double unseen = 0;
          for (std::size_t k = 0; k < Fair::Numbers; ++k) unseen += seen[k];
          return unseen == 0;
        }())
      return 0.0;
  }
  double unseen = 0;
  for (std::size_t k = 0; k < Fair::Numbers; ++k) unseen += seen[k];
  return std::min(unseen, 1.0);
}

GapChance AnalyzeGaps(std::span<const DrawRow> history) {
  GapChance g;
  const int draws = static_cast<int>(history.size());
  std::array<bool, 36> seen{};
  // A number never met in the scan keeps this value, the full length.
  g.Gap.fill(draws);
  // From the newest draw back, so each number stops at its latest drawing.
  for (int i = draws - 1; i >= 0; --i) {
    for (std::uint8_t v : history[static_cast<std::size_t>(i)]) {
      if (v >= 1 && v <= Fair::Numbers && !seen[v]) {
        seen[v] = true;
        // The history is oldest first: in 10 draws, a number last seen at index 7 has gap 2.
        g.Gap[v] = draws - 1 - i;
      }
    }
  }
  for (int n = 1; n <= Fair::Numbers; ++n)
    g.AtLeast[static_cast<std::size_t>(n)] = GapAtLeast(g.Gap[static_cast<std::size_t>(n)]);
  // The fill above also set the unused slot 0.
  g.Gap[0] = 0;
  g.AtLeast[0] = 0;
  for (int n = 1; n <= Fair::Numbers; ++n) {
    // The strict comparison keeps the lowest number on ties. The second condition makes number 1
    // the answer even when every gap is 0, as with an empty history.
    if (g.Gap[static_cast<std::size_t>(n)] > g.Longest || g.LongestNumber == 0) {
      g.Longest = g.Gap[static_cast<std::size_t>(n)];
      g.LongestNumber = n;
    }
  }
  g.LargestAtLeast = LargestGapAtLeast(g.Longest);
  return g;
}
