#pragma once

#include <array>
#include <span>

#include "model/draw_history.h"
#include "stats/backtest.h"
#include "stats/count_chance.h"
#include "stats/draw_tests.h"
#include "stats/gap_chance.h"
#include "stats/pair_chance.h"
#include "stats/span_family.h"
#include "stats/spread_simulation.h"

// Every figure of the report, computed once from the history: the tables and the page
// read them, so the simulations behind the family figures run once per report.

struct ReportFigures {
  int Draws = 0;
  std::array<SpanChance, ChanceSpans> Spans{};  // [code - 1]
  std::array<double, ChanceSpans> MinDetectable{};
  SpanFamily Family;
  std::array<SpanPairs, ChanceSpans> Pairs{};
  std::array<double, ChanceSpans> PPairs{};
  GapChance Gaps;
  Backtest Rules;
  DrawTests Checks;
};

// `threads` for the simulations; the figures do not depend on it. The spread's share
// of the whole history comes from `tails` (the session's, which the Chance Check
// pictures read too).
ReportFigures ComputeReportFigures(std::span<const DrawRow> history, int threads,
                                   const SpreadTails& tails = SpreadTails());

// The threads the report's simulations take: the machine's, at least one.
int ReportThreads();
