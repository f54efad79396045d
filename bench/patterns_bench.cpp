// The whole paint of the patterns screen, and its in-place refresh of the marks.

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

using namespace bench;

constexpr int OpenPatterns = 1005;

void PaintPatterns(benchmark::State& state, History history) {
  PaintScreen(state, history, OpenPatterns);
}
const bool PatternsPaintBenches = ForEveryHistory("PaintPatterns", PaintPatterns);

void RefreshPatterns(benchmark::State& state, History history) {
  RefreshScreen(state, history, OpenPatterns, Cmd::RefreshPatternsCmd);
}
const bool PatternsRefreshBenches = ForEveryHistory("RefreshPatterns", RefreshPatterns);

}  // namespace
