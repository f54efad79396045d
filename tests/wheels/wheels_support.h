/*
 * Lists a pool's tickets by brute force, for tests that need the complete set.
 */
#pragma once

#include <vector>

#include "naive_cover.h"
#include "wheels/wheel_sets.h"

// Every five-number ticket of the pool.
inline std::vector<NumberMask> AllTickets(NumberMask pool) {
  const std::vector<int> numbers = NumbersOf(pool);
  const int v = static_cast<int>(numbers.size());
  std::vector<NumberMask> out;
  // Bit i of pick stands for numbers[i]; all 2^v patterns are tried, 1024 for the 252 tickets of
  // 10 numbers, so keep pools small.
  for (std::uint64_t pick = 0; pick < (std::uint64_t{1} << v); ++pick) {
    if (std::popcount(pick) != TicketSize) continue;
    NumberMask t = 0;
    for (int i = 0; i < v; ++i)
      if ((pick >> i) & 1U) t |= BitOf(numbers[static_cast<std::size_t>(i)]);
    out.push_back(t);
  }
  return out;
}
