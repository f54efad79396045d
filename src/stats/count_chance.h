#pragma once

#include <array>
#include <span>

#include "model/draw_history.h"
#include "stats/fair_game.h"

class SpreadTails;

// Whether the counts of one span of draws are more than chance: each number's count
// against its 95 % band, the uniformity statistic and the spread. Pure: reads only the
// rows handed to it.

// Span codes 1..6 as the span selectors number them: the latest 208, 104, 52, 24, 12
// draws, and 6 for the whole history. [0] unused; 0 draws means all of them.
constexpr std::array<int, 7> ChanceSpanDraws = {0, 208, 104, 52, 24, 12, 0};
constexpr int ChanceSpans = 6;

// The rows of span `code` at the end of `history` (all of it for code 6, or when the
// history is shorter than the span).
std::span<const DrawRow> SpanRows(std::span<const DrawRow> history, int code);

struct SpanChance {
  int Draws = 0;
  double Expected = 0;  // n / 7
  CountBand Band;
  std::array<int, 36> Count{};  // [1..35]
  int Outside = 0;              // numbers outside the band
  double ExpectedOutside = 0;   // 35 (P(C < Low) + P(C > High))
  double Chi2 = 0;
  double Chi2Corrected = 0;  // Chi2 * 17/15
  int Df = Fair::UniformityDf;
  double P = 1;  // P(chi-square(34) >= Chi2Corrected)
  int Highest = 0;
  int Lowest = 0;
  int Spread = 0;
  double PSpread = 1;  // share of fair histories at least as wide

  bool IsOutside(int number) const { return Band.Outside(Count[static_cast<std::size_t>(number)]); }
};

// Numbers outside 1..35 are not counted. The spread's share of a length not built in
// is simulated at every call, or once for `tails`.
SpanChance AnalyzeChance(std::span<const DrawRow> rows);
SpanChance AnalyzeChance(std::span<const DrawRow> rows, const SpreadTails& tails);
// All of AnalyzeChance but PSpread, which is left at 1: the spread's share of fair
// games needs a simulation for a length not built in, which a caller may run
// elsewhere (SpreadTailTable) and put in with SpreadShare.
SpanChance AnalyzeCounts(std::span<const DrawRow> rows);
