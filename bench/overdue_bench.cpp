// The whole paint of the OVERDUE chart: five periods and 35 bars.

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

using namespace bench;

constexpr int OpenOverdue = 1003;

void PaintOverdue(benchmark::State& state, History history) {
  PaintScreen(state, history, OpenOverdue);
}
const bool OverdueBenches = ForEveryHistory("PaintOverdue", PaintOverdue);

}  // namespace
