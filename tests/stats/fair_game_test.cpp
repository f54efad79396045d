#include "stats/fair_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A second computation of the binomial tails, by the pmf's recurrence in long double,
// apart from the library the module uses.
struct Tails {
  std::vector<long double> Below;  // [l]: P(C < l)
  std::vector<long double> Above;  // [u]: P(C > u)
};

Tails BinomialTails(int n, long double p) {
  std::vector<long double> pmf(static_cast<std::size_t>(n) + 1);
  // Start at the mode so that no term underflows before the sum needs it.
  const int mode = static_cast<int>(std::floor((n + 1) * p));
  long double logMode = std::lgamma(static_cast<long double>(n) + 1) -
                        std::lgamma(static_cast<long double>(mode) + 1) -
                        std::lgamma(static_cast<long double>(n - mode) + 1) + mode * std::log(p) +
                        (n - mode) * std::log1p(-p);
  pmf[static_cast<std::size_t>(mode)] = std::exp(logMode);
  for (int k = mode + 1; k <= n; ++k)
    pmf[static_cast<std::size_t>(k)] =
        pmf[static_cast<std::size_t>(k - 1)] * (n - k + 1) / k * p / (1 - p);
  for (int k = mode - 1; k >= 0; --k)
    pmf[static_cast<std::size_t>(k)] =
        pmf[static_cast<std::size_t>(k + 1)] * (k + 1) / (n - k) * (1 - p) / p;
  Tails t;
  t.Below.assign(static_cast<std::size_t>(n) + 2, 0);
  t.Above.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int l = 1; l <= n + 1; ++l)
    t.Below[static_cast<std::size_t>(l)] =
        t.Below[static_cast<std::size_t>(l - 1)] + pmf[static_cast<std::size_t>(l - 1)];
  for (int u = n - 1; u >= 0; --u)
    t.Above[static_cast<std::size_t>(u)] =
        t.Above[static_cast<std::size_t>(u + 1)] + pmf[static_cast<std::size_t>(u + 1)];
  return t;
}

}  // namespace

TEST(BinomialBand, MeetsItsDefinitionAgainstASecondComputation) {
  struct Case {
    int Trials;
    double Chance;
  };
  const Case cases[] = {
      // The five spans and two whole histories, for one number's count.
      {12, Fair::DrawChance},
      {24, Fair::DrawChance},
      {52, Fair::DrawChance},
      {104, Fair::DrawChance},
      {208, Fair::DrawChance},
      {820, Fair::DrawChance},
      {19000, Fair::DrawChance},
      // Shared counts with a chosen number drawn m times.
      {1, Fair::PairChance},
      {7, Fair::PairChance},
      {29, Fair::PairChance},
      {117, Fair::PairChance},
      {2714, Fair::PairChance},
  };
  for (const Case& c : cases) {
    const CountBand band = BinomialBand(c.Trials, c.Chance);
    const Tails t = BinomialTails(c.Trials, c.Chance);
    const auto L = static_cast<std::size_t>(band.Low);
    const auto U = static_cast<std::size_t>(band.High);
    SCOPED_TRACE(testing::Message()
                 << "trials " << c.Trials << " band " << band.Low << ".." << band.High);
    // Largest l with P(C < l) <= 0.025; smallest u with P(C > u) <= 0.025.
    EXPECT_LE(t.Below[L], 0.025L);
    EXPECT_GT(t.Below[L + 1], 0.025L);
    EXPECT_LE(t.Above[U], 0.025L);
    if (U > 0) {
      EXPECT_GT(t.Above[U - 1], 0.025L);
    }
    EXPECT_NEAR(band.Below, static_cast<double>(t.Below[L]), 1e-12);
    EXPECT_NEAR(band.Above, static_cast<double>(t.Above[U]), 1e-12);
  }
}

TEST(BinomialBand, KnownBands) {
  // 208 draws: 20 to 40, and 1.285 of the 35 numbers outside by chance.
  const CountBand year = BinomialBand(208, Fair::DrawChance);
  EXPECT_EQ(year.Low, 20);
  EXPECT_EQ(year.High, 40);
  EXPECT_NEAR(35 * (year.Below + year.Above), 1.285, 0.0005);
  // 12 draws: P(C = 0) = (6/7)^12 = 0.157, so no count is too low.
  const CountBand weeks = BinomialBand(12, Fair::DrawChance);
  EXPECT_EQ(weeks.Low, 0);
  EXPECT_EQ(weeks.Below, 0);
  EXPECT_EQ(weeks.High, 4);
  // No trials: nothing can fall outside.
  const CountBand none = BinomialBand(0, Fair::PairChance);
  EXPECT_EQ(none.Low, 0);
  EXPECT_EQ(none.High, 0);
  EXPECT_FALSE(none.Outside(0));
  EXPECT_TRUE(year.Outside(19));
  EXPECT_FALSE(year.Outside(20));
  EXPECT_FALSE(year.Outside(40));
  EXPECT_TRUE(year.Outside(41));
}

TEST(ChiSquareTail, PublishedCriticalValues) {
  struct Case {
    double X;
    int Df;
    double P;
    double Tolerance;
  };
  // Upper critical values of printed chi-square tables, to their printed digits.
  const Case cases[] = {
      {3.841, 1, 0.05, 5e-5},
      {6.635, 1, 0.01, 5e-6},
      {18.307, 10, 0.05, 5e-6},
      {48.602, 34, 0.05, 5e-6},
      {56.061, 34, 0.01, 5e-6},
      // Two degrees of freedom: exactly exp(-x/2).
      {3.0, 2, 0.22313016014842982, 1e-14},
  };
  for (const Case& c : cases) EXPECT_NEAR(ChiSquareTail(c.X, c.Df), c.P, c.Tolerance) << c.X;
  EXPECT_EQ(ChiSquareTail(0, 34), 1.0);
}

TEST(TwoSidedNormalP, PublishedValues) {
  EXPECT_NEAR(TwoSidedNormalP(1.96), 0.0499958, 1e-7);
  EXPECT_NEAR(TwoSidedNormalP(-1.96), 0.0499958, 1e-7);
  EXPECT_NEAR(TwoSidedNormalP(2.5758), 0.0100, 1e-5);
  EXPECT_NEAR(TwoSidedNormalP(1.0), 0.3173105, 1e-7);
  EXPECT_EQ(TwoSidedNormalP(0), 1.0);
}

TEST(GapAtLeast, SixSeventhsPerDraw) {
  EXPECT_EQ(GapAtLeast(0), 1.0);
  EXPECT_DOUBLE_EQ(GapAtLeast(1), 6.0 / 7.0);
  EXPECT_NEAR(GapAtLeast(22), 0.033664, 1e-6);
}

TEST(HolmAdjust, StepDownWithRunningMaximumAndCap) {
  struct Case {
    std::vector<double> P;
    std::vector<double> Adjusted;
  };
  const Case cases[] = {
      // sorted 0.005, 0.01, 0.03, 0.04: 4 x 0.005, 3 x 0.01, 2 x 0.03, then the running
      // maximum keeps 0.06 over 1 x 0.04.
      {{0.01, 0.04, 0.03, 0.005}, {0.03, 0.06, 0.06, 0.02}},
      // Capped at 1.
      {{0.5, 0.6}, {1.0, 1.0}},
      // Equal p values get equal adjusted values.
      {{0.02, 0.02, 0.5}, {0.06, 0.06, 0.5}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> got = HolmAdjust(c.P);
    ASSERT_EQ(got.size(), c.Adjusted.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.Adjusted[i], 1e-12) << i;
  }
}
