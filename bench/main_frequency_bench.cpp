#include <benchmark/benchmark.h>

#include "bench_support.h"

// The full paint of the main window and of the Frequency Analyzer beside the cost of
// clearing one framebuffer, so the figures read as ratios: a full paint should cost
// no more than three clears.
namespace {

using namespace bench;

BENCHMARK(ClearFramebuffer);

void PaintMainWindow(benchmark::State& state) {
  Program program(static_cast<HistoryKind>(state.range(0)));
  PaintEveryIteration(state, *TAnalyzerApp::MainWindow());
}
BENCHMARK(PaintMainWindow)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);

void PaintFrequency(benchmark::State& state) {
  Program program(static_cast<HistoryKind>(state.range(0)));
  TMainWindow& screen = program.Open(1000);
  screen.Command(716 + static_cast<int>(state.range(1)));
  PaintEveryIteration(state, screen);
}
BENCHMARK(PaintFrequency)
    ->ArgNames({"synthetic", "span"})
    ->ArgsProduct({{Delivered, Synthetic}, {1, 2, 3, 4, 5}});

}  // namespace
