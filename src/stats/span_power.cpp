#include "stats/span_power.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>

namespace {

using Binomial = boost::math::binomial_distribution<double>;

// Each end's share of the 5 % left outside.
constexpr double IntervalTail = 0.025;

}  // namespace

ChanceRatioInterval ClopperPearsonRatio(int count, int draws) {
  ChanceRatioInterval r;
  if (draws <= 0) return r;
  count = std::clamp(count, 0, draws);
  const auto n = static_cast<double>(draws);
  const auto k = static_cast<double>(count);
  const double low = count == 0 ? 0.0 : Binomial::find_lower_bound_on_p(n, k, IntervalTail);
  const double high = count == draws ? 1.0 : Binomial::find_upper_bound_on_p(n, k, IntervalTail);
  r.Low = low / Fair::DrawChance;
  r.High = high / Fair::DrawChance;
  return r;
}

double CaughtChance(int draws, const CountBand& band, double ratio) {
  if (draws <= 0) return 0.0;
  // ratio / 7 rather than ratio times 1/7: a whole number of hundredths lands on the
  // nearest double of its chance.
  const double chance = std::clamp(ratio / 7.0, 0.0, 1.0);
  if (chance >= 1.0) return band.High < draws ? 1.0 : 0.0;
  const Binomial d(draws, chance);
  const double below = band.Low <= 0 ? 0.0 : boost::math::cdf(d, band.Low - 1);
  const double above =
      band.High >= draws ? 0.0 : boost::math::cdf(boost::math::complement(d, band.High));
  return below + above;
}

double MinDetectableRatio(int draws, const CountBand& band) {
  if (draws <= 0) return 0.0;
  // Whole hundredths, so that no sum of 0.01 steps drifts off the grid.
  constexpr int First = 100;
  constexpr int Last = 700;
  for (int hundredths = First; hundredths <= Last; ++hundredths) {
    const double r = hundredths / 100.0;
    if (CaughtChance(draws, band, r) >= DetectPower) return r;
  }
  return Last / 100.0;
}
