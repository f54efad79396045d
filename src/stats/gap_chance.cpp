#include "stats/gap_chance.h"

#include "stats/fair_game.h"

GapChance AnalyzeGaps(std::span<const DrawRow> history) {
  GapChance g;
  const int draws = static_cast<int>(history.size());
  std::array<bool, 36> seen{};
  g.Gap.fill(draws);
  // From the newest draw back, so each number stops at its latest drawing.
  for (int i = draws - 1; i >= 0; --i) {
    for (std::uint8_t v : history[static_cast<std::size_t>(i)]) {
      if (v >= 1 && v <= Fair::Numbers && !seen[v]) {
        seen[v] = true;
        g.Gap[v] = draws - 1 - i;
      }
    }
  }
  for (int n = 1; n <= Fair::Numbers; ++n)
    g.AtLeast[static_cast<std::size_t>(n)] = GapAtLeast(g.Gap[static_cast<std::size_t>(n)]);
  g.Gap[0] = 0;
  g.AtLeast[0] = 0;
  return g;
}
