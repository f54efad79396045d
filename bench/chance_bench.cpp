// The two chance screens' whole paints, the walk-forward test of the twelve rules and
// the spread simulation behind the Chance Check.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "chance/chance_commands.h"
#include "stats/backtest.h"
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
