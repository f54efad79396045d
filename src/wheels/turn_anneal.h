#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "wheels/search_parts.h"

// The annealing for "t if t" wheels, over designs that a turn of the pool's positions
// maps onto themselves. Each ticket kept stands for all its turns; the t-sets fall into
// classes under the turn, each served by all its members or by none, so the search
// places a few tickets against a few classes instead of hundreds against thousands. A
// turn of length 1 moves nothing: that is the plain search over every ticket.
//
// Positions are 0..v-1 (the pool's numbers in order); tickets are masks of them.

// Cycles of one length over the first positions, the rest kept in place;
// `Apply(b, c)` is b turned c times.
class Turning {
 public:
  Turning(int v, int length);
  int Order() const { return length_; }
  std::uint64_t Apply(std::uint64_t b, int c) const {
    const auto& row = map_[static_cast<std::size_t>(c)];
    std::uint64_t out = 0;
    for (; b != 0; b &= b - 1)
      out |= std::uint64_t{1} << row[static_cast<std::size_t>(std::countr_zero(b))];
    return out;
  }
  // Every turn of every ticket, each once, sorted.
  std::vector<std::uint64_t> Expanded(std::span<const std::uint64_t> tickets) const;

 private:
  int length_;
  std::vector<std::array<std::int8_t, 64>> map_;
};

struct AnnealPlan {
  double Hot = 0.25;   // the temperature each round starts at
  double Cold = 0.03;  // and falls to, geometrically
  // Steps in one round: Round + PerTicket times the tickets kept.
  std::uint64_t Round = 100000;
  std::uint64_t PerTicket = 2000;
};

// The smallest design reached (every turn of its tickets listed, sorted), starting from
// the tickets `start` (each standing for its turns; a greedy cover when empty or when
// they leave t-sets unserved). Each time every class is served, the ticket whose loss
// unserves fewest goes and the walk goes on. `out` is asked every 256 steps; the walk
// also ends when the design has `goal` tickets or fewer. `steps` counts the trades
// tried. The same seed walks the same designs.
std::vector<std::uint64_t> AnnealTurned(int v, int t, const Turning& turning,
                                        std::span<const std::uint64_t> start,
                                        const AnnealPlan& plan, std::size_t goal, Random& random,
                                        std::uint64_t& steps, const std::function<bool()>& out);
