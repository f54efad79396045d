// The whole paint of the entry screen and one click's in-place refresh.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "shell/session.h"

namespace {

using namespace bench;

constexpr int OpenEntryDate = 1006;

void PaintEntry(benchmark::State& state, History history) {
  Program program(history);
  PaintEveryIteration(state, program.Open(OpenEntryDate, true));
}
const bool EntryPaintBenches = ForEveryHistory("PaintEntry", PaintEntry);

// Clicks on a number of the opened draw: deselect and select alternate, so every
// refresh changes the selection and wipes or draws a frame.
void RefreshEntry(benchmark::State& state, History history) {
  Program program(history);
  TMainWindow& screen = program.Open(OpenEntryDate, true);
  const int n = screen.Draws().Row(RecentSpan)[0];
  const int x = 41 * ((n - 1) / 7) + 92;
  const int y = 39 * ((n - 1) % 7) + 158;
  RefreshEveryIteration(state, [&] { screen.LButtonDown(x, y); });
}
const bool EntryRefreshBenches = ForEveryHistory("RefreshEntry", RefreshEntry);

}  // namespace
