// The whole paint of the random numbers screen.

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

using namespace bench;

constexpr int OpenRandom = 1009;

void PaintRandom(benchmark::State& state, History history) {
  PaintScreen(state, history, OpenRandom);
}
const bool RandomBenches = ForEveryHistory("PaintRandom", PaintRandom);

}  // namespace
