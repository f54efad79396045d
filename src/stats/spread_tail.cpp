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
  for (std::size_t s = atLeast.size(); s > 1; --s) atLeast[s - 2] += atLeast[s - 1];
  return atLeast;
}

double SpreadShare(std::span<const int> atLeast, int spread) {
  if (spread <= 0 || atLeast.empty()) return 1.0;
  if (static_cast<std::size_t>(spread) >= atLeast.size()) return 0.0;
  return static_cast<double>(atLeast[static_cast<std::size_t>(spread)]) / atLeast[0];
}

namespace {

std::mutex Guard;
std::map<int, std::vector<int>> AtLeast;  // by draws: histories with spread >= s

}  // namespace

void ForgetSpreadTails() {
  const std::lock_guard<std::mutex> lock(Guard);
  AtLeast.clear();
}

std::vector<int> SpreadTailTable(int draws) {
  {
    const std::lock_guard<std::mutex> lock(Guard);
    const auto it = AtLeast.find(draws);
    if (it != AtLeast.end()) return it->second;
  }
  const std::span<const int> built = BuiltSpreadTally(draws);
  // Simulated outside the lock: a worker on one length leaves the others free.
  std::vector<int> atLeast = SpreadAtLeast(
      built.empty() ? std::span<const int>(SimulateSpreads(draws, SpreadHistories, SpreadSeed))
                    : built);
  const std::lock_guard<std::mutex> lock(Guard);
  return AtLeast.emplace(draws, std::move(atLeast)).first->second;
}

double SpreadTail(int draws, int spread) {
  if (spread <= 0) return 1.0;
  return SpreadShare(SpreadTailTable(draws), spread);
}
