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
  // A press on another number's row every time, as a user going through the numbers
  // makes: the marks of two numbers change colour.
  Program program(history);
  TMainWindow& screen = program.Open(OpenPatterns);
  int number = 1;
  RefreshEveryIteration(state, [&] {
    number = number % 35 + 1;
    screen.LButtonDown(300, 9 * number + 33);
  });
}
const bool PatternsRefreshBenches = ForEveryHistory("RefreshPatterns", RefreshPatterns);

}  // namespace
