#pragma once

#include <array>
#include <boost/random/binomial_distribution.hpp>
#include <cstdint>
#include <random>

#include "model/draw_history.h"
#include "stats/fair_game.h"

// Fair draws for the simulations, the same on every library: the engine is the
// standard's 64-bit Mersenne twister, and every choice is made from its bits here
// rather than by a library's distribution.
class FairDraws {
 public:
  explicit FairDraws(std::uint64_t seed) : engine_(seed) {
    for (std::size_t k = 0; k < pool_.size(); ++k) pool_[k] = static_cast<std::uint8_t>(k + 1);
  }

  // One draw: the first five places of a partial shuffle of the 35 numbers. The pool
  // stays shuffled from one draw to the next, which leaves each draw uniform. The five
  // choices, 35 x 34 x 33 x 32 x 31 ways, come from one 32-bit uniform in that radix.
  DrawRow Next() {
    std::uint32_t ways = Below(ShuffleWays);
    DrawRow row{};
    for (std::uint32_t j = 0; j < Fair::PerDraw; ++j) {
      const std::uint32_t left = Fair::Numbers - j;
      const std::uint32_t k = j + ways % left;
      ways /= left;
      std::swap(pool_[j], pool_[k]);
      row[j] = pool_[j];
    }
    return row;
  }

  // The 35 counts of `draws` fair draws without drawing them: deciding number 1, 2, ...
  // in turn whether it is in each draw, with chance (places left)/(numbers left), gives
  // every set of five the same chance, and only how many draws have r places left
  // matters, so each number takes five binomial variates whatever `draws` is.
  std::array<int, 36> Counts(int draws) {
    std::array<int, 36> count{};
    std::array<int, Fair::PerDraw + 1> withPlaces{};
    withPlaces[Fair::PerDraw] = draws;
    for (int n = 1; n <= Fair::Numbers; ++n) {
      const int left = Fair::Numbers - n + 1;
      int takenTotal = 0;
      for (int r = 1; r <= Fair::PerDraw; ++r) {
        const int trials = withPlaces[static_cast<std::size_t>(r)];
        if (trials == 0) continue;
        int taken = trials;
        if (r < left) {
          boost::random::binomial_distribution<int, double> pick(trials,
                                                                 static_cast<double>(r) / left);
          taken = pick(engine_);
        }
        withPlaces[static_cast<std::size_t>(r)] -= taken;
        withPlaces[static_cast<std::size_t>(r) - 1] += taken;
        takenTotal += taken;
      }
      count[static_cast<std::size_t>(n)] = takenTotal;
    }
    return count;
  }

 private:
  static constexpr std::uint32_t ShuffleWays = 35u * 34u * 33u * 32u * 31u;

  // A uniform integer 0..bound-1 from 32 bits of the engine, by rejection (Lemire).
  std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t m = (engine_() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        m = (engine_() >> 32) * bound;
        low = static_cast<std::uint32_t>(m);
      }
    }
    return static_cast<std::uint32_t>(m >> 32);
  }

  std::mt19937_64 engine_;
  std::array<std::uint8_t, Fair::Numbers> pool_{};
};
