#include "stats/backtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "analysis/overdue_analysis.h"
#include "model/delivered_history.h"

namespace {

std::vector<DrawRow> RandomHistory(unsigned seed, int draws) {
  std::mt19937 engine(seed);
  std::vector<DrawRow> rows;
  for (int i = 0; i < draws; ++i) {
    std::array<std::uint8_t, 35> pool{};
    for (std::size_t k = 0; k < 35; ++k) pool[k] = static_cast<std::uint8_t>(k + 1);
    DrawRow row{};
    for (std::size_t j = 0; j < 5; ++j) {
      std::swap(pool[j], pool[j + engine() % (35 - j)]);
      row[j] = pool[j];
    }
    rows.push_back(row);
  }
  return rows;
}

std::uint64_t Bits(std::initializer_list<int> numbers) {
  std::uint64_t m = 0;
  for (int n : numbers) m |= std::uint64_t{1} << n;
  return m;
}

std::size_t RuleIndex(std::string_view name) {
  for (std::size_t r = 0; r < RuleCount; ++r)
    if (Rules[r].Name == name) return r;
  return RuleCount;
}

// The five highest OVERDUE values of the program's own chart over `rows`, ties to the
// lower number.
std::uint64_t OverdueTopFive(std::span<const DrawRow> rows) {
  const OverdueChart chart = AnalyzeOverdue(rows);
  std::vector<int> order(35);
  for (int n = 1; n <= 35; ++n) order[static_cast<std::size_t>(n - 1)] = n;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return chart.Raw[static_cast<std::size_t>(a)] > chart.Raw[static_cast<std::size_t>(b)];
  });
  std::uint64_t m = 0;
  for (std::size_t i = 0; i < 5; ++i) m |= std::uint64_t{1} << order[i];
  return m;
}

}  // namespace

TEST(Backtest, DeliveredHistoryFigures) {
  const Backtest b = RunBacktest(DeliveredHistory());
  for (const RuleResult& r : b.Results) {
    EXPECT_EQ(r.Draws, 612);
    EXPECT_DOUBLE_EQ(r.Expected, 5.0 / 7.0);
    EXPECT_NEAR(r.Sd, std::sqrt(450.0 / 833.0 / 612), 1e-15);
  }
  const RuleResult& most52 = b.Results[RuleIndex("most-52")];
  EXPECT_EQ(most52.Matches, 474);
  EXPECT_NEAR(most52.Mean, 0.7745, 0.00005);
  EXPECT_NEAR(most52.Z, 2.03, 0.005);
  // Exact: the normal law's 0.0427 is a little off.
  EXPECT_NEAR(most52.P, 0.0447, 0.00005);
  EXPECT_NEAR(most52.PHolm, 0.536, 0.0005);
  // Its curve leaves the whole-curve band of 2.2414 sqrt(612 x 450/833) = 40.75.
  EXPECT_NEAR(most52.Band, 40.75, 0.005);
  EXPECT_FALSE(most52.Inside);
  EXPECT_TRUE(b.Results[RuleIndex("most-12")].Inside);
  EXPECT_EQ(StrongestRule(b), static_cast<int>(RuleIndex("most-52")));
  // Significant alone, not once the twelve rules are allowed for.
  EXPECT_EQ(StrongestHolmSignificant(b), -1);
}

TEST(Backtest, IncrementalPicksAreTheDefinitionAtEveryDraw) {
  for (unsigned seed : {1u, 2u}) {
    const std::vector<DrawRow> history = RandomHistory(seed, 700);
    const Backtest b = RunBacktest(history);
    const std::span<const DrawRow> all(history);
    for (std::size_t r = 0; r < RuleCount; ++r) {
      ASSERT_EQ(b.Matches[r].size(), 700u - BacktestStart);
      for (int t = BacktestStart; t < 700; ++t) {
        const std::uint64_t pick = PickDirectly(all.first(static_cast<std::size_t>(t)), Rules[r]);
        ASSERT_EQ(std::popcount(pick), 5);
        const int matches = std::popcount(
            pick &
            Bits({history[static_cast<std::size_t>(t)][0], history[static_cast<std::size_t>(t)][1],
                  history[static_cast<std::size_t>(t)][2], history[static_cast<std::size_t>(t)][3],
                  history[static_cast<std::size_t>(t)][4]}));
        ASSERT_EQ(b.Matches[r][static_cast<std::size_t>(t - BacktestStart)], matches)
            << "seed " << seed << " rule " << Rules[r].Name << " draw " << t;
      }
      EXPECT_EQ(b.LastPick[r], PickDirectly(all, Rules[r])) << Rules[r].Name;
    }
  }
}

TEST(Backtest, OverdueRuleIsTheOverdueChartsTopFive) {
  const std::vector<DrawRow>& history = DeliveredHistory();
  const std::span<const DrawRow> all(history);
  const Rule& rule = Rules[RuleIndex("overdue-rating")];
  for (std::size_t t = BacktestStart; t <= history.size(); ++t)
    ASSERT_EQ(PickDirectly(all.first(t), rule), OverdueTopFive(all.subspan(t - 208, 208))) << t;
}

TEST(Backtest, TiesGoToTheLowerNumber) {
  // Seven draws that hold every number once, repeated four times.
  std::vector<DrawRow> even;
  for (int r = 0; r < 4; ++r)
    for (int d = 0; d < 7; ++d) {
      DrawRow row{};
      for (int j = 0; j < 5; ++j)
        row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(5 * d + j + 1);
      even.push_back(row);
    }
  // Over 28 draws every count is 4: the lowest five numbers, whichever way.
  const std::span<const DrawRow> last28(even);
  for (std::string_view name : {"most-208", "least-208", "most-104", "least-104"})
    EXPECT_EQ(PickDirectly(last28, Rules[RuleIndex(name)]), Bits({1, 2, 3, 4, 5})) << name;
  // Never drawn numbers have the longest gap; among them the lowest go first.
  const std::vector<DrawRow> two = {{1, 2, 3, 4, 5}, {30, 31, 32, 33, 34}};
  EXPECT_EQ(PickDirectly(two, Rules[RuleIndex("longest-gap")]), Bits({6, 7, 8, 9, 10}));
  EXPECT_EQ(PickDirectly(two, Rules[RuleIndex("least-12")]), Bits({6, 7, 8, 9, 10}));
  // Ten numbers with count 1: the most drawn are the lowest five of them.
  EXPECT_EQ(PickDirectly(two, Rules[RuleIndex("most-12")]), Bits({1, 2, 3, 4, 5}));
}

TEST(Backtest, AHistoryTooShortTestsNothing) {
  const Backtest b = RunBacktest(RandomHistory(3, BacktestStart));
  for (const RuleResult& r : b.Results) {
    EXPECT_EQ(r.Draws, 0);
    EXPECT_EQ(r.P, 1.0);
    EXPECT_EQ(r.PHolm, 1.0);
  }
  EXPECT_EQ(StrongestHolmSignificant(b), -1);
  EXPECT_EQ(RunBacktest({}).Results[0].Draws, 0);
}

TEST(Backtest, ARiggedGameIsFoundEvenAfterHolm) {
  // The same five numbers every time: the most drawn of any window hit all five.
  std::vector<DrawRow> rigged = RandomHistory(4, 300);
  for (std::size_t i = 200; i < rigged.size(); ++i) rigged[i] = {7, 8, 9, 10, 11};
  const Backtest b = RunBacktest(rigged);
  const RuleResult& most12 = b.Results[RuleIndex("most-12")];
  EXPECT_GT(most12.Z, 10);
  EXPECT_LT(most12.PHolm, 1e-10);
  EXPECT_EQ(StrongestHolmSignificant(b), static_cast<int>(RuleIndex("most-12")));
}

TEST(Backtest, TheVerdictNamesTheStrongestRuleNotTheFirst) {
  // Number 7 at 1.5 times its chance: every most-rule beats random picks, the longest
  // window by far.
  std::vector<DrawRow> history;
  std::mt19937 engine(11);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const DrawRow& row : RandomHistory(21, 4000)) {
    DrawRow r = row;
    const bool has7 = std::find(r.begin(), r.end(), 7) != r.end();
    if (!has7 && unit(engine) < 0.5 / 6) r[0] = 7;
    history.push_back(r);
  }
  const Backtest b = RunBacktest(history);
  const RuleResult& most208 = b.Results[RuleIndex("most-208")];
  const RuleResult& most12 = b.Results[RuleIndex("most-12")];
  EXPECT_GT(most208.Z, most12.Z);
  EXPECT_EQ(StrongestHolmSignificant(b), static_cast<int>(RuleIndex("most-208")));
  EXPECT_LT(b.Results[RuleIndex("least-208")].Z, 0);
}

// A test kept from a shorter history and extended by the draws since is the test run
// afresh: the same matches, next picks and figures of the summary.
TEST(Backtest, ExtendingAKeptTestIsRunningItAfresh) {
  const std::vector<DrawRow> history = DeliveredHistory();
  const Backtest whole = RunBacktest(history);
  for (std::size_t known :
       {std::size_t{208}, std::size_t{209}, std::size_t{500}, history.size() - 1, history.size()}) {
    SCOPED_TRACE(known);
    const std::span<const DrawRow> before = std::span(history).first(known);
    const Backtest b = ExtendBacktest(RunBacktest(before), static_cast<int>(known), history);
    EXPECT_EQ(b.Matches, whole.Matches);
    EXPECT_EQ(b.LastPick, whole.LastPick);
    for (std::size_t r = 0; r < RuleCount; ++r) {
      EXPECT_EQ(b.Results[r].Draws, whole.Results[r].Draws) << r;
      EXPECT_EQ(b.Results[r].Matches, whole.Results[r].Matches) << r;
      // The kept law is grown by the new draws' factors, the fresh one by squaring:
      // the same law summed in another order.
      EXPECT_NEAR(b.Results[r].P, whole.Results[r].P, 1e-12) << r;
      EXPECT_NEAR(b.Results[r].PHolm, whole.Results[r].PHolm, 1e-12) << r;
      EXPECT_EQ(b.Results[r].Inside, whole.Results[r].Inside) << r;
    }
  }
}
