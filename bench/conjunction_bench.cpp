// The whole paint of the Conjunction Analyzer: counting and 34 bars.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "shell/selectors.h"

namespace {

using namespace bench;

constexpr int OpenConjunction = 1002;

// Number 1 over the span of 208 draws, the most the analyzer counts.
void PaintConjunction(benchmark::State& state, History history) {
  Program program(history);
  TMainWindow& screen = program.Open(OpenConjunction);
  program.Shared().Chosen.TestedNumber = 1;
  program.Shared().Chosen.TestSpan = 1;
  PaintEveryIteration(state, screen);
}
const bool ConjunctionBenches = ForEveryHistory("PaintConjunction", PaintConjunction);

}  // namespace
