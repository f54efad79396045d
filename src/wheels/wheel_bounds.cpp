#include "wheels/wheel_bounds.h"

#include <algorithm>

namespace {

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  return (a + b - 1) / b;
}

std::int64_t Schoenheim(int v, int k, int t) {
  if (t == 0) return 1;
  return CeilDiv(v * Schoenheim(v - 1, k - 1, t - 1), k);
}

// The fewest t-sets of v points that every m-set contains one of.
std::int64_t TuranLowerBound(int v, int m, int t) {
  if (t == 2) {
    // The complement of the fewest edges is the Turan graph: m - 1 cliques as equal as
    // can be, every m points holding two in one clique.
    const int parts = m - 1;
    std::int64_t edges = 0;
    for (int i = 0; i < parts; ++i) {
      const int size = v / parts + (i < v % parts ? 1 : 0);
      edges += Choose(size, 2);
    }
    return edges;
  }
  std::int64_t bound = 1;  // v = m: the one m-set needs one t-set
  for (int n = m + 1; n <= v; ++n) bound = CeilDiv(n * bound, n - t);
  return bound;
}

// How many m-sets through one number x a ticket serves: `through` for a ticket holding
// x (it meets such an m-set in j >= t numbers, x and j - 1 of its other four), `beside`
// for one without x (j of its five among the m - 1 numbers besides x).
struct PointShares {
  std::int64_t Through = 0;
  std::int64_t Beside = 0;
};
PointShares SharesAtAPoint(int v, Guarantee g) {
  PointShares p;
  for (int j = g.T; j <= std::min(g.M, TicketSize); ++j)
    p.Through += Choose(TicketSize - 1, j - 1) * Choose(v - TicketSize, g.M - j);
  for (int j = g.T; j <= std::min(g.M - 1, TicketSize); ++j)
    p.Beside += Choose(TicketSize, j) * Choose(v - TicketSize - 1, g.M - 1 - j);
  return p;
}

// The count at one number, rounded there. The C(v-1, m-1) m-sets through any number x
// must each be served, so with r_x of the b tickets holding x,
//   r_x Through + (b - r_x) Beside >= C(v-1, m-1),
// and, Through being the larger, r_x >= ceil((C(v-1, m-1) - b Beside) / (Through -
// Beside)) at every x, at most b. The tickets hold 5b numbers in all: 5b >= v times
// that least r_x. The smallest b that passes both is a bound, never below the plain
// count (which is this sum before the rounding).
std::int64_t PointBound(int v, Guarantee g) {
  const PointShares p = SharesAtAPoint(v, g);
  if (p.Through <= p.Beside) return 1;
  const std::int64_t through = Choose(v - 1, g.M - 1);
  for (std::int64_t b = 1;; ++b) {
    const std::int64_t rest = through - b * p.Beside;
    const std::int64_t least = rest <= 0 ? 0 : CeilDiv(rest, p.Through - p.Beside);
    if (least <= b && TicketSize * b >= v * least) return b;
  }
}

}  // namespace

std::int64_t WheelLowerBound(int v, Guarantee g) {
  if (g.M == g.T) return Schoenheim(v, TicketSize, g.T);
  std::int64_t served = 0;
  for (int j = g.T; j <= std::min(g.M, TicketSize); ++j)
    served += Choose(TicketSize, j) * Choose(v - TicketSize, g.M - j);
  const std::int64_t byCount = CeilDiv(Choose(v, g.M), served);
  const std::int64_t byTuran = CeilDiv(TuranLowerBound(v, g.M, g.T), Choose(TicketSize, g.T));
  return std::max<std::int64_t>({1, byCount, byTuran, PointBound(v, g)});
}
