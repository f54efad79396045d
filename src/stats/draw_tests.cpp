/*
 * Turns a history into nine test rows, each an observed value against its fair-game law, and the
 * tables of odd, low and sum counts beside their expected ones. AnalyzeDrawTests packs each draw
 * into a bit mask, from which the repeats and the odd and low counts are read by popcount. The
 * repeat rows take their p from the exact law of matches, the three means from a normal law.
 * ApplyChangeLaw comes last, because Holm's adjustment reads the p of all nine rows.
 */
#include "stats/draw_tests.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "stats/fair_game.h"
#include "stats/family_laws.h"
#include "stats/match_sum.h"

namespace {

constexpr double AllDraws = 324632.0;  // C(35, 5)

// The chances of k of five in a class of `size` of the 35 numbers.
std::array<double, 6> ClassChance(int size) {
  // C(a, k) for small a, k, exactly in doubles.
  const auto choose = [](int a, int k) {
    if (k < 0 || k > a) return 0.0;
    double c = 1;
    // Multiplying before dividing keeps c a whole binomial coefficient after each pass: C(18, 2)
    // goes 17, then 17 * 18 / 2 = 153.
    for (int i = 1; i <= k; ++i) c = c * (a - k + i) / i;
    return std::round(c);
  };
  std::array<double, 6> p{};
  for (int k = 0; k <= Fair::PerDraw; ++k)
    p[static_cast<std::size_t>(k)] =
        choose(size, k) * choose(Fair::Numbers - size, Fair::PerDraw - k) / AllDraws;
  return p;
}

// Bit n stands for number n, so two draws share popcount(a & b) numbers. The range test also keeps
// the shift below 64.
std::uint64_t MaskOf(const DrawRow& row) {
  std::uint64_t mask = 0;
  for (std::uint8_t v : row)
    if (v >= 1 && v <= Fair::Numbers) mask |= std::uint64_t{1} << v;
  return mask;
}

void NormalRow(DrawTestRow& row, int draws, double observed, double expected, double variance) {
  row.Draws = draws;
  row.Observed = observed;
  row.Expected = expected;
  row.Variance = variance;
  // Without draws Z stays 0 and P stays 1, so an empty row can't look significant.
  if (draws > 0 && variance > 0) {
    row.Z = (observed - expected) / std::sqrt(variance);
    row.P = TwoSidedNormalP(row.Z);
  }
}

constexpr std::uint64_t OddMask = 0x0000000AAAAAAAAAULL;  // bits 1, 3, ... 35
constexpr std::uint64_t LowMask = 0x000000000003FFFEULL;  // bits 1..17

}  // namespace

const std::array<double, 6>& OddChance() {
  static const std::array<double, 6> p = ClassChance(18);
  return p;
}

const std::array<double, 6>& LowChance() {
  static const std::array<double, 6> p = ClassChance(LowLast);
  return p;
}

const std::array<double, SumBins>& SumBinChance() {
  static const std::array<double, SumBins> p = [] {
    // ways[k][s]: sets of k of the numbers so far with sum s.
    std::vector<std::vector<double>> ways(6, std::vector<double>(176, 0.0));
    ways[0][0] = 1;
    for (int n = 1; n <= Fair::Numbers; ++n) {
      // k runs downward so that ways[k - 1] still holds only sets without n; upward, n could be
      // used twice in one set.
      for (int k = Fair::PerDraw; k >= 1; --k) {
        for (int s = 175; s >= n; --s)
          ways[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] +=
              ways[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(s - n)];
      }
    }
    std::array<double, SumBins> bins{};
    for (int s = 0; s <= 175; ++s) {
      // Division truncates toward zero, so sums 1 to 9 would also land in bin 0; the test on s
      // keeps them out. A sum of 90 goes to bin 8.
      const int b = (s - SumBinFirst) / 10;
      if (s >= SumBinFirst && b < SumBins)
        bins[static_cast<std::size_t>(b)] += ways[5][static_cast<std::size_t>(s)] / AllDraws;
    }
    return bins;
  }();
  return p;
}

void ApplyChangeLaw(DrawTests& d, const SimulatedLaw& changeLaw) {
  DrawTestRow& change = d.Rows[ChangePointRow];
  // Without a law the row keeps P = 1 but still counts as one of the nine, so a smallest p of 0.01
  // elsewhere is adjusted to 0.09.
  if (!changeLaw.Sorted.empty() && d.Draws > 0) {
    // No formula gives the largest of 35: its expected value and variance are those
    // of the simulated fair histories.
    d.ChangeKnown = true;
    change.Expected = changeLaw.Mean();
    change.Variance = changeLaw.Variance();
    if (change.Variance > 0)
      change.Z = (change.Observed - change.Expected) / std::sqrt(change.Variance);
    // The p is the share of simulated histories at least as extreme; Z is only reported and plays
    // no part in it.
    change.P = changeLaw.ShareAtLeast(change.Observed);
    const std::size_t size = changeLaw.Sorted.size();
    // With 1000 simulated values this is index 950, which has 950 values before it.
    d.FamilyLine = changeLaw.Sorted[std::min(size - 1, size * 95 / 100)];
  }
  // Holm starts from the raw P values and overwrites PHolm, so calling again with a later law does
  // not adjust twice.
  std::array<double, DrawTestCount> p{};
  for (std::size_t r = 0; r < DrawTestCount; ++r) p[r] = d.Rows[r].P;
  const std::vector<double> holm = HolmAdjust(p);
  for (std::size_t r = 0; r < DrawTestCount; ++r) d.Rows[r].PHolm = holm[r];
}

DrawTests AnalyzeDrawTests(std::span<const DrawRow> history, const SimulatedLaw& changeLaw) {
  DrawTests d;
  const int n = static_cast<int>(history.size());
  d.Draws = n;
  std::vector<std::uint64_t> mask(history.size());
  for (std::size_t t = 0; t < history.size(); ++t) mask[t] = MaskOf(history[t]);

  // Each draw's overlap with the draw L before is hypergeometric and independent of the
  // earlier overlaps in a fair game: the lag-L total has the (N - L)-fold law, and the
  // five laws are one law grown a draw at a time.
  MatchSumLaw law = SumOfMatches(std::max(n - RepeatLags, 0));
  // The longest lag goes first because it has the fewest pairs: for 100 draws the law grows from
  // 95 pairs to 99 as the lag falls to 1.
  for (int lag = RepeatLags; lag >= 1; --lag) {
    const int pairs = std::max(n - lag, 0);
    // The law grows only when the lag has pairs, which keeps it in step with `pairs` for histories
    // shorter than five draws too.
    if (lag < RepeatLags && pairs > 0) law = AddMatches(law, 1);
    long long total = 0;
    for (std::size_t t = static_cast<std::size_t>(lag); t < mask.size(); ++t)
      total += std::popcount(mask[t] & mask[t - static_cast<std::size_t>(lag)]);
    DrawTestRow& row = d.Rows[static_cast<std::size_t>(lag - 1)];
    row.Draws = pairs;
    row.Observed = static_cast<double>(total);
    row.Expected = pairs * Fair::MatchMean;
    row.Variance = pairs * Fair::MatchVariance;
    if (pairs > 0) {
      row.Z = (row.Observed - row.Expected) / std::sqrt(row.Variance);
      row.P = MatchSumP(law, total);
    }
  }

  long long sum = 0, odd = 0, low = 0;
  for (std::size_t t = 0; t < history.size(); ++t) {
    int s = 0;
    for (std::uint8_t v : history[t]) s += v;
    sum += s;
    const int o = std::popcount(mask[t] & OddMask);
    const int l = std::popcount(mask[t] & LowMask);
    odd += o;
    low += l;
    ++d.Odd[static_cast<std::size_t>(o)];
    ++d.Low[static_cast<std::size_t>(l)];
    const int b = (s - SumBinFirst) / 10;
    if (s >= SumBinFirst && b < SumBins) ++d.Sum[static_cast<std::size_t>(b)];
  }
  for (std::size_t k = 0; k <= Fair::PerDraw; ++k) {
    d.OddExpected[k] = n * OddChance()[k];
    d.LowExpected[k] = n * LowChance()[k];
  }
  for (std::size_t b = 0; b < SumBins; ++b) d.SumExpected[b] = n * SumBinChance()[b];
  // One number's variance is 102, its sum over five distinct 5 x 102 x 30/34 = 450; the
  // class counts are hypergeometric.
  const double classVariance = 5.0 * (18.0 / 35) * (17.0 / 35) * (30.0 / 34);
  // A mean over n draws has 1/n of one draw's variance: over 450 draws the sum's mean has variance
  // 1, so a mean of 92 gives Z = 2.
  const double per = n > 0 ? 1.0 / n : 0.0;
  NormalRow(d.Rows[SumMeanRow], n, n > 0 ? static_cast<double>(sum) / n : 0, 90, 450 * per);
  NormalRow(d.Rows[OddMeanRow], n, n > 0 ? static_cast<double>(odd) / n : 0, 18.0 / 7,
            classVariance * per);
  NormalRow(d.Rows[LowMeanRow], n, n > 0 ? static_cast<double>(low) / n : 0, 17.0 / 7,
            classVariance * per);

  const std::array<std::vector<int>, 36> at = DrawnAt(history);
  double top = -1;
  for (std::size_t k = 1; k <= Fair::Numbers; ++k) {
    d.Change[k] = ChangePointOf(at[k], n);
    d.ChangeP[k] = KolmogorovAbove(d.Change[k].K);
    // The strict comparison leaves a tie with the lower number; with no draws each K is 0 and
    // number 1 is named.
    if (d.Change[k].K > top) {
      top = d.Change[k].K;
      d.ChangeNumber = static_cast<int>(k);
    }
  }
  DrawTestRow& change = d.Rows[ChangePointRow];
  change.Draws = n;
  change.Observed = std::max(top, 0.0);
  ApplyChangeLaw(d, changeLaw);
  return d;
}
