#include "stats/pair_chance.h"

#include <algorithm>

PairChance AnalyzePairs(std::span<const DrawRow> rows, int number) {
  PairChance c;
  c.Number = number;
  for (const DrawRow& row : rows) {
    if (std::find(row.begin(), row.end(), number) == row.end()) continue;
    ++c.Trials;
    for (std::uint8_t v : row)
      if (v >= 1 && v <= Fair::Numbers && v != number) ++c.Count[v];
  }
  c.Expected = c.Trials * Fair::PairChance;
  c.Band = BinomialBand(c.Trials, Fair::PairChance);
  return c;
}
