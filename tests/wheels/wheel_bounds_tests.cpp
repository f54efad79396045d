#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "wheels/wheel_bounds.h"

namespace {

// Whether `depth` or fewer tickets of `tickets` serve every m-set of `msets`, by trying
// for the first unserved m-set every ticket that serves it: a proof of absence when
// the answer is no, small enough for 7 and 8 numbers and a few tickets.
bool SomeDesignWithin(const std::vector<std::uint64_t>& tickets,
                      const std::vector<std::uint64_t>& msets, Guarantee g,
                      std::vector<std::uint64_t>& chosen, int depth) {
  const std::uint64_t* open = nullptr;
  for (const std::uint64_t& s : msets) {
    bool served = false;
    for (const std::uint64_t b : chosen) served = served || std::popcount(s & b) >= g.T;
    if (!served) {
      open = &s;
      break;
    }
  }
  if (open == nullptr) return true;
  if (depth == 0) return false;
  for (const std::uint64_t b : tickets) {
    if (std::popcount(*open & b) < g.T) continue;
    chosen.push_back(b);
    const bool found = SomeDesignWithin(tickets, msets, g, chosen, depth - 1);
    chosen.pop_back();
    if (found) return true;
  }
  return false;
}

std::vector<std::uint64_t> SetsOf(int v, int k) {
  std::vector<std::uint64_t> out;
  for (std::uint64_t s = 0; s < (std::uint64_t{1} << v); ++s)
    if (std::popcount(s) == k) out.push_back(s);
  return out;
}

TEST(WheelBounds, KnownValues) {
  struct Row {
    int V;
    Guarantee G;
    std::int64_t Bound;
  };
  const Row rows[] = {
      {12, {3, 3}, 27},  // Schoenheim: ceil(12/5 ceil(11/4 ceil(10/3)))
      {35, {3, 3}, 658},
      {7, {2, 2}, 3},
      {6, {5, 5}, 6},  // every five of six
      {35, {5, 5}, AllDraws},
      // m > t, t = 2: Turan's 4 cliques of 9, 9, 9, 8 numbers hold 136 pairs, 10 a ticket.
      {35, {2, 5}, 14},
      // 9 numbers, 2 if 3: two cliques of 5 and 4 hold 16 pairs; 2 tickets.
      {9, {2, 3}, 2},
      // At one number: a ticket holding it serves 34 of the 55 triples through it, one
      // without it 10; with 3 tickets every number needs 2 of them, 24 numbers in 15
      // places. Turan's two cliques of 6 allow 3.
      {12, {2, 3}, 4},
      // 7 numbers, 4 if 5: 3 tickets (the complements of a matching of three pairs);
      // the plain count and Turan say 2.
      {7, {4, 5}, 3},
  };
  for (const Row& r : rows)
    EXPECT_EQ(WheelLowerBound(r.V, r.G), r.Bound) << r.V << " " << r.G.T << "/" << r.G.M;
}

// The bound is a bound: on 7 and 8 numbers, for every guarantee whose bound is small
// enough to search below, no design has one ticket fewer. Where a design of the bound's
// size exists the bound is also the true least.
TEST(WheelBounds, NoDesignHasFewerTicketsOnSmallPools) {
  int tight = 0;
  for (const int v : {7, 8}) {
    const std::vector<std::uint64_t> tickets = SetsOf(v, TicketSize);
    for (int t = 2; t <= 4; ++t) {
      for (int m = t + 1; m <= 5; ++m) {
        const Guarantee g{t, m};
        const std::int64_t bound = WheelLowerBound(v, g);
        if (bound > 5) continue;
        const std::vector<std::uint64_t> msets = SetsOf(v, m);
        std::vector<std::uint64_t> chosen;
        EXPECT_FALSE(SomeDesignWithin(tickets, msets, g, chosen, static_cast<int>(bound) - 1))
            << v << " " << t << "/" << m << " bound " << bound;
        tight += SomeDesignWithin(tickets, msets, g, chosen, static_cast<int>(bound)) ? 1 : 0;
      }
    }
  }
  EXPECT_GE(tight, 3);  // the test would not see a bound one too high otherwise
}

}  // namespace
