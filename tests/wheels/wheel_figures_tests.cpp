#include <gtest/gtest.h>

#include "base/number_text.h"
#include "wheels/wheel_figures.h"
#include "wheels_support.h"

namespace {

constexpr double Eps = 1e-12;

TEST(WheelFigures, SixNumbersByHand) {
  const NumberMask pool = (NumberMask{1} << 6) - 1;
  // 5 if 5 on six numbers: the six tickets, won exactly when the draw is one of them.
  const auto all = AllTickets(pool);
  const WheelFigures f = FiguresOf(pool, {5, 5}, all);
  EXPECT_EQ(f.ConditionDraws, 6);
  EXPECT_EQ(f.PrizeDraws, 6);
  EXPECT_NEAR(f.RandomOnPool, 6.0 / AllDraws, Eps);
  // Two in the pool: C(6,2) C(29,3) + C(6,3) C(29,2) + C(6,4) 29 + C(6,5).
  EXPECT_EQ(ConditionDraws(6, 2), 15 * 3654 + 20 * 406 + 15 * 29 + 6);
  // One random ticket of the six is as good as any fixed one: 45101 draws for 2 matches.
  EXPECT_NEAR(RandomTicketsChance(6, 1, 2), 45101.0 / AllDraws, Eps);
  EXPECT_NEAR(RandomTicketsChance(35, 1, 3), 4501.0 / AllDraws, Eps);
  // Two of the six: a draw inside the pool is won by either with 2/6 = 1/3.
  EXPECT_NEAR(RandomTicketsChance(6, 2, 5), 6.0 / AllDraws / 3, Eps);
}

TEST(WheelFigures, TheFiguresOfThePromise) {
  struct Row {
    int V;
    int M;
    const char* OneIn;
  };
  const Row rows[] = {{12, 5, "410"}, {15, 5, "108"}, {20, 5, "20.9"}, {12, 3, "4.8"}};
  for (const Row& r : rows) {
    const double share = static_cast<double>(ConditionDraws(r.V, r.M)) / AllDraws;
    EXPECT_EQ(FormatOneIn(share), r.OneIn) << r.V;
  }
  // 732 random distinct tickets on all 35 miss 3 matches in 0.0036 % of draws.
  EXPECT_EQ(FormatFinePercent(1 - RandomTicketsChance(35, 732, 3)), "0.0036");
  EXPECT_EQ(FormatFinePercent(RandomTicketsChance(35, 732, 3)), "99.9964");
  EXPECT_EQ(FormatFinePercent(0.209), "20.9");
  EXPECT_EQ(FormatFinePercent(1), "100");
  EXPECT_EQ(FormatFinePercent(0), "0");
}

TEST(WheelFigures, TheSentence) {
  WheelFigures f;
  f.Tickets = 29;
  f.Pool = 12;
  f.Promise = {3, 3};
  f.ConditionDraws = ConditionDraws(12, 3);
  f.PrizeDraws = f.ConditionDraws;
  f.RandomOnPool = 0.1234;
  f.RandomOnAll = 0.05678;
  EXPECT_EQ(WheelSentence(f),
            "These 29 tickets promise 3 matches when 3 of the 5 are among your 12: that happens "
            "in 1 of 4.8 draws (20.9 %). In any draw they win 3 or more with a chance of 20.9 %; "
            "29 random tickets on your 12 numbers would do so with 12.3 %, on all 35 numbers "
            "with 5.7 %.");
}

TEST(WheelPool, BadPoolsAreNamed) {
  struct Row {
    std::vector<int> Numbers;
    const char* Message;
  };
  const Row rows[] = {
      {{1, 2, 3, 4, 5, 36}, "the pool holds 36, which is not a number 1 to 35"},
      {{1, 2, 3, 4, 5, 0}, "the pool holds 0, which is not a number 1 to 35"},
      {{1, 2, 3, 4, 5, 5, 6}, "the pool holds 5 twice"},
      {{1, 2, 3, 4, 5}, "the pool holds 5 numbers; a wheel needs at least 6"},
  };
  for (const Row& r : rows) {
    const auto pool = PoolOf(r.Numbers);
    ASSERT_FALSE(pool);
    EXPECT_EQ(pool.Error(), r.Message);
  }
  const std::vector<int> good{9, 1, 35, 4, 7, 20};
  const auto pool = PoolOf(good);
  ASSERT_TRUE(pool);
  EXPECT_EQ(CommaText(*pool), "1,4,7,9,20,35");
  EXPECT_TRUE(CheckGuarantee({2, 5}));
  EXPECT_FALSE(CheckGuarantee({3, 2}));
  EXPECT_FALSE(CheckGuarantee({1, 1}));
  EXPECT_FALSE(CheckGuarantee({3, 6}));
}

}  // namespace
