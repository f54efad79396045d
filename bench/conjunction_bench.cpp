#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_support.h"
#include "shell/selectors.h"

// The full paint of the Conjunction Analyzer (counting and 34 bars)
// beside the cost of clearing one framebuffer, so that the figures read as ratios.
namespace {

using namespace bench;

BENCHMARK(ClearFramebuffer);

void PaintConjunction(benchmark::State& state) {
  Program program(static_cast<HistoryKind>(state.range(0)));
  TMainWindow& screen = program.Open(1002);
  TestedNumber = 1;
  TestSpan = static_cast<std::int16_t>(state.range(1));
  PaintEveryIteration(state, screen);
}
BENCHMARK(PaintConjunction)
    ->ArgNames({"synthetic", "span"})
    ->ArgsProduct({{Delivered, Synthetic}, {1, 3, 5}});

}  // namespace
