// The whole paint of the patterns screen, and its in-place refresh of the marks.

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

using namespace bench;

constexpr int OpenPatterns = 1005;

void PaintPatterns(benchmark::State& state, History history) {
  Program program(history);
  PaintEveryIteration(state, program.Open(OpenPatterns));
}
const bool PatternsPaintBenches = ForEveryHistory("PaintPatterns", PaintPatterns);

void RefreshPatterns(benchmark::State& state, History history) {
  Program program(history);
  TMainWindow& screen = program.Open(OpenPatterns);
  RefreshEveryIteration(state, [&] { screen.Command(Cmd::RefreshPatternsCmd); });
}
const bool PatternsRefreshBenches = ForEveryHistory("RefreshPatterns", RefreshPatterns);

}  // namespace
