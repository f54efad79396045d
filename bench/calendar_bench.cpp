#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "model/calendar.h"

// The calendar's date walk and texts, which every date panel and chart heading runs.
// Late indices walk the most months.
namespace {

void DrawDateOfIndex(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(DrawDateOf(index));
}
BENCHMARK(DrawDateOfIndex)->Arg(0)->Arg(819)->Arg(19055);

void PanelTexts(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(DateText(index));
    benchmark::DoNotOptimize(MonthTitle(index));
    const DrawDate d = DrawDateOf(index);
    benchmark::DoNotOptimize(MonthGridOf(d.Month, d.Year));
  }
}
BENCHMARK(PanelTexts)->Arg(819)->Arg(19055);

}  // namespace
