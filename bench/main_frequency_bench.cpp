// The whole paint of the main window and of the Frequency Analyzer.

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

using namespace bench;

constexpr int OpenFrequency = 1000;

void PaintMainWindow(benchmark::State& state, History history) {
  Program program(history);
  PaintEveryIteration(state, *program.Shared().MainWindow());
}
const bool MainWindowBenches = ForEveryHistory("PaintMainWindow", PaintMainWindow);

// On the span of 208 draws, the most the analyzer counts.
void PaintFrequency(benchmark::State& state, History history) {
  Program program(history);
  TMainWindow& screen = program.Open(OpenFrequency);
  screen.Command(Cmd::SpanButtonFirst);
  PaintEveryIteration(state, screen);
}
const bool FrequencyBenches = ForEveryHistory("PaintFrequency", PaintFrequency);

}  // namespace
