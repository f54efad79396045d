/*
 * Makes a pick of five distinct numbers by seeding a Mersenne Twister, mapping its output evenly
 * to 1..35 and redrawing repeats, so equal seeds give equal picks.
 */
#include "model/random_pick.h"

#include <chrono>

std::uint32_t UniformBelow(std::mt19937& engine, std::uint32_t n) {
  if (n == 0) return 0;  // no range to draw from
  // Reject the top partial block of the 32-bit range so every residue is equally likely.
  const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % n + 1) % n;
  std::uint32_t v = 0;
  // For n = 35 the limit is 4294967284: the top 11 values are drawn again, leaving a whole
  // multiple of 35.
  do {
    v = static_cast<std::uint32_t>(engine());
  } while (v > limit);
  return v % n;
}

RandomPick RandomPickFrom(std::uint64_t seed) {
  RandomPick pick{};
  // seed_seq keeps 32 bits of each value, so the seed goes in as two halves.
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  std::mt19937 engine(seq);
  for (std::size_t p = 0; p < pick.size(); ++p) {
    bool repeated = true;
    std::uint8_t v = 0;
    while (repeated) {
      v = static_cast<std::uint8_t>(UniformBelow(engine, 35) + 1);
      repeated = false;
      for (std::size_t q = 0; q < p; ++q) repeated = repeated || pick[q] == v;
    }
    pick[p] = v;
  }
  return pick;
}

RandomPick NewRandomPick() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
  return RandomPickFrom(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}
