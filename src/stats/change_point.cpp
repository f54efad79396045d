#include "stats/change_point.h"

#include <cmath>

#include "stats/fair_game.h"

ChangePoint ChangePointOf(std::span<const int> drawnAt, int draws) {
  ChangePoint best;
  if (draws <= 0) return best;
  const auto m = static_cast<int>(drawnAt.size());
  const double rate = static_cast<double>(m) / draws;
  double top = -1;
  const auto consider = [&](int s, int before) {
    const double d = std::fabs(before - s * rate);
    if (d > top) {
      top = d;
      best.Split = s;
    }
  };
  // Between the j-th and the (j+1)-th drawing, sum_{t<s} x_t is j for s in
  // (p_j, p_{j+1}]; the walk j - s rate is highest at the first s and lowest at the last.
  for (int j = 0; j <= m; ++j) {
    const int first = j == 0 ? 1 : drawnAt[static_cast<std::size_t>(j - 1)] + 1;
    const int last = j == m ? draws : drawnAt[static_cast<std::size_t>(j)];
    if (first > last) continue;
    consider(first, j);
    if (last != first) consider(last, j);
  }
  best.K = top / std::sqrt(draws * Fair::DrawChance * (1 - Fair::DrawChance));
  return best;
}

std::array<std::vector<int>, 36> DrawnAt(std::span<const DrawRow> history) {
  std::array<std::vector<int>, 36> at;
  for (std::size_t t = 0; t < history.size(); ++t)
    for (std::uint8_t v : history[t])
      if (v >= 1 && v <= Fair::Numbers) at[v].push_back(static_cast<int>(t) + 1);
  return at;
}
