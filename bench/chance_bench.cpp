// The chance screens' whole paints, the walk-forward test of the twelve rules, the draw
// tests, the simulated family laws and the spread simulation behind the Chance Check.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "chance/chance_commands.h"
#include "stats/backtest.h"
#include "stats/draw_tests.h"
#include "stats/family_simulation.h"
#include "stats/match_sum.h"
#include "stats/spread_simulation.h"

namespace {

using namespace bench;

void PaintChanceCheck(benchmark::State& state, History history) {
  Program program(history);
  PaintEveryIteration(state, program.Open(ChanceCmd::OpenChanceCheck));
}
const bool ChanceBenches = ForEveryHistory("PaintChanceCheck", PaintChanceCheck);

// The whole history's counts: at 19,000 draws the span the simulation takes longest.
void PaintChanceCheckAll(benchmark::State& state, History history) {
  Program program(history);
  TMainWindow& screen = program.Open(ChanceCmd::OpenChanceCheck);
  screen.Command(ChanceCmd::WholeHistory);
  program.PaintPending();
  PaintEveryIteration(state, screen);
}
const bool ChanceAllBenches = ForEveryHistory("PaintChanceCheckAll", PaintChanceCheckAll);

void PaintChanceGaps(benchmark::State& state, History history) {
  Program program(history);
  TMainWindow& screen = program.Open(ChanceCmd::OpenChanceCheck);
  screen.Command(ChanceCmd::Gaps);
  program.PaintPending();
  PaintEveryIteration(state, screen);
}
const bool GapsBenches = ForEveryHistory("PaintChanceGaps", PaintChanceGaps);

// The walk-forward test runs on the first paint only; the later ones find it kept,
// after comparing the history with the one it was run on.
void PaintBacktestOfRules(benchmark::State& state, History history) {
  Program program(history);
  PaintEveryIteration(state, program.Open(ChanceCmd::OpenBacktest));
}
const bool BacktestPaintBenches = ForEveryHistory("PaintBacktestOfRules", PaintBacktestOfRules);

void Backtest(benchmark::State& state, History history) {
  const std::vector<DrawRow>& rows =
      history == History::Synthetic19000 ? SyntheticHistory() : DeliveredHistory();
  for (auto _ : state) {
    const ::Backtest b = RunBacktest(rows);
    benchmark::DoNotOptimize(b.Results[0].Mean);
  }
}
const bool BacktestBenches = ForEveryHistory("Backtest", Backtest);

// One span's 20,000 fair histories, simulated afresh: 208 and 820 draws one by one,
// 19,000 number by number.
void SimulateSpreadTally(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<int> tally =
        SimulateSpreads(static_cast<int>(state.range(0)), SpreadHistories, SpreadSeed);
    benchmark::DoNotOptimize(tally.data());
  }
}
BENCHMARK(SimulateSpreadTally)
    ->ArgName("draws")
    ->Arg(208)
    ->Arg(820)
    ->Arg(19000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// A kept test extended by the one draw entered since, as the Backtest of Rules does
// after a new draw.
void ExtendBacktestByOne(benchmark::State& state, History history) {
  const std::vector<DrawRow>& rows =
      history == History::Synthetic19000 ? SyntheticHistory() : DeliveredHistory();
  const std::span<const DrawRow> before = std::span(rows).first(rows.size() - 1);
  const ::Backtest kept = RunBacktest(before);
  for (auto _ : state) {
    const ::Backtest b = ExtendBacktest(kept, static_cast<int>(before.size()), rows);
    benchmark::DoNotOptimize(b.Results[0].P);
  }
}
const bool ExtendBacktestBenches = ForEveryHistory("ExtendBacktestByOne", ExtendBacktestByOne);

namespace {

// The Draw Tests screen: its first paint computes the tests without the change-point
// family (on the window's thread) and hands the family's law to a worker; the later
// paints find both kept.
void PaintDrawTests(benchmark::State& state, History history) {
  Program program(history);
  PaintEveryIteration(state, program.Open(ChanceCmd::OpenDrawTests));
}
const bool DrawTestsPaintBenches = ForEveryHistory("PaintDrawTests", PaintDrawTests);

// What the window's thread computes for the Draw Tests: the five lags' exact laws, the
// sums and classes, and the 35 change points.
void DrawTestsWithoutTheFamily(benchmark::State& state, History history) {
  const std::vector<DrawRow>& rows =
      history == History::Synthetic19000 ? SyntheticHistory() : DeliveredHistory();
  for (auto _ : state) {
    const DrawTests d = AnalyzeDrawTests(rows, SimulatedLaw{});
    benchmark::DoNotOptimize(d.Rows[0].P);
  }
}
const bool DrawTestsBenches =
    ForEveryHistory("DrawTestsWithoutTheFamily", DrawTestsWithoutTheFamily);

// The exact law of a total of T matches, by convolution.
void MatchSumLawOf(benchmark::State& state) {
  for (auto _ : state) {
    const MatchSumLaw law = SumOfMatches(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(law.P.data());
  }
}
BENCHMARK(MatchSumLawOf)->ArgName("draws")->Arg(612)->Arg(18792)->Unit(benchmark::kMillisecond);

// The three simulated family laws for the delivered length on one thread: 20,000 fair
// histories each.
void FamilyLaw(benchmark::State& state) {
  const int draws = static_cast<int>(state.range(1));
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        benchmark::DoNotOptimize(
            SimulateLargestSpanChi2(draws, FamilyHistories, FamilySeed, 1).Sorted.data());
        break;
      case 1:
        benchmark::DoNotOptimize(
            SimulatePairsChi2(draws, FamilyHistories, FamilySeed, 1)[0].Sorted.data());
        break;
      default:
        benchmark::DoNotOptimize(
            SimulateLargestChangePoint(draws, FamilyHistories, FamilySeed, 1).Sorted.data());
    }
  }
}
BENCHMARK(FamilyLaw)
    ->ArgNames({"spans_pairs_change", "draws"})
    ->Args({0, 820})
    ->Args({1, 820})
    ->Args({2, 820})
    ->Args({0, 19000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
