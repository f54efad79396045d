#include "wheels/wheel_search.h"

#include <algorithm>
#include <cmath>

#include "wheels/search_parts.h"
#include "wheels/set_ranks.h"
#include "wheels/turn_anneal.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_check.h"

namespace {

// Tickets over the pool's positions and what they serve: how many tickets hold each
// t-set, and for m > t how many served t-sets each m-set holds. The m-sets served by
// no ticket are kept as a set, whose size is the cost the annealing lowers.
class Cover {
 public:
  Cover(int v, Guarantee g)
      : v_(v),
        t_(g.T),
        m_(g.M),
        held_(static_cast<std::size_t>(Choose(v, g.T)), 0),
        uncovered_(static_cast<std::size_t>(Choose(v, g.M))),
        lists_(v, g.T) {
    const auto msets = static_cast<std::size_t>(Choose(v, m_));
    msetMask_.resize(msets);
    ForEachSubset((std::uint64_t{1} << v) - 1, m_,
                  [&](std::uint64_t s) { msetMask_[static_cast<std::size_t>(RankOfMask(s))] = s; });
    for (std::size_t r = 0; r < msets; ++r) uncovered_.Insert(static_cast<std::int32_t>(r));
    if (m_ > t_) {
      served_.assign(msets, 0);
      // For each t-set, the m-sets holding it, as one array with offsets.
      const std::size_t tsets = held_.size();
      start_.assign(tsets + 1, 0);
      const auto per = static_cast<std::int32_t>(Choose(v - t_, m_ - t_));
      for (std::size_t r = 0; r <= tsets; ++r) start_[r] = static_cast<std::int32_t>(r) * per;
      supersets_.resize(tsets * static_cast<std::size_t>(per));
      std::vector<std::int32_t> fill(start_.begin(), start_.end() - 1);
      for (std::size_t r = 0; r < msets; ++r) {
        ForEachSubset(msetMask_[r], t_, [&](std::uint64_t s) {
          const auto tr = static_cast<std::size_t>(RankOfMask(s));
          supersets_[static_cast<std::size_t>(fill[tr]++)] = static_cast<std::int32_t>(r);
        });
      }
    }
  }

  int V() const { return v_; }
  std::size_t Cost() const { return uncovered_.Size(); }
  std::uint64_t UncoveredAt(std::size_t i) const {
    return msetMask_[static_cast<std::size_t>(uncovered_.At(i))];
  }
  const std::vector<std::uint64_t>& Blocks() const { return lists_.Blocks(); }

  void AddBlock(std::uint64_t b) {
    ForEachSubset(b, t_, [&](std::uint64_t s) { Hold(RankOfMask(s)); });
    lists_.Add(b);
  }
  void RemoveBlock(std::size_t i) {
    ForEachSubset(lists_.At(i), t_, [&](std::uint64_t s) { Drop(RankOfMask(s)); });
    lists_.Remove(i);
  }
  // Ticket i trades position x (in it) for y (not in it).
  void Swap(std::size_t i, int x, int y) {
    const std::uint64_t bx = std::uint64_t{1} << x;
    const std::uint64_t by = std::uint64_t{1} << y;
    const std::uint64_t rest = lists_.At(i) & ~bx;
    ForEachSubset(rest, t_ - 1, [&](std::uint64_t s) {
      Hold(RankOfMask(s | by));
      Drop(RankOfMask(s | bx));
    });
    lists_.Trade(i, x, y);
  }
  // A ticket meeting the unserved m-set s in t - 1 numbers, uniformly among them; -1
  // when there is none.
  std::int32_t NearTicket(std::uint64_t s, Random& random) { return lists_.NearTicket(s, random); }
  // The cost the removal of ticket i would add.
  std::size_t RemovalCost(std::size_t i) {
    const std::size_t before = Cost();
    const std::uint64_t b = lists_.At(i);
    ForEachSubset(b, t_, [&](std::uint64_t s) { Drop(RankOfMask(s)); });
    const std::size_t after = Cost();
    ForEachSubset(b, t_, [&](std::uint64_t s) { Hold(RankOfMask(s)); });
    return after - before;
  }
  // The cost the ticket b would take away.
  std::size_t AdditionGain(std::uint64_t b) {
    const std::size_t before = Cost();
    ForEachSubset(b, t_, [&](std::uint64_t s) { Hold(RankOfMask(s)); });
    const std::size_t after = Cost();
    ForEachSubset(b, t_, [&](std::uint64_t s) { Drop(RankOfMask(s)); });
    return before - after;
  }

 private:
  void Hold(std::int32_t r) {
    if (held_[static_cast<std::size_t>(r)]++ != 0) return;
    if (m_ == t_) {
      uncovered_.Erase(r);
      return;
    }
    for (auto k = start_[static_cast<std::size_t>(r)]; k < start_[static_cast<std::size_t>(r) + 1];
         ++k) {
      const auto s = static_cast<std::size_t>(supersets_[static_cast<std::size_t>(k)]);
      if (served_[s]++ == 0) uncovered_.Erase(static_cast<std::int32_t>(s));
    }
  }
  void Drop(std::int32_t r) {
    if (--held_[static_cast<std::size_t>(r)] != 0) return;
    if (m_ == t_) {
      uncovered_.Insert(r);
      return;
    }
    for (auto k = start_[static_cast<std::size_t>(r)]; k < start_[static_cast<std::size_t>(r) + 1];
         ++k) {
      const auto s = static_cast<std::size_t>(supersets_[static_cast<std::size_t>(k)]);
      if (--served_[s] == 0) uncovered_.Insert(static_cast<std::int32_t>(s));
    }
  }

  int v_, t_, m_;
  // The tickets holding each (t-1)-set, by its rank.
  std::vector<std::uint16_t> held_;
  std::vector<std::uint8_t> served_;
  std::vector<std::int32_t> start_, supersets_;
  std::vector<std::uint64_t> msetMask_;
  RankSet uncovered_;
  TicketLists lists_;
};

// A random ticket meeting the m-set s in t of its positions.
std::uint64_t TicketThrough(std::uint64_t s, int t, int v, Random& random) {
  std::uint64_t b = 0;
  for (int i = 0; i < t; ++i) b |= std::uint64_t{1} << random.BitOf(s & ~b);
  const std::uint64_t all = (std::uint64_t{1} << v) - 1;
  while (std::popcount(b) < TicketSize) b |= std::uint64_t{1} << random.BitOf(all & ~b);
  return b;
}

// Greedy: while an m-set is unserved, add the ticket through it that serves most, among
// a sample of tickets meeting it in t numbers.
void Greedy(Cover& cover, Guarantee g, Random& random) {
  const int v = cover.V();
  while (cover.Cost() > 0) {
    const std::uint64_t s = cover.UncoveredAt(random.Below(cover.Cost()));
    std::uint64_t best = 0;
    std::size_t bestGain = 0;
    for (int k = 0; k < 24; ++k) {
      const std::uint64_t b = TicketThrough(s, g.T, v, random);
      const std::size_t gain = cover.AdditionGain(b);
      if (gain > bestGain) {
        bestGain = gain;
        best = b;
      }
    }
    cover.AddBlock(best);
  }
  // Tickets that others made unneeded, the latest first.
  for (std::size_t i = cover.Blocks().size(); i-- > 0;)
    if (cover.RemovalCost(i) == 0) cover.RemoveBlock(i);
}

// Takes away the ticket whose loss unserves fewest m-sets, among a sample.
void DropOneTicket(Cover& cover, Random& random) {
  const std::size_t n = cover.Blocks().size();
  std::size_t best = 0;
  std::size_t bestCost = SIZE_MAX;
  const std::size_t tries = std::min<std::size_t>(n, 48);
  for (std::size_t k = 0; k < tries; ++k) {
    const std::size_t i = tries == n ? k : random.Below(n);
    const std::size_t c = cover.RemovalCost(i);
    if (c < bestCost) {
      bestCost = c;
      best = i;
    }
  }
  cover.RemoveBlock(best);
}

// Annealing over every ticket for m > t, from `cover` (a design), at a fixed number of
// tickets; one ticket goes each time every m-set is served again. The temperature falls
// from hot to cold over one round and starts again, which shakes the design out of a
// valley it sits in. One trade serves or unserves many m-sets at once, so the steps in
// cost are large and want a hot walk; the figures are what served best on 12 to 35
// numbers.
template <class Out>
std::vector<std::uint64_t> AnnealWider(Cover& cover, std::int64_t goal, Random& random,
                                       std::uint64_t& steps, Out&& out) {
  std::vector<std::uint64_t> best = cover.Blocks();
  const double Hot = 0.6;
  const double Cold = 0.05;
  const std::uint64_t round = 100000 + 2000 * static_cast<std::uint64_t>(best.size());
  const double cooling = std::pow(Cold / Hot, 1.0 / static_cast<double>(round));
  double temperature = Hot;
  while (static_cast<std::int64_t>(best.size()) > goal && !out()) {
    if (cover.Cost() == 0) {
      if (cover.Blocks().size() < best.size()) best = cover.Blocks();
      if (cover.Blocks().size() <= 1) break;
      DropOneTicket(cover, random);
      temperature = Hot;
      continue;
    }
    ++steps;
    // An unserved m-set, and a ticket that comes closest to it: trading one of the
    // ticket's other numbers for one of the set's brings it a number nearer.
    const std::uint64_t s = cover.UncoveredAt(random.Below(cover.Cost()));
    const auto& blocks = cover.Blocks();
    const std::int32_t near = cover.NearTicket(s, random);
    int closest = near >= 0 ? TicketSize : -1;
    auto chosen = static_cast<std::size_t>(near >= 0 ? near : 0);
    std::size_t ties = 0;
    // Only when no ticket comes within one number: the closest of all.
    for (std::size_t i = 0; near < 0 && i < blocks.size(); ++i) {
      const int meet = std::popcount(blocks[i] & s);
      if (meet > closest) {
        closest = meet;
        chosen = i;
        ties = 1;
      } else if (meet == closest && random.Below(++ties) == 0) {
        chosen = i;
      }
    }
    const std::uint64_t b = blocks[chosen];
    const int x = random.BitOf(b & ~s);
    const int y = random.BitOf(s & ~b);
    const std::size_t before = cover.Cost();
    cover.Swap(chosen, x, y);
    const std::size_t after = cover.Cost();
    if (after > before &&
        random.Unit() >= std::exp(-static_cast<double>(after - before) / temperature))
      cover.Swap(chosen, y, x);
    temperature *= cooling;
    if (temperature < Cold) temperature = Hot;
  }
  if (cover.Cost() == 0 && cover.Blocks().size() < best.size()) best = cover.Blocks();
  return best;
}

// From this many numbers "t if t" starts from a design fixed by the turn of all the
// positions round one circle, found in a short walk: on 15 to 35 numbers it is smaller
// than the greedy cover, on 35 numbers some thirty tickets smaller (770).
constexpr int TurnPoolMin = 15;
// From this many numbers the walks after that are over designs fixed by the turn of two
// cycles of v / 2 positions (and one fixed position when v is odd), each from its own
// greedy start; below it a plain walk over every ticket goes on from the turned design.
// Measured: on 35 numbers half the half-turn walks reach 765 tickets, none of the
// plain or full-turn walks gets below 770; under 20 numbers the plain walk does best.
constexpr int HalfTurnPoolMin = 20;
// The steps of the first walk and of each half-turn walk, per t-set of the pool: on 35
// numbers about 1.5 s and 8 s on one core.
constexpr std::uint64_t FirstWalkPerTSet = 1000;
constexpr std::uint64_t HalfWalkPerTSet = 5000;
// The half-turn walks cool less far than the others: on 35 numbers (drawn with the
// Mersenne Twister then), fresh walks of 60 million steps reached 765 tickets for 10 of
// 13 seeds with 0.1 (7 within one walk's length), 5 of 10 with 0.06, 10 of 20 with 0.03
// (2 within one walk's length), 5 of 7 with 0.15; two walks at 0.03 without it at 60
// million steps were still without it at 150 million.
constexpr double HalfWalkCold = 0.1;

// "t if t": the walks above, the smallest design of all kept. `given` (a design, or
// empty) is kept when nothing smaller is found; a plain walk goes on from it.
template <class Out>
std::vector<std::uint64_t> SearchEqual(int v, int t, std::vector<std::uint64_t> given,
                                       std::int64_t goal, Random& random, std::uint64_t& steps,
                                       Out&& out) {
  const auto target = static_cast<std::size_t>(goal);
  const AnnealPlan plan;
  AnnealPlan halfPlan;
  halfPlan.Cold = HalfWalkCold;
  const auto tsets = static_cast<std::uint64_t>(Choose(v, t));
  std::vector<std::uint64_t> best = std::move(given);
  const auto walk = [&](const Turning& turning, std::uint64_t length,
                        std::span<const std::uint64_t> from, const AnnealPlan& how) {
    const std::uint64_t end = length == 0 ? UINT64_MAX : steps + length;
    std::vector<std::uint64_t> found = AnnealTurned(v, t, turning, from, how, target, random, steps,
                                                    [&] { return steps >= end || out(); });
    if (best.empty() || found.size() < best.size()) best = std::move(found);
  };
  if (v >= TurnPoolMin && best.empty()) walk(Turning(v, v), FirstWalkPerTSet * tsets, {}, plan);
  if (v < HalfTurnPoolMin) {
    if ((best.empty() || best.size() > target) && !out())
      walk(Turning(v, 1), 0, std::vector(best), plan);
    return best;
  }
  const Turning half(v, v / 2);
  while (best.size() > target && !out()) walk(half, HalfWalkPerTSet * tsets, {}, halfPlan);
  return best;
}

bool IsDesign(std::span<const NumberMask> tickets, NumberMask pool, Guarantee g) {
  if (tickets.empty()) return false;
  for (const NumberMask t : tickets)
    if (CountOf(t) != TicketSize || (t & ~pool) != 0) return false;
  return !FirstUncovered(pool, tickets, g).has_value();
}

}  // namespace

Result<WheelFound> FindWheel(NumberMask pool, Guarantee g, const WheelLimits& limits,
                             std::span<const NumberMask> start, const std::atomic<bool>* stop) {
  TRY(CheckGuarantee(g));
  if (CountOf(pool) < WheelPoolMin || (pool >> WheelNumbers) != 0)
    return Fail("the pool must hold 6 to 35 of the numbers 1 to 35");
  const Clock clock(limits.Seconds);
  const SetRanks ranks(pool);
  const int v = ranks.Size();
  WheelFound found;
  found.LowerBound = WheelLowerBound(v, g);
  Random random(limits.Seed);

  std::uint64_t steps = 0;
  const auto out = [&] {
    if (limits.MaxSteps != 0 && steps >= limits.MaxSteps) return true;
    return clock.Over() || (stop != nullptr && stop->load(std::memory_order_relaxed));
  };
  std::vector<std::uint64_t> given;
  if (const std::vector<NumberMask> s(start.begin(), start.end()); IsDesign(s, pool, g))
    for (const NumberMask t : SortedTickets(s)) given.push_back(ranks.Local(t));

  std::vector<std::uint64_t> best;
  if (g.M == g.T) {
    best = SearchEqual(v, g.T, std::move(given), found.LowerBound, random, steps, out);
  } else {
    Cover cover(v, g);
    if (!given.empty()) {
      for (const std::uint64_t b : given) cover.AddBlock(b);
    } else {
      Greedy(cover, g, random);
    }
    std::uint64_t asked = 0;
    best = AnnealWider(cover, found.LowerBound, random, steps,
                       [&] { return (asked++ & 255U) == 0 && out(); });
  }

  std::vector<NumberMask> tickets;
  tickets.reserve(best.size());
  for (const std::uint64_t b : best) tickets.push_back(ranks.GlobalOf(b));
  found.Tickets = SortedTickets(std::move(tickets));
  found.Steps = steps;
  found.Seconds = clock.Elapsed();
  if (!IsDesign(found.Tickets, pool, g))
    return Fail("the search ended on a design that does not keep its promise; nothing is shown");
  return found;
}
