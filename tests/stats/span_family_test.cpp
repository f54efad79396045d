#include "stats/span_family.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <vector>

#include "model/delivered_history.h"
#include "stats/count_chance.h"
#include "stats/family_simulation.h"
#include "stats/gap_chance.h"
#include "stats/span_power.h"
#include "stats/spread_simulation.h"
#include "support/planted_history.h"

namespace {

// Inclusion-exclusion in long double: fine where the terms do not cancel too badly.
long double LargestGapByInclusionExclusion(int g) {
  long double sum = 0;
  long double choose35 = 1;  // C(35, k)
  for (int k = 1; k <= 35; ++k) {
    choose35 = choose35 * (35 - k + 1) / k;
    long double absent = 1;  // C(35-k, 5) / C(35, 5)
    for (int j = 0; j < 5; ++j) absent *= static_cast<long double>(35 - k - j) / (35 - j);
    if (absent <= 0) break;
    const long double term = choose35 * std::pow(absent, static_cast<long double>(g));
    sum += k % 2 == 1 ? term : -term;
  }
  return sum;
}

// The whole history's spread tally is simulated once for all the histories of a length.
std::array<SpanChance, 6> Spans(std::span<const DrawRow> history, const SpreadTails& tails) {
  std::array<SpanChance, 6> spans;
  for (int s = 1; s <= 6; ++s)
    spans[static_cast<std::size_t>(s - 1)] = AnalyzeChance(SpanRows(history, s), tails);
  return spans;
}

}  // namespace

TEST(LargestGap, AgreesWithInclusionExclusionAndTheFewDrawsThatMustMiss) {
  // Six draws hold at most 30 numbers: some number is always missing.
  for (int g = 0; g <= 6; ++g) EXPECT_EQ(LargestGapAtLeast(g), 1.0) << g;
  for (int g = 7; g <= 120; ++g)
    EXPECT_NEAR(LargestGapAtLeast(g), static_cast<double>(LargestGapByInclusionExclusion(g)), 1e-9)
        << g;
  // Past where inclusion-exclusion is clean, it is nearly 35 (6/7)^g.
  EXPECT_NEAR(LargestGapAtLeast(200) / (35 * std::pow(6.0 / 7, 200)), 1, 1e-6);
  // Longer gaps are never more likely.
  for (int g = 1; g < 300; ++g) EXPECT_LE(LargestGapAtLeast(g + 1), LargestGapAtLeast(g));
}

TEST(LargestGap, DeliveredHistoryNumber29) {
  const GapChance g = AnalyzeGaps(DeliveredHistory());
  EXPECT_EQ(g.Longest, 22);
  EXPECT_EQ(g.LongestNumber, 29);
  EXPECT_NEAR(g.AtLeast[29], 0.034, 0.0005);
  EXPECT_NEAR(g.LargestAtLeast, 0.72, 0.005);
  // Ties go to the lower number.
  const std::vector<DrawRow> rows = {{1, 2, 3, 4, 5}};
  EXPECT_EQ(AnalyzeGaps(rows).LongestNumber, 6);
  EXPECT_EQ(AnalyzeGaps(rows).Longest, 1);
}

TEST(SpanPower, ClopperPearsonEnds) {
  // No count: the upper end solves (1 - p)^n = 0.025.
  const ChanceRatioInterval none = ClopperPearsonRatio(0, 12);
  EXPECT_EQ(none.Low, 0.0);
  EXPECT_NEAR(none.High, 7 * (1 - std::pow(0.025, 1.0 / 12)), 1e-12);
  // Every draw: the lower end solves p^n = 0.025.
  const ChanceRatioInterval all = ClopperPearsonRatio(12, 12);
  EXPECT_NEAR(all.Low, 7 * std::pow(0.025, 1.0 / 12), 1e-12);
  EXPECT_NEAR(all.High, 7.0, 1e-12);
  // Between: each end puts 2.5 % in its tail.
  const ChanceRatioInterval mid = ClopperPearsonRatio(30, 208);
  using boost::math::binomial_distribution;
  EXPECT_NEAR(boost::math::cdf(
                  boost::math::complement(binomial_distribution<double>(208, mid.Low / 7), 29)),
              0.025, 1e-9);
  EXPECT_NEAR(boost::math::cdf(binomial_distribution<double>(208, mid.High / 7), 30), 0.025, 1e-9);
  // About 0.70 to 1.40 times the fair chance at 208 draws.
  EXPECT_NEAR(mid.Low, 0.70, 0.03);
  EXPECT_NEAR(mid.High, 1.40, 0.03);
}

TEST(SpanPower, MinDetectableRatioIsTheFirstHundredthCaughtFourTimesInFive) {
  for (int draws : {12, 24, 52, 104, 208, 820, 19000}) {
    const CountBand band = BinomialBand(draws, Fair::DrawChance);
    const double r = MinDetectableRatio(draws, band);
    EXPECT_GE(CaughtChance(draws, band, r), 0.80) << draws;
    const double hundredths = std::round(r * 100);
    if (r > 1.0) {
      EXPECT_LT(CaughtChance(draws, band, (hundredths - 1) / 100), 0.80) << draws;
    }
    EXPECT_NEAR(hundredths, r * 100, 1e-9) << draws;
  }
  EXPECT_DOUBLE_EQ(MinDetectableRatio(208, BinomialBand(208, Fair::DrawChance)), 1.54);
  EXPECT_EQ(MinDetectableRatio(0, CountBand{}), 0.0);
  // By hand: over two draws with band 0..1, a number is caught when in both, with
  // chance (r/7)^2, which reaches 0.80 first at r = 7 sqrt(0.8) = 6.261.
  const CountBand two{0, 1, 0, 0};
  EXPECT_NEAR(CaughtChance(2, two, 1.0), 1.0 / 49, 1e-15);
  EXPECT_DOUBLE_EQ(MinDetectableRatio(2, two), 6.27);
}

TEST(SpanFamily, SmallestOfSixAndItsShare) {
  const std::array<SpanChance, 6> spans = Spans(DeliveredHistory(), SpreadTails());
  const SimulatedLaw law{{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}};
  const SpanFamily f = AnalyzeSpanFamily(spans, law);
  double smallest = 1;
  for (const SpanChance& c : spans) smallest = std::min(smallest, c.P);
  EXPECT_EQ(f.SmallestP, smallest);
  EXPECT_EQ(f.LargestChi2, spans[static_cast<std::size_t>(f.Span - 1)].Chi2Corrected);
  EXPECT_DOUBLE_EQ(f.PAnySpan, law.ShareAtLeast(f.LargestChi2));
  // The share counts ties as at least as large.
  EXPECT_DOUBLE_EQ(law.ShareAtLeast(30), 0.8);
  EXPECT_DOUBLE_EQ(law.ShareAtLeast(30.5), 0.7);
  EXPECT_DOUBLE_EQ(law.ShareAtLeast(101), 0.0);
}

TEST(SpanFamily, FairHistoriesGiveAUniformFamilyP) {
  // Long enough for the number-by-number counts of the older draws.
  constexpr int Draws = 1000;
  const SimulatedLaw law = SimulateLargestSpanChi2(Draws, FamilyHistories, FamilySeed, 4);
  constexpr int Trials = 1000;
  const SpreadTails tails;
  double sum = 0;
  int small = 0;
  for (int h = 0; h < Trials; ++h) {
    const std::vector<DrawRow> history = FairHistory(1000 + static_cast<std::uint64_t>(h), Draws);
    const double p = AnalyzeSpanFamily(Spans(history, tails), law).PAnySpan;
    sum += p;
    small += p < 0.05 ? 1 : 0;
  }
  EXPECT_NEAR(sum / Trials, 0.5, 3 * std::sqrt(1.0 / 12 / Trials));
  EXPECT_NEAR(static_cast<double>(small) / Trials, 0.05, 3 * std::sqrt(0.05 * 0.95 / Trials));
}

TEST(FamilySimulation, SameFiguresOnAnyNumberOfThreads) {
  EXPECT_EQ(SimulateLargestSpanChi2(900, 450, 3, 1).Sorted,
            SimulateLargestSpanChi2(900, 450, 3, 5).Sorted);
  EXPECT_EQ(SimulateLargestChangePoint(300, 250, 3, 1).Sorted,
            SimulateLargestChangePoint(300, 250, 3, 3).Sorted);
  EXPECT_EQ(SimulatePairsChi2(300, 250, 3, 1)[5].Sorted,
            SimulatePairsChi2(300, 250, 3, 4)[5].Sorted);
  EXPECT_NE(SimulateLargestSpanChi2(900, 450, 3, 1).Sorted,
            SimulateLargestSpanChi2(900, 450, 4, 1).Sorted);
  // The spans of a short history are cut to it.
  EXPECT_EQ(SpanLengths(100), (std::array<int, 6>{100, 100, 52, 24, 12, 100}));
}

TEST(FairDraws, FiveDistinctNumbersAndCountsOfTheRightTotal) {
  FairDraws fair(1);
  std::array<int, 36> seen{};
  for (int d = 0; d < 7000; ++d) {
    const DrawRow row = fair.Next();
    EXPECT_TRUE(IsValidDraw(row));
    for (std::uint8_t v : row) ++seen[v];
  }
  for (int n = 1; n <= 35; ++n) EXPECT_NEAR(seen[static_cast<std::size_t>(n)], 1000, 130) << n;
  const std::array<int, 36> count = fair.Counts(1234);
  int total = 0;
  for (int c : count) total += c;
  EXPECT_EQ(total, 5 * 1234);
}
