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

}  // namespace

std::int64_t WheelLowerBound(int v, Guarantee g) {
  if (g.M == g.T) return Schoenheim(v, TicketSize, g.T);
  std::int64_t served = 0;
  for (int j = g.T; j <= std::min(g.M, TicketSize); ++j)
    served += Choose(TicketSize, j) * Choose(v - TicketSize, g.M - j);
  const std::int64_t byCount = CeilDiv(Choose(v, g.M), served);
  const std::int64_t byTuran = CeilDiv(TuranLowerBound(v, g.M, g.T), Choose(TicketSize, g.T));
  return std::max<std::int64_t>({1, byCount, byTuran});
}
