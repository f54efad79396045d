#include "stats/backtest.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "model/overdue_weights.h"
#include "stats/fair_game.h"
#include "stats/family_laws.h"
#include "stats/match_sum.h"

namespace {

constexpr int Windows = 5;
constexpr std::array<int, Windows> WindowDraws = {12, 24, 52, 104, 208};
constexpr int HolmLevelPercent = 5;

using Keys = std::array<long long, 36>;
using Counts = std::array<int, 36>;

std::size_t WindowSlot(int draws) {
  return static_cast<std::size_t>(std::find(WindowDraws.begin(), WindowDraws.end(), draws) -
                                  WindowDraws.begin());
}

std::uint64_t MaskOf(const DrawRow& row) {
  std::uint64_t mask = 0;
  for (std::uint8_t v : row)
    if (v >= 1 && v <= Fair::Numbers) mask |= std::uint64_t{1} << v;
  return mask;
}

constexpr long long Composite(long long key, std::size_t n) {
  return key * 64 + (63 - static_cast<long long>(n));
}

// The five numbers with the highest keys, ties to the lower number: the number rides in
// the low six bits of a composite key, lower numbers higher, so no two keys are equal.
// The last pick goes in first: it mostly stays, so the other thirty rarely get past
// the fifth place and the test against it is predictable. All 35 are still looked at.
// `composite` holds Composite() keys and is used up.
std::uint64_t TopFive(Keys& composite, std::uint64_t lastPick) {
  std::array<long long, Fair::PerDraw> best;
  best.fill(LLONG_MIN);
  const auto offer = [&best](long long k) {
    if (k <= best[Fair::PerDraw - 1]) return;
    std::size_t i = Fair::PerDraw - 1;
    for (; i > 0 && best[i - 1] < k; --i) best[i] = best[i - 1];
    best[i] = k;
  };
  for (std::uint64_t m = lastPick; m != 0; m &= m - 1) {
    const auto n = static_cast<std::size_t>(std::countr_zero(m));
    offer(composite[n]);
    composite[n] = LLONG_MIN;
  }
  for (int n = 1; n <= Fair::Numbers; ++n) offer(composite[static_cast<std::size_t>(n)]);
  std::uint64_t mask = 0;
  for (long long k : best) mask |= std::uint64_t{1} << (63 - (k & 63));
  return mask;
}

// The weighted count behind the OVERDUE value, from the window counts: the five
// periods of the latest 208 draws are the differences of the windows 208, 104, 52, 24
// and 12. A higher OVERDUE value is a lower weighted count.
long long OverdueWeighted(const std::array<Counts, Windows>& count, std::size_t n) {
  const int c12 = count[0][n];
  const int c24 = count[1][n];
  const int c52 = count[2][n];
  const int c104 = count[3][n];
  const int c208 = count[4][n];
  const int period[OverduePeriods + 1] = {0, c208 - c104, c104 - c52, c52 - c24, c24 - c12, c12};
  long long w = 0;
  for (std::size_t k = 1; k <= OverduePeriods; ++k) w += OverdueWeights[k] * period[k];
  return w;
}

// Fills `key` with the composite keys of `rule`. The switch sits outside the loop over the numbers,
// which runs twelve times a tested draw.
void KeysOf(const Rule& rule, const std::array<Counts, Windows>& count,
            const std::array<int, 36>& last, Keys& key) {
  const Counts& window = count[WindowSlot(rule.Window == 0 ? WindowDraws[0] : rule.Window)];
  switch (rule.Kind) {
    case RuleKind::Most:
      for (std::size_t n = 1; n <= Fair::Numbers; ++n) key[n] = Composite(window[n], n);
      break;
    case RuleKind::Least:
      for (std::size_t n = 1; n <= Fair::Numbers; ++n) key[n] = Composite(-window[n], n);
      break;
    case RuleKind::LongestGap:
      // The earlier the last drawing, the longer the gap.
      for (std::size_t n = 1; n <= Fair::Numbers; ++n) key[n] = Composite(-last[n], n);
      break;
    case RuleKind::OverdueRating:
      for (std::size_t n = 1; n <= Fair::Numbers; ++n)
        key[n] = Composite(-OverdueWeighted(count, n), n);
      break;
  }
}

void Add(Counts& count, const DrawRow& row, int by) {
  for (std::uint8_t v : row)
    if (v >= 1 && v <= Fair::Numbers) count[v] += by;
}

// `law` is the law of the sum of matches over the tested draws: every rule is tested
// on the same draws, so one law serves all twelve.
void Summarise(Backtest& b, MatchSumLaw sumLaw) {
  std::array<double, RuleCount> p{};
  b.Law = std::move(sumLaw);
  const MatchSumLaw& law = b.Law;
  for (std::size_t r = 0; r < RuleCount; ++r) {
    RuleResult& res = b.Results[r];
    res.Expected = Fair::MatchMean;
    res.Draws = static_cast<int>(b.Matches[r].size());
    res.Band = WholeCurveBand(res.Draws);
    // In sevenths, so the running sum is whole.
    long long sum7 = 0;
    for (std::uint8_t m : b.Matches[r]) {
      res.Matches += m;
      sum7 += 7 * m - 5;
      if (std::fabs(static_cast<double>(sum7)) > 7 * res.Band) res.Inside = false;
    }
    if (res.Draws > 0) {
      res.Mean = static_cast<double>(res.Matches) / res.Draws;
      res.Sd = std::sqrt(Fair::MatchVariance / res.Draws);
      res.Z = (res.Mean - res.Expected) / res.Sd;
      res.P = MatchSumP(law, res.Matches);
    }
    p[r] = res.P;
  }
  const std::vector<double> holm = HolmAdjust(p);
  for (std::size_t r = 0; r < RuleCount; ++r) b.Results[r].PHolm = holm[r];
}

}  // namespace

Backtest RunBacktest(std::span<const DrawRow> history) {
  Backtest b;
  const int draws = static_cast<int>(history.size());
  const int tested = std::max(draws - BacktestStart, 0);
  for (auto& m : b.Matches) m.reserve(static_cast<std::size_t>(tested));

  // Sliding window counts: moving from draw t to t + 1 adds draw t to every window
  // and drops the draw that falls out of each, ten numbers per window.
  std::array<Counts, Windows> count{};
  std::array<int, 36> last{};
  last.fill(-1);
  const int start = std::min(BacktestStart, draws);
  Keys key;
  std::array<std::uint64_t, RuleCount> lastPick{};
  for (int i = 0; i < start; ++i) {
    const DrawRow& row = history[static_cast<std::size_t>(i)];
    for (std::size_t w = 0; w < Windows; ++w)
      if (i >= start - WindowDraws[w]) Add(count[w], row, 1);
    for (std::uint8_t v : row)
      if (v >= 1 && v <= Fair::Numbers) last[v] = i;
  }

  for (int t = start; t <= draws; ++t) {
    std::array<std::uint64_t, RuleCount>& pick = lastPick;
    for (std::size_t r = 0; r < RuleCount; ++r) {
      KeysOf(Rules[r], count, last, key);
      pick[r] = TopFive(key, lastPick[r]);
    }
    if (t == draws) {
      b.LastPick = pick;
      break;
    }
    const DrawRow& row = history[static_cast<std::size_t>(t)];
    const std::uint64_t drawn = MaskOf(row);
    for (std::size_t r = 0; r < RuleCount; ++r)
      b.Matches[r].push_back(static_cast<std::uint8_t>(std::popcount(pick[r] & drawn)));
    for (std::size_t w = 0; w < Windows; ++w) {
      Add(count[w], row, 1);
      Add(count[w], history[static_cast<std::size_t>(t - WindowDraws[w])], -1);
    }
    for (std::uint8_t v : row)
      if (v >= 1 && v <= Fair::Numbers) last[v] = t;
  }
  Summarise(b, SumOfMatches(tested));
  return b;
}

Backtest ExtendBacktest(const Backtest& known, int knownDraws, std::span<const DrawRow> history) {
  const int draws = static_cast<int>(history.size());
  if (knownDraws < BacktestStart || draws <= knownDraws) return RunBacktest(history);
  Backtest b = known;
  Keys key;
  for (int t = knownDraws; t < draws; ++t) {
    const std::uint64_t drawn = MaskOf(history[static_cast<std::size_t>(t)]);
    for (std::size_t r = 0; r < RuleCount; ++r)
      b.Matches[r].push_back(static_cast<std::uint8_t>(std::popcount(b.LastPick[r] & drawn)));
    // The rules' state after draw t, from the draws that make it: the windows read
    // the latest 208 only, and a number's last drawing is rarely far back.
    std::array<Counts, Windows> count{};
    for (std::size_t w = 0; w < Windows; ++w) {
      for (int i = t + 1 - WindowDraws[w]; i <= t; ++i)
        Add(count[w], history[static_cast<std::size_t>(i)], 1);
    }
    std::array<int, 36> last{};
    last.fill(-1);
    int found = 0;
    for (int i = t; i >= 0 && found < Fair::Numbers; --i) {
      for (std::uint8_t v : history[static_cast<std::size_t>(i)]) {
        if (v >= 1 && v <= Fair::Numbers && last[v] < 0) {
          last[v] = i;
          ++found;
        }
      }
    }
    for (std::size_t r = 0; r < RuleCount; ++r) {
      KeysOf(Rules[r], count, last, key);
      b.LastPick[r] = TopFive(key, b.LastPick[r]);
    }
  }
  b.Results = {};
  // The law grows by the new draws only: built afresh it would cost more than the walk.
  MatchSumLaw law = known.Law.Draws == knownDraws - BacktestStart
                        ? AddMatches(known.Law, draws - knownDraws)
                        : SumOfMatches(draws - BacktestStart);
  Summarise(b, std::move(law));
  return b;
}

std::uint64_t PickDirectly(std::span<const DrawRow> before, const Rule& rule) {
  std::array<Counts, Windows> count{};
  std::array<int, 36> last{};
  last.fill(-1);
  const int n = static_cast<int>(before.size());
  for (int i = 0; i < n; ++i) {
    const DrawRow& row = before[static_cast<std::size_t>(i)];
    for (std::size_t w = 0; w < Windows; ++w)
      if (i >= n - WindowDraws[w]) Add(count[w], row, 1);
    for (std::uint8_t v : row)
      if (v >= 1 && v <= Fair::Numbers) last[v] = i;
  }
  Keys key{};
  KeysOf(rule, count, last, key);
  return TopFive(key, 0);
}

double WholeCurveBand(int draws) {
  return Fair::WholeCurveBand * std::sqrt(std::max(draws, 0) * Fair::MatchVariance);
}

int StrongestRule(const Backtest& b) {
  int best = -1;
  for (std::size_t r = 0; r < RuleCount; ++r) {
    const RuleResult& x = b.Results[r];
    if (x.Draws == 0) continue;
    if (best < 0) {
      best = static_cast<int>(r);
      continue;
    }
    const RuleResult& y = b.Results[static_cast<std::size_t>(best)];
    if (x.PHolm < y.PHolm || (x.PHolm == y.PHolm && x.P < y.P) ||
        (x.PHolm == y.PHolm && x.P == y.P && std::fabs(x.Z) > std::fabs(y.Z)))
      best = static_cast<int>(r);
  }
  return best;
}

int StrongestHolmSignificant(const Backtest& b) {
  const int best = StrongestRule(b);
  if (best < 0 || b.Results[static_cast<std::size_t>(best)].PHolm * 100 >= HolmLevelPercent)
    return -1;
  return best;
}
