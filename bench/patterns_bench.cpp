// The full paint of the patterns screen with the delivered history and with a long
// synthetic history, beside the clearing of one framebuffer as the yardstick.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "shell/selectors.h"

namespace {

using namespace bench;

constexpr int OpenButton = 1005;

BENCHMARK(BM_FramebufferFill);

// Argument 0: the delivered history; otherwise a synthetic history of that many draws.
void BM_PatternsFullPaint(benchmark::State& state) {
  Program program(SeededHistory{static_cast<int>(state.range(0))});
  PaintWholeEveryIteration(state, program.HostOf(program.Open(OpenButton)));
}
BENCHMARK(BM_PatternsFullPaint)->Arg(0)->Arg(19000);

void BM_PatternsRefreshInPlace(benchmark::State& state) {
  Program program(SeededHistory{static_cast<int>(state.range(0))});
  CommandEveryIteration(state, program.HostOf(program.Open(OpenButton)), Cmd::RefreshPatternsCmd);
}
BENCHMARK(BM_PatternsRefreshInPlace)->Arg(0)->Arg(19000);

}  // namespace
