// The whole paint of each date screen, the frequency chart and the trend graph, and
// the date panel's in-place refresh.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "shell/selectors.h"

namespace {

using namespace bench;

constexpr int OpenChartDate = 1004;
constexpr int OpenEntryDate = 1006;
constexpr int OpenTrendDate = 1007;
constexpr int FirstDraw = 1025;
constexpr int LatestDraw = 1026;

// Opens `button`'s date screen, moves to `move`, and with `second` opens its
// second-level screen.
void PaintOpened(benchmark::State& state, History history, int button, int move, bool second) {
  Program program(history);
  program.Shared().Chosen.TestedNumber = 1;
  TMainWindow& date = program.Open(button);
  date.Command(move);
  if (second) date.Command(Cmd::OpenSecondLevel);
  PaintEveryIteration(state, *program.Shared().TopWindow());
}

void PaintChartDate(benchmark::State& state, History history) {
  PaintOpened(state, history, OpenChartDate, LatestDraw, false);
}
void PaintEntryDate(benchmark::State& state, History history) {
  PaintOpened(state, history, OpenEntryDate, LatestDraw, false);
}
void PaintTrendDate(benchmark::State& state, History history) {
  PaintOpened(state, history, OpenTrendDate, FirstDraw, false);
}
// On the last draw: counts the whole history.
void PaintFrequencyChart(benchmark::State& state, History history) {
  PaintOpened(state, history, OpenChartDate, LatestDraw, true);
}
// From the first draw: the rate over the whole history.
void PaintTrendGraph(benchmark::State& state, History history) {
  PaintOpened(state, history, OpenTrendDate, FirstDraw, true);
}
const bool DateBenches = ForEveryHistory("PaintChartDate", PaintChartDate) &&
                         ForEveryHistory("PaintEntryDate", PaintEntryDate) &&
                         ForEveryHistory("PaintTrendDate", PaintTrendDate) &&
                         ForEveryHistory("PaintFrequencyChart", PaintFrequencyChart) &&
                         ForEveryHistory("PaintTrendGraph", PaintTrendGraph);

// One navigation press: the choice moves and the panel is redrawn in place, back and
// forth across a month's end, so the grid is laid out anew every time.
void RefreshDatePanel(benchmark::State& state, History history) {
  Program program(history);
  TMainWindow& screen = program.Open(OpenTrendDate);
  int id = 1022;
  RefreshEveryIteration(state, [&] {
    screen.Command(id);
    id = id == 1022 ? 1021 : 1022;
  });
}
const bool PanelBenches = ForEveryHistory("RefreshDatePanel", RefreshDatePanel);

}  // namespace
