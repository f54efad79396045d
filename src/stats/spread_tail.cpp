/*
 * Turns counts of spreads into the share of simulated histories that reach a given spread. A
 * tally, taken from the built-in tables or simulated when none has the wanted draw count, is
 * summed into at-least counts, and a share is one of those divided by entry 0. The class at the
 * end keeps a finished table per draw count behind a mutex, so repeated questions skip that work.
 */
#include <algorithm>
#include <map>
#include <mutex>

#include "stats/spread_simulation.h"

std::span<const int> BuiltSpreadTally(int draws) {
  for (const BuiltSpreadTable& table : BuiltSpreadTables)
    if (table.Draws == draws) return table.Tally;
  return {};
}

std::vector<int> SpreadAtLeast(std::span<const int> tally) {
  std::vector<int> atLeast(tally.begin(), tally.end());
  // Summed from the back, so the entry being added already holds everything above it: {5, 3, 2}
  // becomes {10, 5, 2}. Stopping at s > 1 keeps s - 2 from wrapping on an empty tally.
  for (std::size_t s = atLeast.size(); s > 1; --s) atLeast[s - 2] += atLeast[s - 1];
  return atLeast;
}

double SpreadShare(std::span<const int> atLeast, int spread) {
  if (spread <= 0 || atLeast.empty()) return 1.0;
  // Past the end of the table nothing was tallied: with {10, 5, 2}, spread 1 gives 5/10 = 0.5 and
  // spread 3 gives 0.
  if (static_cast<std::size_t>(spread) >= atLeast.size()) return 0.0;
  return static_cast<double>(atLeast[static_cast<std::size_t>(spread)]) / atLeast[0];
}

std::vector<int> SpreadTailTable(int draws) {
  const std::span<const int> built = BuiltSpreadTally(draws);
  if (!built.empty()) return SpreadAtLeast(built);
  return SpreadAtLeast(SimulateSpreads(draws, SpreadHistories, SpreadSeed));
}

double SpreadTail(int draws, int spread) {
  if (spread <= 0) return 1.0;
  return SpreadShare(SpreadTailTable(draws), spread);
}

struct SpreadTails::Kept {
  std::mutex Guard;
  std::map<int, std::shared_ptr<const std::vector<int>>> AtLeast;  // by draws
};

SpreadTails::SpreadTails() : kept_(std::make_shared<Kept>()) {}

std::shared_ptr<const std::vector<int>> SpreadTails::Of(int draws) const {
  {
    const std::lock_guard<std::mutex> lock(kept_->Guard);
    const auto it = kept_->AtLeast.find(draws);
    if (it != kept_->AtLeast.end()) return it->second;
  }
  // Simulated outside the lock: a worker on one length leaves the others free.
  auto atLeast = std::make_shared<const std::vector<int>>(SpreadTailTable(draws));
  const std::lock_guard<std::mutex> lock(kept_->Guard);
  // Another thread may have stored this length meanwhile; emplace then keeps the earlier table,
  // and both callers share it.
  return kept_->AtLeast.emplace(draws, std::move(atLeast)).first->second;
}

double SpreadTails::Share(int draws, int spread) const {
  if (spread <= 0) return 1.0;
  return SpreadShare(*Of(draws), spread);
}
