// The whole paint of the Regression Analyzer: five regressions and 208 hit lines.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "shell/selectors.h"

namespace {

using namespace bench;

constexpr int OpenRegression = 1001;

// Number 9, whose lines cross the most of the chart on the delivered history.
void PaintRegression(benchmark::State& state, History history) {
  Program program(history);
  TMainWindow& screen = program.Open(OpenRegression);
  program.Shared().Chosen.TestedNumber = 9;
  PaintEveryIteration(state, screen);
}
const bool RegressionBenches = ForEveryHistory("PaintRegression", PaintRegression);

}  // namespace
