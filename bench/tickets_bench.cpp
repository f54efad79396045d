// My Tickets: checking 10,000 ticket-draws against their draws, and the exact law of
// the total (its 95 % band and the luck percentile) for 1,000 played draws with 5
// tickets each, which goes through all 324,632 draws once for the five tickets' joint
// law and convolves 1,000 times. Read each as a ratio to PhysicalClear.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/random_pick.h"
#include "tickets/luck.h"
#include "tickets/ticket_check.h"

namespace {

std::vector<DrawRow> FairDraws(int count, std::uint32_t seed) {
  std::mt19937 engine(seed);
  std::vector<DrawRow> rows;
  for (int d = 0; d < count; ++d) {
    std::array<std::uint8_t, 35> pool{};
    for (int i = 0; i < 35; ++i)
      pool[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    DrawRow row{};
    for (std::size_t i = 0; i < 5; ++i) {
      std::swap(pool[i], pool[i + UniformBelow(engine, static_cast<std::uint32_t>(35 - i))]);
      row[i] = pool[i];
    }
    rows.push_back(row);
  }
  return rows;
}

// Prizes of no simple ratio to each other, so the law's values do not fold together
// (the slow case), or round ones as most games pay, whose sums fall on fewer values.
PrizeTable Prizes(bool round = false) {
  PrizeTable p;
  p.Set = true;
  p.Prize = round ? std::array<Cents, 6>{0, 0, 100, 500, 10000, 5000000}
                  : std::array<Cents, 6>{0, 0, 150, 1275, 21340, 5000000};
  return p;
}

// Five tickets, two of them sharing numbers, each played for the same `draws` draws.
std::vector<Ticket> FiveTickets(int draws) {
  const DrawRow numbers[] = {{1, 2, 3, 4, 5},
                             {3, 4, 17, 28, 35},
                             {6, 12, 19, 25, 31},
                             {7, 9, 22, 30, 33},
                             {10, 14, 20, 26, 34}};
  std::vector<Ticket> out;
  for (const DrawRow& n : numbers) {
    Ticket t;
    t.Numbers = n;
    t.FirstDraw = 0;
    t.Draws = draws;
    t.Price = 100;
    out.push_back(t);
  }
  return out;
}

void CheckTenThousandTicketDraws(benchmark::State& state) {
  const std::vector<DrawRow> history = FairDraws(2000, 1);
  const std::vector<Ticket> tickets = FiveTickets(2000);
  for (auto _ : state) benchmark::DoNotOptimize(CheckTickets(tickets, history, Prizes()));
}
BENCHMARK(CheckTenThousandTicketDraws)->Unit(benchmark::kMicrosecond);

void ExactBandThousandDrawsFiveTickets(benchmark::State& state) {
  const std::vector<DrawRow> history = FairDraws(1000, 2);
  const std::vector<Ticket> tickets = FiveTickets(1000);
  const bool round = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeLuck(tickets, history, Prizes(round)));
  const AmountLaw law = TotalLaw(tickets, history, Prizes(round));
  state.counters["law_values"] = static_cast<double>(law.Value.size());
  state.counters["left_out"] = law.LeftOut;
}
BENCHMARK(ExactBandThousandDrawsFiveTickets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
