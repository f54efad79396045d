#include <benchmark/benchmark.h>

#include "bench_support.h"

// The full paint of the OVERDUE chart (five periods and 35 bars)
// beside the cost of clearing one framebuffer, so that the figures read as ratios.
namespace {

using namespace bench;

BENCHMARK(ClearFramebuffer);

void PaintOverdue(benchmark::State& state) {
  Program program(static_cast<HistoryKind>(state.range(0)));
  TMainWindow& screen = program.Open(1003);
  PaintEveryIteration(state, screen);
}
BENCHMARK(PaintOverdue)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);

}  // namespace
