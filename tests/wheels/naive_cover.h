#pragma once

#include <bit>
#include <optional>
#include <vector>

#include "wheels/wheel_sets.h"

// The plainest check there is, apart from the module's: every m-set of the pool against
// every ticket by counting common bits.
inline std::vector<NumberMask> NaiveUncovered(NumberMask pool,
                                              const std::vector<NumberMask>& tickets, Guarantee g) {
  const std::vector<int> numbers = NumbersOf(pool);
  const int v = static_cast<int>(numbers.size());
  std::vector<NumberMask> out;
  for (std::uint64_t pick = 0; pick < (std::uint64_t{1} << v); ++pick) {
    if (std::popcount(pick) != g.M) continue;
    NumberMask s = 0;
    for (int i = 0; i < v; ++i)
      if ((pick >> i) & 1U) s |= BitOf(numbers[static_cast<std::size_t>(i)]);
    bool served = false;
    for (const NumberMask t : tickets) served = served || std::popcount(s & t) >= g.T;
    if (!served) out.push_back(s);
  }
  return out;
}
