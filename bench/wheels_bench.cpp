// Wheels: the sizes the search reaches in 2 s and in 30 s beside the lower bound, for
// pools from 7 to 35 numbers (counters "tickets" and "lower"; read them as sizes, not
// times), and the exhaustive count over all 324,632 draws that the figures and the
// check of a "t if 5" wheel walk, for 732 tickets: read that as a ratio to
// PhysicalClear.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "wheels/wheel_bounds.h"
#include "wheels/wheel_check.h"
#include "wheels/wheel_search.h"

namespace {

// 732 distinct tickets on all 35 numbers, the same on every run: the size of the best
// known wheel of 3 if 3 on them. The walk's cost does not depend on which tickets.
std::vector<NumberMask> Tickets732() {
  std::mt19937 engine(732);
  std::vector<NumberMask> tickets;
  while (tickets.size() < 732) {
    NumberMask t = 0;
    while (CountOf(t) < TicketSize) t |= BitOf(static_cast<int>(engine() % 35) + 1);
    if (std::find(tickets.begin(), tickets.end(), t) == tickets.end()) tickets.push_back(t);
  }
  return tickets;
}

void CountWinningDraws732(benchmark::State& state) {
  const std::vector<NumberMask> tickets = Tickets732();
  for (auto _ : state) benchmark::DoNotOptimize(WinningDraws(tickets, 3));
}
BENCHMARK(CountWinningDraws732)->Unit(benchmark::kMillisecond);

void CheckAllFiveSets732(benchmark::State& state) {
  // Every 5-set of the 35 against the tickets: a "3 if 5" check that finds nothing
  // uncovered walks them all, which random tickets miss; the whole walk is the count.
  const std::vector<NumberMask> tickets = Tickets732();
  const NumberMask all = (NumberMask{1} << 35) - 1;
  for (auto _ : state) benchmark::DoNotOptimize(FirstUncovered(all, tickets, {2, 5}));
}
BENCHMARK(CheckAllFiveSets732)->Unit(benchmark::kMillisecond);

void WheelSize(benchmark::State& state) {
  const int v = static_cast<int>(state.range(0));
  const Guarantee g{static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
  WheelLimits limits;
  limits.Seconds = static_cast<double>(state.range(3));
  limits.Seed = 1;
  std::size_t size = 0;
  double steps = 0;
  for (auto _ : state) {
    const auto found = FindWheel((NumberMask{1} << v) - 1, g, limits);
    size = found ? found->Tickets.size() : 0;
    steps = found ? static_cast<double>(found->Steps) : 0;
  }
  state.counters["tickets"] = static_cast<double>(size);
  // How far the walk got in its time: on a loaded machine fewer steps, larger designs.
  state.counters["steps"] = steps;
  state.counters["lower"] = static_cast<double>(WheelLowerBound(v, g));
}

void Cases(benchmark::internal::Benchmark* b) {
  const int cases[][3] = {{7, 2, 2},  {9, 3, 3},  {10, 3, 4}, {12, 3, 3}, {12, 4, 4}, {15, 3, 3},
                          {15, 3, 5}, {18, 4, 5}, {20, 3, 3}, {20, 2, 5}, {25, 3, 3}, {30, 3, 3},
                          {30, 3, 4}, {35, 3, 3}, {35, 3, 4}, {35, 2, 5}};
  for (const int seconds : {2, 30})
    for (const auto& c : cases) b->Args({c[0], c[1], c[2], seconds});
}
BENCHMARK(WheelSize)->Apply(Cases)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
