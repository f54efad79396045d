#include "model/random_pick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Pick = std::array<std::uint8_t, 5>;

std::string PickText(const Pick& p) {
  std::string s;
  for (auto n : p) s += std::to_string(n) + " ";
  return s;
}

bool IsValidPick(const Pick& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] < 1 || p[i] > 35) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (p[i] == p[j]) return false;
  }
  return true;
}

// The engine exactly as a generation seeds it.
std::mt19937 EngineFor(std::uint64_t seed) {
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  return std::mt19937(seq);
}

TEST(RandomPickTest, EveryPickIsFiveDistinctNumbersInRange) {
  RandomPick pick{};
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    pick = RandomPickFrom(seed);
    ASSERT_TRUE(IsValidPick(pick)) << "seed " << seed << ": " << PickText(pick);
  }
}

TEST(RandomPickTest, ARepeatedCandidateIsDrawnAgain) {
  RandomPick pick{};
  // The pick is the first five distinct candidates in drawing order, so a seed whose
  // early candidates repeat must skip the repeat rather than bend it to another value.
  int seedsWithRepeats = 0;
  for (std::uint64_t seed = 0; seed < 500; ++seed) {
    std::mt19937 engine = EngineFor(seed);
    std::vector<std::uint8_t> distinct;
    int candidates = 0;
    while (distinct.size() < 5) {
      const auto v = static_cast<std::uint8_t>(UniformBelow(engine, 35) + 1);
      ++candidates;
      if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
    }
    if (candidates > 5) ++seedsWithRepeats;
    pick = RandomPickFrom(seed);
    EXPECT_EQ(std::vector<std::uint8_t>(pick.begin(), pick.end()), distinct) << "seed " << seed;
  }
  // About a quarter of all picks meet a repeat; the rule above must have been exercised.
  EXPECT_GT(seedsWithRepeats, 50);
}

TEST(RandomPickTest, ASeedGivesTheSamePickWithEveryBuild) {
  RandomPick pick{};
  // mt19937 and seed_seq are fully specified and the mapping to 1..35 is our own, so
  // this pick may not change with the compiler or its library.
  pick = RandomPickFrom(20240101);
  const Pick first = pick;
  pick = RandomPickFrom(20240101);
  EXPECT_EQ(pick, first);
  pick = RandomPickFrom(1);
  EXPECT_EQ(pick, (Pick{25, 16, 6, 13, 29})) << PickText(pick);
}

TEST(RandomPickTest, PicksKeepTheirDrawingOrder) {
  RandomPick pick{};
  // Some seed must give a pick that is not ascending: the sort belongs to the screen.
  bool unsorted = false;
  for (std::uint64_t seed = 0; seed < 20 && !unsorted; ++seed) {
    pick = RandomPickFrom(seed);
    unsorted = !std::is_sorted(pick.begin(), pick.end());
  }
  EXPECT_TRUE(unsorted);
}

TEST(RandomPickTest, ClockSeededPicksAreValid) {
  RandomPick pick{};
  for (int i = 0; i < 50; ++i) {
    pick = NewRandomPick();
    ASSERT_TRUE(IsValidPick(pick)) << PickText(pick);
  }
}

TEST(UniformBelowTest, StaysBelowTheBound) {
  std::mt19937 engine = EngineFor(99);
  for (std::uint32_t n : {1u, 2u, 35u, 1000u, 0x80000001u, 0xFFFFFFFFu}) {
    for (int i = 0; i < 2000; ++i) ASSERT_LT(UniformBelow(engine, n), n) << n;
  }
}

TEST(UniformBelowTest, ZeroBoundGivesZeroInsteadOfDividing) {
  std::mt19937 engine = EngineFor(5);
  EXPECT_EQ(UniformBelow(engine, 0), 0u);
}

TEST(UniformBelowTest, EveryValueOfThirtyFiveAboutEquallyOften) {
  const std::uint64_t seed = 12345;
  std::mt19937 engine = EngineFor(seed);
  std::array<int, 35> counts{};
  constexpr int Draws = 35 * 2000;
  for (int i = 0; i < Draws; ++i) ++counts[UniformBelow(engine, 35)];
  double chi2 = 0;
  for (int c : counts) chi2 += (c - 2000.0) * (c - 2000.0) / 2000.0;
  // 34 degrees of freedom: 65 is beyond the 0.1 % point.
  EXPECT_LT(chi2, 65.0) << "seed " << seed;
}

TEST(UniformBelowTest, LargeBoundsAreNotBiasedTowardLowValues) {
  // With n = 3 * 2^30 a plain modulo would give the lowest third twice as often.
  const std::uint64_t seed = 777;
  std::mt19937 engine = EngineFor(seed);
  constexpr std::uint32_t n = 3u << 30;
  int low = 0;
  constexpr int Draws = 30000;
  for (int i = 0; i < Draws; ++i) low += UniformBelow(engine, n) < (1u << 30) ? 1 : 0;
  EXPECT_NEAR(low, Draws / 3, 600) << "seed " << seed;
}

}  // namespace
