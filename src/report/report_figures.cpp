/*
 * Runs the report's analyses over one draw history and gathers the results in one struct. The
 * spans are analyzed one by one first, because the family steps after them hold those results
 * against simulated fair histories.
 */
#include "report/report_figures.h"

#include <algorithm>
#include <thread>

#include "stats/family_simulation.h"
#include "stats/span_power.h"

ReportFigures ComputeReportFigures(std::span<const DrawRow> history, int threads,
                                   const SpreadTails& tails) {
  ReportFigures f;
  f.Draws = static_cast<int>(history.size());
  for (int code = 1; code <= ChanceSpans; ++code) {
    const auto i = static_cast<std::size_t>(code - 1);
    const std::span<const DrawRow> rows = SpanRows(history, code);
    f.Spans[i] = AnalyzeChance(rows, tails);
    f.MinDetectable[i] = MinDetectableRatio(f.Spans[i].Draws, f.Spans[i].Band);
    f.Pairs[i] = AnalyzeSpanPairs(rows);
  }
  // Needs the loop above finished: it judges all spans together, so every entry of Spans must be
  // filled.
  f.Family = AnalyzeSpanFamily(
      f.Spans, SimulateLargestSpanChi2(f.Draws, FamilyHistories, FamilySeed, threads));
  const std::array<SimulatedLaw, ChanceSpans> pairLaws =
      SimulatePairsChi2(f.Draws, FamilyHistories, FamilySeed, threads);
  // Each span's statistic is held against its own simulated law, so index i must mean the same
  // span in both arrays.
  for (std::size_t i = 0; i < ChanceSpans; ++i)
    f.PPairs[i] = pairLaws[i].ShareAtLeast(f.Pairs[i].Chi2);
  f.Gaps = AnalyzeGaps(history);
  f.Rules = RunBacktest(history);
  f.Checks = AnalyzeDrawTests(
      history, SimulateLargestChangePoint(f.Draws, FamilyHistories, FamilySeed, threads));
  return f;
}

int ReportThreads() {
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}
