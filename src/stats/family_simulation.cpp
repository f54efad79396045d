/*
 * Estimates how large three statistics come out in fair play by generating many histories and
 * sorting one value per history. The Simulate functions share one pattern: size a result vector,
 * let ForEachBlock fill it on several threads, then sort it once the threads have joined. Each
 * history writes just the slots of its own index, so the results need no lock. The two span
 * simulations also extend one running count from the shortest span to the longest instead of
 * drawing each span afresh.
 */
#include "stats/family_simulation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

#include "stats/change_point.h"
#include "stats/count_chance.h"
#include "stats/fair_draws.h"
#include "stats/pair_chance.h"

namespace {

// Part of what fixes the figures, not just a tuning value: the block index feeds the seed, so
// another size gives other simulated histories for the same seed.
constexpr int BlockHistories = 100;

// A block's own seed: splitmix64 of the seed and the block, so blocks do not overlap
// in any visible way and a thread's share changes no figure.
std::uint64_t BlockSeed(std::uint64_t seed, int block) {
  // The odd multiplier and the invertible mixing steps below give different blocks different seeds
  // under one base seed. The arithmetic relies on unsigned wraparound.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(block + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Runs `one(block, engine, first, end)` over the blocks of `histories` on `threads`
// threads, each block with its own generator.
void ForEachBlock(int histories, std::uint64_t seed, int threads,
                  const std::function<void(FairDraws&, int, int)>& one) {
  // Rounds up, so a partial block still runs: 250 histories make 3 blocks, the last covering 200
  // to 249. Zero histories make no block.
  const int blocks = (histories + BlockHistories - 1) / BlockHistories;
  std::atomic<int> next{0};
  const auto work = [&] {
    // The atomic counter hands each block to one thread. Since `one` runs on several threads at
    // once, whatever it captures may be written only at places belonging to its own histories.
    for (int b = next++; b < blocks; b = next++) {
      FairDraws draws(BlockSeed(seed, b));
      one(draws, b * BlockHistories, std::min(histories, (b + 1) * BlockHistories));
    }
  };
  // The calling thread works too, so one fewer is started; a request of 0 or less runs everything
  // on the caller.
  const int extra = std::clamp(threads, 1, 64) - 1;
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(extra));
  for (int t = 0; t < extra; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

SimulatedLaw Sorted(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return SimulatedLaw{std::move(values)};
}

double CorrectedChi2(const std::array<int, 36>& count, int draws) {
  const double expected = draws * Fair::DrawChance;
  if (expected <= 0) return 0;
  double sum = 0;
  // Slot 0 is skipped because numbers are 1-based. Every number has the same expected count, so
  // one division after the loop serves the whole sum.
  for (std::size_t n = 1; n <= Fair::Numbers; ++n) {
    const double d = count[n] - expected;
    sum += d * d;
  }
  return sum / expected * Fair::WithoutReplacement;
}

// The draws of the short spans are drawn one by one; past this many older draws the
// number-by-number counts cost less.
constexpr int CountsFrom = 500;

}  // namespace

double SimulatedLaw::ShareAtLeast(double observed) const {
  if (Sorted.empty()) return 1.0;
  // Needs Sorted ascending. Taking the margin from the absolute value moves the edge down for
  // negative values too. With 1, 2, 2, 5 and an observed 2, the search stops at the first 2 and
  // the share is 3/4.
  const double edge = observed - std::fabs(observed) * 1e-12;
  const auto it = std::lower_bound(Sorted.begin(), Sorted.end(), edge);
  return static_cast<double>(Sorted.end() - it) / static_cast<double>(Sorted.size());
}

double SimulatedLaw::Mean() const {
  double sum = 0;
  for (double v : Sorted) sum += v;
  return Sorted.empty() ? 0 : sum / static_cast<double>(Sorted.size());
}

double SimulatedLaw::Variance() const {
  if (Sorted.size() < 2) return 0;
  const double mean = Mean();
  double sum = 0;
  for (double v : Sorted) sum += (v - mean) * (v - mean);
  return sum / static_cast<double>(Sorted.size() - 1);
}

std::array<int, 6> SpanLengths(int draws) {
  std::array<int, 6> lengths{};
  for (int code = 1; code <= ChanceSpans; ++code) {
    const int span = ChanceSpanDraws[static_cast<std::size_t>(code)];
    // A table entry of 0 stands for the whole history. For 30 draws the result is 30, 30, 30, 24,
    // 12, 30.
    lengths[static_cast<std::size_t>(code - 1)] = span == 0 ? draws : std::min(span, draws);
  }
  return lengths;
}

SimulatedLaw SimulateLargestSpanChi2(int draws, int histories, std::uint64_t seed, int threads) {
  std::vector<double> largest(static_cast<std::size_t>(std::max(histories, 0)));
  if (draws <= 0) return Sorted(std::move(largest));
  const std::array<int, 6> lengths = SpanLengths(draws);
  ForEachBlock(histories, seed, threads, [&](FairDraws& fair, int first, int end) {
    for (int h = first; h < end; ++h) {
      // The newest draws first: each short span is what has been drawn so far, from
      // 12 up to 208.
      std::array<int, 36> count{};
      double top = 0;
      int done = 0;
      // Counts an unsigned index down from 4 to 0, which is from the shortest span to the longest.
      // When the history is shorter than a span, no draw is added and the same statistic is merely
      // computed again.
      for (std::size_t s = 5; s-- > 0;) {
        for (; done < lengths[s]; ++done)
          for (std::uint8_t v : fair.Next()) ++count[v];
        top = std::max(top, CorrectedChi2(count, done));
      }
      // Only the whole-history span still needs these draws, and it needs just their totals, so
      // their order is irrelevant. For 300 draws the remaining 92 are drawn singly; for 1,000 the
      // remaining 792 come as counts.
      const int older = draws - done;
      if (older > CountsFrom) {
        const std::array<int, 36> rest = fair.Counts(older);
        for (std::size_t n = 1; n <= Fair::Numbers; ++n) count[n] += rest[n];
      } else {
        for (int d = 0; d < older; ++d)
          for (std::uint8_t v : fair.Next()) ++count[v];
      }
      largest[static_cast<std::size_t>(h)] = std::max(top, CorrectedChi2(count, draws));
    }
  });
  return Sorted(std::move(largest));
}

std::array<SimulatedLaw, 6> SimulatePairsChi2(int draws, int histories, std::uint64_t seed,
                                              int threads) {
  const auto n = static_cast<std::size_t>(std::max(histories, 0));
  std::array<std::vector<double>, 6> chi2;
  for (auto& c : chi2) c.resize(n);
  const std::array<int, 6> lengths = SpanLengths(std::max(draws, 0));
  ForEachBlock(histories, seed, threads, [&](FairDraws& fair, int first, int end) {
    // One buffer serves the whole block, so it must be cleared for each history. A cell grows by
    // at most one per draw, so 16 bits suffice up to 65,535 draws.
    std::array<std::uint16_t, 36 * 36> count{};
    for (int h = first; h < end; ++h) {
      count.fill(0);
      // Newest first again: the spans from 12 draws up, then the whole history.
      std::array<int, 6> order = {4, 3, 2, 1, 0, 5};
      int done = 0;
      for (int s : order) {
        const auto slot = static_cast<std::size_t>(s);
        for (; done < lengths[slot]; ++done) {
          // Both orders of each pair, which needs no sorting; the statistic reads a < b.
          const DrawRow row = fair.Next();
          // Numbers 3 and 9 raise both [3 * 36 + 9] and [9 * 36 + 3], and each number also raises
          // its own diagonal cell; PairsChi2 reads neither the mirror nor the diagonal.
          for (std::size_t i = 0; i < Fair::PerDraw; ++i) {
            std::uint16_t* line = &count[row[i] * 36u];
            for (std::size_t j = 0; j < Fair::PerDraw; ++j) ++line[row[j]];
          }
        }
        chi2[slot][static_cast<std::size_t>(h)] = PairsChi2(count.data(), done);
      }
    }
  });
  std::array<SimulatedLaw, 6> laws;
  // Each span is sorted on its own, so equal positions in two laws no longer belong to the same
  // history.
  for (std::size_t s = 0; s < laws.size(); ++s) laws[s] = Sorted(std::move(chi2[s]));
  return laws;
}

SimulatedLaw SimulateLargestChangePoint(int draws, int histories, std::uint64_t seed, int threads) {
  std::vector<double> largest(static_cast<std::size_t>(std::max(histories, 0)));
  if (draws <= 0) return Sorted(std::move(largest));
  ForEachBlock(histories, seed, threads, [&](FairDraws& fair, int first, int end) {
    std::array<std::vector<int>, 36> at;
    // A number is expected in a seventh of the draws; a fifth plus 64 leaves room, so the lists
    // seldom regrow. Clearing them between histories keeps the capacity.
    for (auto& a : at) a.reserve(static_cast<std::size_t>(draws) / 5 + 64);
    for (int h = first; h < end; ++h) {
      for (auto& a : at) a.clear();
      // Times start at 1 and are appended in order, so each number's list is ascending when
      // ChangePointOf gets it.
      for (int t = 1; t <= draws; ++t)
        for (std::uint8_t v : fair.Next()) at[v].push_back(t);
      double top = 0;
      for (std::size_t k = 1; k <= Fair::Numbers; ++k)
        top = std::max(top, ChangePointOf(at[k], draws).K);
      largest[static_cast<std::size_t>(h)] = top;
    }
  });
  return Sorted(std::move(largest));
}
