#include <gtest/gtest.h>

#include <algorithm>

#include "wheels/wheel_bounds.h"
#include "wheels/wheel_search.h"
#include "wheels_support.h"

namespace {

NumberMask Spread(int v) {
  // Numbers 2, 5, 8, ... 35 and then the rest: a pool that is not a run from 1.
  NumberMask pool = 0;
  for (int n = 2; n <= 35 && CountOf(pool) < v; n += 3) pool |= BitOf(n);
  for (int n = 1; n <= 35 && CountOf(pool) < v; ++n) pool |= BitOf(n);
  return pool;
}

struct Case {
  int V;
  Guarantee G;
};

class EveryDesign : public ::testing::TestWithParam<Case> {};

// The search's answers, checked here by the plain count of common numbers and nothing
// of the module's own check.
TEST_P(EveryDesign, KeepsItsPromiseAndNoneBeatsTheBound) {
  const auto [v, g] = GetParam();
  const NumberMask pool = Spread(v);
  WheelLimits limits;
  limits.MaxSteps = 20000;
  limits.Seconds = 60;
  limits.Seed = 7;
  const auto found = FindWheel(pool, g, limits);
  ASSERT_TRUE(found) << found.Error();
  EXPECT_TRUE(NaiveUncovered(pool, found->Tickets, g).empty());
  for (const NumberMask t : found->Tickets) {
    EXPECT_EQ(CountOf(t), 5);
    EXPECT_EQ(t & ~pool, 0U);
  }
  EXPECT_GE(static_cast<std::int64_t>(found->Tickets.size()), found->LowerBound);
  EXPECT_EQ(found->LowerBound, WheelLowerBound(v, g));
}

INSTANTIATE_TEST_SUITE_P(Requests, EveryDesign,
                         ::testing::Values(Case{6, {2, 2}}, Case{6, {5, 5}}, Case{7, {2, 2}},
                                           Case{9, {3, 3}}, Case{10, {2, 3}}, Case{11, {4, 4}},
                                           Case{12, {3, 3}}, Case{12, {3, 4}}, Case{12, {2, 5}},
                                           Case{13, {4, 5}}, Case{14, {3, 5}}, Case{15, {2, 4}},
                                           Case{16, {4, 4}}, Case{18, {3, 3}}, Case{21, {2, 2}},
                                           Case{25, {3, 3}}));

TEST(WheelSearch, TheSameSeedWalksTheSameDesigns) {
  // A plain walk for m > t, and for "3 if 3" on 20 numbers the full-turn walk and the
  // start of a half-turn walk after it.
  const Case requests[] = {{14, {3, 4}}, {20, {3, 3}}};
  for (const auto& [v, g] : requests) {
    const NumberMask pool = Spread(v);
    WheelLimits limits;
    limits.MaxSteps = v == 20 ? 1500000 : 30000;
    limits.Seconds = 60;
    limits.Seed = 11;
    const auto a = FindWheel(pool, g, limits);
    const auto b = FindWheel(pool, g, limits);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Tickets, b->Tickets) << v;
    EXPECT_EQ(a->Steps, b->Steps) << v;
    limits.Seed = 12;
    const auto c = FindWheel(pool, g, limits);
    ASSERT_TRUE(c);
    EXPECT_TRUE(NaiveUncovered(pool, c->Tickets, g).empty()) << v;
  }
}

TEST(WheelSearch, ALongerSearchGoesOnFromTheDesignItIsGiven) {
  const NumberMask pool = Spread(12);
  WheelLimits limits;
  limits.MaxSteps = 1;
  limits.Seconds = 60;
  const auto first = FindWheel(pool, {3, 3}, limits);
  ASSERT_TRUE(first);
  limits.MaxSteps = 200000;
  limits.Seed = 2;
  const auto longer = FindWheel(pool, {3, 3}, limits, first->Tickets);
  ASSERT_TRUE(longer);
  EXPECT_LE(longer->Tickets.size(), first->Tickets.size());
  EXPECT_TRUE(NaiveUncovered(pool, longer->Tickets, {3, 3}).empty());
  // A start that is no design of this request is passed over, not trusted.
  const std::vector<NumberMask> broken(first->Tickets.begin(), first->Tickets.begin() + 3);
  const auto fresh = FindWheel(pool, {3, 3}, limits, broken);
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(NaiveUncovered(pool, fresh->Tickets, {3, 3}).empty());
}

TEST(WheelSearch, AllThirtyFiveNumbersThreeIfThreeStartFromATurnFixedDesign) {
  // A short walk on the largest pool: the design that turning the numbers round maps
  // onto itself is some forty tickets below the plain greedy cover (850), and the answer
  // must show it and still hold every one of the 6,545 3-sets, counted here by three
  // loops.
  const NumberMask all = (NumberMask{1} << 35) - 1;
  WheelLimits limits;
  limits.MaxSteps = 2000000;
  limits.Seconds = 60;
  limits.Seed = 3;
  const auto found = FindWheel(all, {3, 3}, limits);
  ASSERT_TRUE(found) << found.Error();
  EXPECT_LE(found->Tickets.size(), 810U);
  int unserved = 0;
  for (int a = 1; a <= 35; ++a)
    for (int b = a + 1; b <= 35; ++b)
      for (int c = b + 1; c <= 35; ++c) {
        const NumberMask s = BitOf(a) | BitOf(b) | BitOf(c);
        const bool held = std::any_of(found->Tickets.begin(), found->Tickets.end(),
                                      [&](NumberMask t) { return (t & s) == s; });
        unserved += held ? 0 : 1;
      }
  EXPECT_EQ(unserved, 0);
  for (const NumberMask t : found->Tickets) EXPECT_EQ(CountOf(t), 5);
}

TEST(WheelSearch, RefusesWhatCannotBeAsked) {
  WheelLimits limits;
  EXPECT_FALSE(FindWheel(Spread(12), {4, 3}, limits));
  EXPECT_FALSE(FindWheel(Spread(12), {1, 3}, limits));
  EXPECT_FALSE(FindWheel(Spread(5), {2, 2}, limits));
}

TEST(WheelSearch, AStopRequestEndsWithAVerifiedDesign) {
  std::atomic<bool> stop{true};
  WheelLimits limits;
  limits.Seconds = 60;
  const auto found = FindWheel(Spread(20), {3, 3}, limits, {}, &stop);
  ASSERT_TRUE(found);
  EXPECT_TRUE(NaiveUncovered(Spread(20), found->Tickets, {3, 3}).empty());
}

}  // namespace
