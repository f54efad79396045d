#include "stats/spread_simulation.h"

#include <algorithm>
#include <array>
#include <boost/random/binomial_distribution.hpp>
#include <random>

#include "stats/fair_game.h"

namespace {

// Counts of one fair history of `draws` draws, number by number.
template <class Engine>
int OneSpread(int draws, Engine& engine) {
  std::array<int, Fair::PerDraw + 1> withPlaces{};  // draws with r places still open
  withPlaces[Fair::PerDraw] = draws;
  int highest = 0;
  int lowest = draws;
  for (int n = 1; n <= Fair::Numbers; ++n) {
    const int left = Fair::Numbers - n + 1;  // numbers not yet decided, n included
    int count = 0;
    for (int r = 1; r <= Fair::PerDraw; ++r) {
      const int trials = withPlaces[static_cast<std::size_t>(r)];
      if (trials == 0) continue;
      int taken = trials;
      if (r < left) {
        boost::random::binomial_distribution<int, double> pick(trials,
                                                               static_cast<double>(r) / left);
        taken = pick(engine);
      }
      withPlaces[static_cast<std::size_t>(r)] -= taken;
      withPlaces[static_cast<std::size_t>(r) - 1] += taken;
      count += taken;
    }
    highest = std::max(highest, count);
    lowest = std::min(lowest, count);
  }
  return highest - lowest;
}

// Below this many draws, drawing the draws themselves (one random choice each) costs
// less than the 175 binomial variates of the number-by-number way.
constexpr int DirectBelow = 500;

// A uniform integer 0..bound-1 from 32 bits of the engine, by rejection (Lemire), the
// same on every library.
template <class Engine>
std::uint32_t Below(Engine& engine, std::uint32_t bound) {
  std::uint64_t m = (engine() >> 32) * bound;
  auto low = static_cast<std::uint32_t>(m);
  if (low < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = (engine() >> 32) * bound;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

// The five choices of a partial shuffle, 35 x 34 x 33 x 32 x 31 ways, fit one 32-bit
// draw: its digits in that mixed radix are five independent uniform choices.
constexpr std::uint32_t ShuffleWays = 35u * 34u * 33u * 32u * 31u;

// Draw by draw: the first five places of a partial shuffle of the 35 numbers. The pool
// stays shuffled from one draw to the next, which leaves each draw uniform.
template <class Engine>
int OneSpreadByDraws(int draws, Engine& engine, std::array<std::uint8_t, Fair::Numbers>& pool) {
  std::array<int, Fair::Numbers> count{};
  for (int d = 0; d < draws; ++d) {
    std::uint32_t ways = Below(engine, ShuffleWays);
    for (std::uint32_t j = 0; j < Fair::PerDraw; ++j) {
      const std::uint32_t left = Fair::Numbers - j;
      const std::uint32_t k = j + ways % left;
      ways /= left;
      std::swap(pool[j], pool[k]);
      ++count[pool[j]];
    }
  }
  const auto [lowest, highest] = std::minmax_element(count.begin(), count.end());
  return *highest - *lowest;
}

}  // namespace

std::vector<int> SimulateSpreads(int draws, int histories, std::uint64_t seed,
                                 SpreadMethod method) {
  std::vector<int> tally(static_cast<std::size_t>(std::max(draws, 0)) + 1, 0);
  if (draws <= 0) {
    tally[0] = histories;
    return tally;
  }
  std::mt19937_64 engine(seed);
  std::array<std::uint8_t, Fair::Numbers> pool{};
  for (std::size_t k = 0; k < pool.size(); ++k) pool[k] = static_cast<std::uint8_t>(k);
  const bool byDraws = method == SpreadMethod::DrawByDraw ||
                       (method == SpreadMethod::Cheaper && draws < DirectBelow);
  for (int h = 0; h < histories; ++h) {
    const int spread = byDraws ? OneSpreadByDraws(draws, engine, pool) : OneSpread(draws, engine);
    ++tally[static_cast<std::size_t>(spread)];
  }
  return tally;
}
