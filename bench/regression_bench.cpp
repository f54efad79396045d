#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_support.h"
#include "shell/selectors.h"

// The full paint of the Regression Analyzer (five regressions and 208 hit lines)
// beside the cost of clearing one framebuffer, so that the figures read as ratios.
namespace {

using namespace bench;

BENCHMARK(ClearFramebuffer);

void PaintRegression(benchmark::State& state) {
  Program program(static_cast<HistoryKind>(state.range(0)));
  TMainWindow& screen = program.Open(1001);
  TestedNumber = static_cast<std::int16_t>(state.range(1));
  PaintEveryIteration(state, screen);
}
BENCHMARK(PaintRegression)
    ->ArgNames({"synthetic", "number"})
    ->ArgsProduct({{Delivered, Synthetic}, {1, 9, 33}});

}  // namespace
