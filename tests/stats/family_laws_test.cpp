#include "stats/family_laws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/backtest.h"
#include "stats/fair_draws.h"
#include "stats/fair_game.h"

TEST(FamilyLaws, WholeCurveBandIsTheBrownianNinetyFivePoint) {
  EXPECT_NEAR(BrownianMaxBelow(Fair::WholeCurveBand), 0.95, 1e-4);
  EXPECT_LT(BrownianMaxBelow(2.2), 0.95);
  EXPECT_GT(BrownianMaxBelow(2.3), 0.95);
  EXPECT_EQ(BrownianMaxBelow(0), 0.0);
  EXPECT_NEAR(WholeCurveBand(612), 2.2414 * std::sqrt(612 * 450.0 / 833), 1e-12);
}

TEST(FamilyLaws, KolmogorovSurvivalAtKnownPointsAndAcrossItsTwoSeries) {
  EXPECT_NEAR(KolmogorovAbove(1.3581), 0.05, 1e-4);
  EXPECT_NEAR(KolmogorovAbove(1.6276), 0.01, 1e-4);
  EXPECT_NEAR(KolmogorovAbove(0.8276), 0.50, 1e-3);
  EXPECT_EQ(KolmogorovAbove(0), 1.0);
  // The two series meet where the function switches between them.
  EXPECT_NEAR(KolmogorovAbove(1 - 1e-9), KolmogorovAbove(1 + 1e-9), 1e-8);
}

TEST(FamilyLaws, AFairRulesCurveStaysInsideTheWholeBandAtLeastNinetyFivePercent) {
  // A fixed pick against fair draws, which is what any rule is under a fair game. The
  // walk of whole draws stays inside a little more often than the continuous limit.
  FairDraws fair(5);
  constexpr int Tests = 4000;
  constexpr int Draws = 612;
  const double band7 = 7 * WholeCurveBand(Draws);
  int inside = 0;
  for (int h = 0; h < Tests; ++h) {
    long long sum7 = 0;
    bool stays = true;
    for (int t = 0; t < Draws; ++t) {
      int matches = 0;
      for (std::uint8_t v : fair.Next()) matches += v <= 5 ? 1 : 0;
      sum7 += 7 * matches - 5;
      if (std::fabs(static_cast<double>(sum7)) > band7) stays = false;
    }
    inside += stays ? 1 : 0;
  }
  const double share = static_cast<double>(inside) / Tests;
  // Simulated at 95.4 %; three standard errors either side.
  EXPECT_NEAR(share, 0.954, 3 * std::sqrt(0.954 * 0.046 / Tests));
}
