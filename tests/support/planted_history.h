#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "model/draw_history.h"
#include "stats/fair_draws.h"

// Histories made for the tests: fair ones, and ones with one number drawn at a chosen
// multiple of its fair chance.

// `draws` rows of five distinct numbers each taken by the standard Mersenne Twister from
// the numbers not yet in the row: the same rows for a seed on every library.
inline std::vector<DrawRow> TwisterRows(unsigned seed, int draws) {
  std::mt19937 random(seed);
  std::vector<DrawRow> rows;
  for (int r = 0; r < draws; ++r) {
    std::vector<std::uint8_t> pool;
    for (int v = 1; v <= 35; ++v) pool.push_back(static_cast<std::uint8_t>(v));
    DrawRow row{};
    for (int j = 0; j < 5; ++j) {
      const std::size_t pick = random() % pool.size();
      row[static_cast<std::size_t>(j)] = pool[pick];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<DrawRow> FairHistory(std::uint64_t seed, int draws) {
  FairDraws fair(seed);
  std::vector<DrawRow> rows;
  rows.reserve(static_cast<std::size_t>(draws));
  for (int i = 0; i < draws; ++i) rows.push_back(fair.Next());
  return rows;
}

// Draw t holds `number` with chance ratio(t)/7, the other places taken uniformly from
// the other 34 numbers.
template <typename Ratio>
std::vector<DrawRow> PlantedHistory(std::uint64_t seed, int draws, int number, Ratio ratio) {
  std::mt19937_64 engine(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<DrawRow> rows;
  rows.reserve(static_cast<std::size_t>(draws));
  for (int t = 0; t < draws; ++t) {
    std::vector<std::uint8_t> others;
    for (int n = 1; n <= 35; ++n)
      if (n != number) others.push_back(static_cast<std::uint8_t>(n));
    std::shuffle(others.begin(), others.end(), engine);
    DrawRow row{others[0], others[1], others[2], others[3], others[4]};
    if (unit(engine) < ratio(t) / 7.0) row[4] = static_cast<std::uint8_t>(number);
    rows.push_back(row);
  }
  return rows;
}
