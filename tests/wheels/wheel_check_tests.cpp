#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "wheels/wheel_check.h"
#include "wheels_support.h"

namespace {

NumberMask PoolOfFirst(int v) {
  return (NumberMask{1} << v) - 1;
}

// Every ticket of the pool, then those that would serve one chosen m-set taken away.
struct Planted {
  int V;
  Guarantee G;
};

class PlantedGap : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedGap, IsFoundWhereverItIs) {
  const auto [v, g] = GetParam();
  // A pool that is not the lowest numbers, so positions and numbers differ.
  NumberMask pool = 0;
  for (int i = 0; i < v; ++i) pool |= BitOf(35 - 3 * i);
  const std::vector<int> numbers = NumbersOf(pool);
  std::mt19937 rng(static_cast<unsigned>(v * 100 + g.T * 10 + g.M));
  for (int round = 0; round < 6; ++round) {
    std::vector<int> shuffled = numbers;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    NumberMask gap = 0;
    for (int i = 0; i < g.M; ++i) gap |= BitOf(shuffled[static_cast<std::size_t>(i)]);
    std::vector<NumberMask> tickets;
    for (const NumberMask t : AllTickets(pool))
      if (CountOf(t & gap) < g.T) tickets.push_back(t);
    const auto naive = NaiveUncovered(pool, tickets, g);
    SCOPED_TRACE("gap " + CommaText(gap));
    ASSERT_NE(std::find(naive.begin(), naive.end(), gap), naive.end());
    const auto first = FirstUncovered(pool, tickets, g);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(std::find(naive.begin(), naive.end(), *first) != naive.end());
    if (g.T == g.M) {
      // Only the planted set lacks a ticket, for t = m.
      EXPECT_EQ(naive.size(), 1U);
      EXPECT_EQ(*first, gap);
    }
    // With every ticket back the guarantee holds.
    EXPECT_FALSE(FirstUncovered(pool, AllTickets(pool), g).has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(Guarantees, PlantedGap,
                         ::testing::Values(Planted{8, {2, 2}}, Planted{8, {3, 3}},
                                           Planted{9, {4, 4}}, Planted{8, {5, 5}},
                                           Planted{9, {2, 3}}, Planted{9, {2, 5}},
                                           Planted{10, {3, 4}}, Planted{9, {3, 5}},
                                           Planted{8, {4, 5}}));

TEST(WheelCheck, TicketsOutsideThePoolCountOnlyByTheirNumbersInIt) {
  const NumberMask pool = PoolOfFirst(6);
  // 1 2 3 plus two numbers outside: meets {1,2,3} in three, so 3 if 3 holds for it.
  const NumberMask half = BitOf(1) | BitOf(2) | BitOf(3) | BitOf(30) | BitOf(31);
  const auto first = FirstUncovered(pool, std::vector<NumberMask>{half}, {3, 3});
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(CommaText(*first), "1,2,4");
  EXPECT_EQ(FirstUncovered(pool, {}, {2, 2}), std::optional<NumberMask>(BitOf(1) | BitOf(2)));
}

TEST(WheelCheck, WinningDrawsCountsByHand) {
  // One ticket, 2 or more matches: sum_{j>=2} C(5,j) C(30,5-j) = 40600 + 4350 + 150 + 1.
  const NumberMask ticket = PoolOfFirst(5);
  EXPECT_EQ(WinningDraws(std::vector<NumberMask>{ticket}, 2), 45101);
  EXPECT_EQ(WinningDraws(std::vector<NumberMask>{ticket}, 3), 4501);
  EXPECT_EQ(WinningDraws(std::vector<NumberMask>{ticket}, 5), 1);
  // Two tickets sharing 1 2 3 4: each wins 4 or more in 1 + 5 * 30 = 151 draws; both in
  // the 31 draws holding 1 2 3 4 and in the 4 holding three of them with 5 and 6.
  const NumberMask other = (ticket & ~BitOf(5)) | BitOf(6);
  const std::vector<NumberMask> two{ticket, other};
  EXPECT_EQ(WinningDraws(two, 5), 2);
  EXPECT_EQ(WinningDraws(two, 4), 2 * 151 - 35);
}

}  // namespace
