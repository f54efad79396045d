#pragma once

// Laws of a whole path, for figures that hold for a curve or a family rather than one
// point. Pure.

namespace Fair {
// The running sum of T fair steps of variance v stays inside +-c sqrt(T v) over its
// whole length in 95 % of fair games for this c: the 95 % point of the largest |W| of
// a Brownian motion on [0, 1]. A walk of whole draws stays inside slightly more often.
constexpr double WholeCurveBand = 2.2414;
}  // namespace Fair

// P(max over [0, 1] of |W| < c) for a standard Brownian motion W.
double BrownianMaxBelow(double c);

// P(sup |B| > x) for a Brownian bridge B on [0, 1]: the Kolmogorov survival function.
double KolmogorovAbove(double x);
