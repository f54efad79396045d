#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "dates/date_selection.h"
#include "shell/selectors.h"

// The full paint of each date screen, the frequency chart and the trend graph, and
// the date panel's in-place refresh, beside the cost of clearing one framebuffer, so
// that the figures read as ratios. The chart on the last draw of a long history
// counts all of it.
namespace {

using namespace bench;

BENCHMARK(ClearFramebuffer);

// Opens `button`'s date screen, and with `second` its second-level screen.
void PaintTop(benchmark::State& state, int button, bool second) {
  Program program(static_cast<HistoryKind>(state.range(0)));
  TMainWindow& screen = program.Open(button, second);
  TestedNumber = 1;
  PaintEveryIteration(state, screen);
}

void PaintChartDate(benchmark::State& state) {
  PaintTop(state, 1004, false);
}
void PaintEntryDate(benchmark::State& state) {
  PaintTop(state, 1006, false);
}
void PaintTrendDate(benchmark::State& state) {
  PaintTop(state, 1007, false);
}
// On the last draw: counts the whole history.
void PaintFrequencyChart(benchmark::State& state) {
  PaintTop(state, 1004, true);
}
// From the first draw: 600 segments.
void PaintTrendGraph(benchmark::State& state) {
  PaintTop(state, 1007, true);
}
BENCHMARK(PaintChartDate)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);
BENCHMARK(PaintEntryDate)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);
BENCHMARK(PaintTrendDate)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);
BENCHMARK(PaintFrequencyChart)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);
BENCHMARK(PaintTrendGraph)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);

// One navigation press: the choice moves and the panel is redrawn in place.
void NavigateAndRefreshPanel(benchmark::State& state) {
  Program program(static_cast<HistoryKind>(state.range(0)));
  TMainWindow& screen = program.Open(1007);
  int id = 1022;
  for (auto _ : state) {
    screen.Command(id);
    // Back and forth across the month's end, so the grid is laid out anew.
    id = id == 1022 ? 1021 : 1022;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(NavigateAndRefreshPanel)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);

}  // namespace
