#include "stats/fair_game.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <numeric>

namespace {

using boost::math::binomial_distribution;
using boost::math::cdf;
using boost::math::complement;

// P(C < l) and P(C > u), zero outside 0..trials.
double Below(const binomial_distribution<double>& d, int l) {
  return l <= 0 ? 0.0 : cdf(d, l - 1);
}
double Above(const binomial_distribution<double>& d, int u) {
  return u >= static_cast<int>(d.trials()) ? 0.0 : cdf(complement(d, u));
}

}  // namespace

CountBand BinomialBand(int trials, double chance) {
  CountBand band;
  if (trials <= 0) return band;
  const binomial_distribution<double> d(trials, chance);
  // The quantiles land next to the ends; the steps settle them on the definition, which
  // the quantile's rounding does not promise at a discrete edge.
  int low = static_cast<int>(boost::math::quantile(d, Fair::BandTail));
  low = std::clamp(low, 0, trials);
  while (low > 0 && Below(d, low) > Fair::BandTail) --low;
  while (low < trials && Below(d, low + 1) <= Fair::BandTail) ++low;
  int high = static_cast<int>(boost::math::quantile(complement(d, Fair::BandTail)));
  high = std::clamp(high, 0, trials);
  while (high < trials && Above(d, high) > Fair::BandTail) ++high;
  while (high > 0 && Above(d, high - 1) <= Fair::BandTail) --high;
  band.Low = low;
  band.High = high;
  band.Below = Below(d, low);
  band.Above = Above(d, high);
  return band;
}

double ChiSquareTail(double x, int df) {
  if (x <= 0) return 1.0;
  return cdf(complement(boost::math::chi_squared_distribution<double>(df), x));
}

double TwoSidedNormalP(double z) {
  return 2.0 * cdf(complement(boost::math::normal_distribution<double>(), std::fabs(z)));
}

double GapAtLeast(int gap) {
  return std::pow(1.0 - Fair::DrawChance, gap);
}

std::vector<double> HolmAdjust(std::span<const double> p) {
  const std::size_t m = p.size();
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), 0);
  // Stable, so equal p values keep their order and get the same adjusted value anyway.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
  std::vector<double> adjusted(m);
  double running = 0;
  for (std::size_t k = 0; k < m; ++k) {
    running = std::max(running, static_cast<double>(m - k) * p[order[k]]);
    adjusted[order[k]] = std::min(running, 1.0);
  }
  return adjusted;
}
