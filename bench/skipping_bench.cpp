// The whole paint of the skipping habit table, and its in-place refresh.

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

using namespace bench;

constexpr int OpenSkipping = 1008;

void PaintSkipping(benchmark::State& state, History history) {
  PaintScreen(state, history, OpenSkipping);
}
const bool SkippingPaintBenches = ForEveryHistory("PaintSkipping", PaintSkipping);

void RefreshSkipping(benchmark::State& state, History history) {
  RefreshScreen(state, history, OpenSkipping);
}
const bool SkippingRefreshBenches = ForEveryHistory("RefreshSkipping", RefreshSkipping);

}  // namespace
