#include "stats/family_laws.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double BrownianMaxBelow(double c) {
  if (c <= 0) return 0.0;
  // (4/pi) sum_k (-1)^k / (2k+1) exp(-(2k+1)^2 pi^2 / (8 c^2)); the terms fall fast
  // for every c where the answer is not 0 or 1 to double precision.
  const double pi = std::numbers::pi;
  double sum = 0;
  for (int k = 0; k < 200; ++k) {
    const double odd = 2.0 * k + 1;
    const double term = std::exp(-odd * odd * pi * pi / (8 * c * c)) / odd;
    sum += (k % 2 == 0 ? term : -term);
    if (term < 1e-18) break;
  }
  return std::clamp(4 / pi * sum, 0.0, 1.0);
}

double KolmogorovAbove(double x) {
  if (x <= 0) return 1.0;
  const double pi = std::numbers::pi;
  if (x < 1.0) {
    // The series of 2 sum (-1)^(k-1) exp(-2 k^2 x^2) converges slowly for small x;
    // its Jacobi twin P(K <= x) = sqrt(2 pi)/x sum exp(-(2k-1)^2 pi^2 / (8 x^2)) fast.
    double below = 0;
    for (int k = 1; k < 100; ++k) {
      const double odd = 2.0 * k - 1;
      const double term = std::exp(-odd * odd * pi * pi / (8 * x * x));
      below += term;
      if (term < 1e-18 * below) break;
    }
    return std::clamp(1.0 - std::sqrt(2 * pi) / x * below, 0.0, 1.0);
  }
  double above = 0;
  for (int k = 1; k < 100; ++k) {
    const double term = std::exp(-2.0 * k * k * x * x);
    above += (k % 2 == 1 ? term : -term);
    if (term < 1e-300) break;
  }
  return std::clamp(2 * above, 0.0, 1.0);
}
