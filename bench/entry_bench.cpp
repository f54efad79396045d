#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "entry/data_entry_screen.h"

// The full paint of the entry screen and one click's in-place refresh, beside the
// cost of clearing one framebuffer.
namespace {

using namespace bench;

BENCHMARK(ClearFramebuffer);

void PaintEntry(benchmark::State& state) {
  Program program(Delivered);
  TMainWindow& screen = program.Open(1006, true);
  PaintEveryIteration(state, screen);
}
BENCHMARK(PaintEntry);

// Clicks on a number of the opened draw: deselect and select alternate, so every
// refresh changes the selection and wipes or draws a frame.
void ClickAndRefresh(benchmark::State& state) {
  Program program(Delivered);
  TMainWindow& screen = program.Open(1006, true);
  const int n = RecentWindow[RecentSpan][0];
  const int x = 41 * ((n - 1) / 7) + 92;
  const int y = 39 * ((n - 1) % 7) + 158;
  for (auto _ : state) {
    screen.LButtonDown(x, y);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ClickAndRefresh);

}  // namespace
