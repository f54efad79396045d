#include "stats/match_sum.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Below this share of the largest term a term is dropped at either end.
constexpr double Negligible = 1e-300;

void Trim(MatchSumLaw& law) {
  if (law.P.empty()) return;
  const double cut = *std::max_element(law.P.begin(), law.P.end()) * Negligible;
  std::size_t first = 0;
  while (first + 1 < law.P.size() && law.P[first] < cut) ++first;
  std::size_t end = law.P.size();
  while (end > first + 1 && law.P[end - 1] < cut) --end;
  law.P = std::vector<double>(law.P.begin() + static_cast<std::ptrdiff_t>(first),
                              law.P.begin() + static_cast<std::ptrdiff_t>(end));
  law.First += static_cast<long long>(first);
}

MatchSumLaw Convolve(const MatchSumLaw& a, const MatchSumLaw& b) {
  MatchSumLaw c;
  c.Draws = a.Draws + b.Draws;
  c.First = a.First + b.First;
  c.P.assign(a.P.size() + b.P.size() - 1, 0.0);
  for (std::size_t i = 0; i < a.P.size(); ++i) {
    const double ai = a.P[i];
    for (std::size_t j = 0; j < b.P.size(); ++j) c.P[i + j] += ai * b.P[j];
  }
  Trim(c);
  return c;
}

MatchSumLaw One() {
  MatchSumLaw law;
  law.Draws = 1;
  law.P.assign(OverlapChance().begin(), OverlapChance().end());
  return law;
}

MatchSumLaw None() {
  MatchSumLaw law;
  law.P = {1.0};
  return law;
}

}  // namespace

const std::array<double, 6>& OverlapChance() {
  // C(5,k) C(30,5-k) over C(35,5) = 324632.
  static const std::array<double, 6> p = {
      142506.0 / 324632, 137025.0 / 324632, 40600.0 / 324632,
      4350.0 / 324632,   150.0 / 324632,    1.0 / 324632,
  };
  return p;
}

MatchSumLaw AddMatches(const MatchSumLaw& law, int more) {
  // Powers by squaring: the widths stay near 75 standard deviations, so the last
  // squaring dominates and 19,000 draws take a few million products.
  MatchSumLaw result = law;
  MatchSumLaw power = One();
  for (int left = std::max(more, 0); left > 0; left >>= 1) {
    if (left & 1) result = Convolve(result, power);
    if (left > 1) power = Convolve(power, power);
  }
  return result;
}

MatchSumLaw SumOfMatches(int draws) {
  return AddMatches(None(), draws);
}

double MatchSumP(const MatchSumLaw& law, long long total) {
  // In sevenths, so that the distance from 5T/7 is whole and ties are exact.
  const long long mean7 = 5LL * law.Draws;
  const long long d7 = std::llabs(7 * total - mean7);
  double p = 0;
  for (std::size_t i = 0; i < law.P.size(); ++i) {
    const long long k = law.First + static_cast<long long>(i);
    if (std::llabs(7 * k - mean7) >= d7) p += law.P[i];
  }
  return std::min(p, 1.0);
}
