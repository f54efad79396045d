/*
 * Turns tickets into a table of t-sets, then tests larger sets against that table instead of
 * against the tickets. Both public functions first number their universe with SetRanks, build
 * TSetMarks from the tickets, and run ForEachSet over the sets to be tested. Marking and testing
 * must share the same SetRanks positions and the same t, since the table index is a rank over
 * those positions.
 */
#include "wheels/wheel_check.h"

#include <array>
#include <vector>

#include "wheels/set_ranks.h"

namespace {

// Visits the k-sets of positions 0..u-1 in order (the lowest first) until `visit`
// answers false; the set's positions are ascending in c[0..k-1].
template <class Visit>
void ForEachSet(int u, int k, Visit&& visit) {
  // The array has TicketSize places, so k must not exceed that; k = 0 visits the empty set once.
  std::array<int, TicketSize> c{};
  for (int i = 0; i < k; ++i) c[static_cast<std::size_t>(i)] = i;
  if (k > u) return;
  while (true) {
    if (!visit(c)) return;
    // Find the rightmost position below its ceiling u - k + i, raise it and pack the rest right
    // behind it: with u = 5 and k = 3, {0, 3, 4} is followed by {1, 2, 3}.
    int i = k - 1;
    while (i >= 0 && c[static_cast<std::size_t>(i)] == u - k + i) --i;
    if (i < 0) return;
    ++c[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j)
      c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
  }
}

// Marks of the t-sets lying inside some ticket, over the universe's positions.
class TSetMarks {
 public:
  TSetMarks(const SetRanks& ranks, std::span<const NumberMask> tickets, int t)
      : t_(t), marked_(static_cast<std::size_t>(Choose(ranks.Size(), t)), 0) {
    for (const NumberMask ticket : tickets) {
      const NumberMask local = ranks.Local(ticket);
      const int n = CountOf(local);
      if (n < t) continue;
      std::array<int, 64> at{};
      int i = 0;
      for (NumberMask m = local; m != 0; m &= m - 1)
        at[static_cast<std::size_t>(i++)] = std::countr_zero(m);
      // c picks entries of `at`, which ascends, so p ascends too, as RankOfSorted needs. For
      // positions {2, 5, 9}, c = {0, 2} gives p = {2, 9} and rank C(2,1) + C(9,2) = 38.
      ForEachSet(n, t, [&](const std::array<int, TicketSize>& c) {
        std::array<int, TicketSize> p{};
        for (int j = 0; j < t; ++j)
          p[static_cast<std::size_t>(j)] =
              at[static_cast<std::size_t>(c[static_cast<std::size_t>(j)])];
        marked_[static_cast<std::size_t>(RankOfSorted(p.data(), t))] = 1;
        return true;
      });
    }
  }

  // Whether the k-set at ascending positions c holds a marked t-set.
  bool Holds(const std::array<int, TicketSize>& c, int k) const {
    bool found = false;
    ForEachSet(k, t_, [&](const std::array<int, TicketSize>& pick) {
      std::array<int, TicketSize> p{};
      for (int j = 0; j < t_; ++j)
        p[static_cast<std::size_t>(j)] =
            c[static_cast<std::size_t>(pick[static_cast<std::size_t>(j)])];
      found = marked_[static_cast<std::size_t>(RankOfSorted(p.data(), t_))] != 0;
      // Answering false ends the walk at the first marked t-set.
      return !found;
    });
    return found;
  }

 private:
  int t_;
  std::vector<std::uint8_t> marked_;
};

}  // namespace

std::optional<NumberMask> FirstUncovered(NumberMask pool, std::span<const NumberMask> tickets,
                                         Guarantee g) {
  const SetRanks ranks(pool);
  const TSetMarks marks(ranks, tickets, g.T);
  std::optional<NumberMask> uncovered;
  // A pool with fewer than g.M numbers has no set to visit, so the result is empty, as when the
  // guarantee holds.
  ForEachSet(ranks.Size(), g.M, [&](const std::array<int, TicketSize>& c) {
    if (marks.Holds(c, g.M)) return true;
    NumberMask set = 0;
    for (int j = 0; j < g.M; ++j) set |= ranks.Global(c[static_cast<std::size_t>(j)]);
    uncovered = set;
    return false;
  });
  return uncovered;
}

std::int64_t WinningDraws(std::span<const NumberMask> tickets, int t) {
  // With the lowest WheelNumbers bits as pool, a position equals its bit.
  const SetRanks ranks((NumberMask{1} << WheelNumbers) - 1);
  const TSetMarks marks(ranks, tickets, t);
  std::int64_t wins = 0;
  ForEachSet(WheelNumbers, TicketSize, [&](const std::array<int, TicketSize>& c) {
    // A draw adds one however many tickets win on it.
    wins += marks.Holds(c, TicketSize) ? 1 : 0;
    return true;
  });
  return wins;
}
