#include "wheels/wheel_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "wheels/set_ranks.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_check.h"

namespace {

// A set of ranks with constant-time insert, erase and uniform pick.
class RankSet {
 public:
  explicit RankSet(std::size_t universe) : where_(universe, -1) {}
  void Insert(std::int32_t r) {
    where_[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(items_.size());
    items_.push_back(r);
  }
  void Erase(std::int32_t r) {
    const std::int32_t at = where_[static_cast<std::size_t>(r)];
    const std::int32_t last = items_.back();
    items_[static_cast<std::size_t>(at)] = last;
    where_[static_cast<std::size_t>(last)] = at;
    items_.pop_back();
    where_[static_cast<std::size_t>(r)] = -1;
  }
  std::size_t Size() const { return items_.size(); }
  std::int32_t At(std::size_t i) const { return items_[i]; }

 private:
  std::vector<std::int32_t> items_;
  std::vector<std::int32_t> where_;
};

// The subsets of `mask` with `k` bits, as masks.
template <class Visit>
void ForEachSubset(std::uint64_t mask, int k, Visit&& visit) {
  std::array<std::uint64_t, 64> bits;  // only the first n are read
  int n = 0;
  for (std::uint64_t m = mask; m != 0; m &= m - 1) bits[static_cast<std::size_t>(n++)] = m & -m;
  if (k > n) return;
  std::array<int, TicketSize + 1> c{};
  for (int i = 0; i < k; ++i) c[static_cast<std::size_t>(i)] = i;
  while (true) {
    std::uint64_t s = 0;
    for (int i = 0; i < k; ++i) s |= bits[static_cast<std::size_t>(c[static_cast<std::size_t>(i)])];
    visit(s);
    int i = k - 1;
    while (i >= 0 && c[static_cast<std::size_t>(i)] == n - k + i) --i;
    if (i < 0) return;
    ++c[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j)
      c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
  }
}

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // Uniform on 0..n-1 by the multiply-and-shift map, the same on every library.
  std::size_t Below(std::size_t n) {
    return static_cast<std::size_t>(((engine_() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  // A uniformly chosen set bit of `mask`.
  int BitOf(std::uint64_t mask) {
    auto k = Below(static_cast<std::size_t>(std::popcount(mask)));
    while (k-- > 0) mask &= mask - 1;
    return std::countr_zero(mask);
  }

 private:
  std::mt19937_64 engine_;
};

// Tickets over the pool's positions and what they serve: how many tickets hold each
// t-set, and for m > t how many served t-sets each m-set holds. The m-sets served by
// no ticket are kept as a set, whose size is the cost the annealing lowers.
class Cover {
 public:
  Cover(int v, Guarantee g)
      : v_(v),
        t_(g.T),
        m_(g.M),
        near_(static_cast<std::size_t>(Choose(v, g.T - 1))),
        held_(static_cast<std::size_t>(Choose(v, g.T)), 0),
        uncovered_(static_cast<std::size_t>(Choose(v, g.M))) {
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
  const std::vector<std::uint64_t>& Blocks() const { return blocks_; }

  void AddBlock(std::uint64_t b) {
    const auto i = static_cast<std::int32_t>(blocks_.size());
    blocks_.push_back(b);
    ForEachSubset(b, t_, [&](std::uint64_t s) { Hold(RankOfMask(s)); });
    ForEachSubset(b, t_ - 1, [&](std::uint64_t s) { Near(s).push_back(i); });
  }
  void RemoveBlock(std::size_t i) {
    ForEachSubset(blocks_[i], t_, [&](std::uint64_t s) { Drop(RankOfMask(s)); });
    const auto at = static_cast<std::int32_t>(i);
    const auto last = static_cast<std::int32_t>(blocks_.size() - 1);
    ForEachSubset(blocks_[i], t_ - 1, [&](std::uint64_t s) { Unlist(Near(s), at); });
    if (at != last) {
      ForEachSubset(blocks_.back(), t_ - 1, [&](std::uint64_t s) {
        auto& list = Near(s);
        *std::find(list.begin(), list.end(), last) = at;
      });
    }
    blocks_[i] = blocks_.back();
    blocks_.pop_back();
  }
  // Ticket i trades position x (in it) for y (not in it).
  void Swap(std::size_t i, int x, int y) {
    const std::uint64_t bx = std::uint64_t{1} << x;
    const std::uint64_t by = std::uint64_t{1} << y;
    const std::uint64_t rest = blocks_[i] & ~bx;
    ForEachSubset(rest, t_ - 1, [&](std::uint64_t s) {
      Hold(RankOfMask(s | by));
      Drop(RankOfMask(s | bx));
    });
    const auto at = static_cast<std::int32_t>(i);
    ForEachSubset(rest, t_ - 2, [&](std::uint64_t s) {
      Unlist(Near(s | bx), at);
      Near(s | by).push_back(at);
    });
    blocks_[i] = rest | by;
  }
  // A ticket meeting the unserved m-set s in t - 1 numbers, uniformly among them: each
  // holds exactly one (t-1)-set of s, since none holds t. -1 when there is none.
  std::int32_t NearTicket(std::uint64_t s, Random& random);
  // The cost the removal of ticket i would add.
  std::size_t RemovalCost(std::size_t i) {
    const std::size_t before = Cost();
    const std::uint64_t b = blocks_[i];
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
  // For m = t: the change in cost if ticket i traded x for y, without making the trade.
  // Only the t-sets through x or y change, and each is one m-set.
  std::int64_t SwapDelta(std::size_t i, int x, int y) const {
    const std::uint64_t bx = std::uint64_t{1} << x;
    const std::uint64_t by = std::uint64_t{1} << y;
    const std::uint64_t rest = blocks_[i] & ~bx;
    std::int64_t d = 0;
    ForEachSubset(rest, t_ - 1, [&](std::uint64_t s) {
      d -= held_[static_cast<std::size_t>(RankOfMask(s | by))] == 0 ? 1 : 0;
      d += held_[static_cast<std::size_t>(RankOfMask(s | bx))] == 1 ? 1 : 0;
    });
    return d;
  }
  // How many t-sets of b no ticket holds yet.
  int NewTSets(std::uint64_t b) const {
    int n = 0;
    ForEachSubset(b, t_, [&](std::uint64_t s) {
      n += held_[static_cast<std::size_t>(RankOfMask(s))] == 0 ? 1 : 0;
    });
    return n;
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

  std::vector<std::int32_t>& Near(std::uint64_t s) {
    return near_[static_cast<std::size_t>(RankOfMask(s))];
  }
  static void Unlist(std::vector<std::int32_t>& list, std::int32_t i) {
    *std::find(list.begin(), list.end(), i) = list.back();
    list.pop_back();
  }

  int v_, t_, m_;
  // The tickets holding each (t-1)-set, by its rank.
  std::vector<std::vector<std::int32_t>> near_;
  std::vector<std::uint16_t> held_;
  std::vector<std::uint8_t> served_;
  std::vector<std::int32_t> start_, supersets_;
  std::vector<std::uint64_t> msetMask_;
  RankSet uncovered_;
  std::vector<std::uint64_t> blocks_;
};

std::int32_t Cover::NearTicket(std::uint64_t s, Random& random) {
  std::size_t total = 0;
  ForEachSubset(s, t_ - 1, [&](std::uint64_t r) { total += Near(r).size(); });
  if (total == 0) return -1;
  std::size_t k = random.Below(total);
  std::int32_t chosen = -1;
  ForEachSubset(s, t_ - 1, [&](std::uint64_t r) {
    const auto& list = Near(r);
    if (chosen < 0 && k < list.size()) chosen = list[k];
    if (chosen < 0) k -= list.size();
  });
  return chosen;
}

class Clock {
 public:
  explicit Clock(double seconds) : seconds_(seconds), start_(std::chrono::steady_clock::now()) {}
  double Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  bool Over() const { return Elapsed() >= seconds_; }

 private:
  double seconds_;
  std::chrono::steady_clock::time_point start_;
};

// A random ticket meeting the m-set s in t of its positions.
std::uint64_t TicketThrough(std::uint64_t s, int t, int v, Random& random) {
  std::uint64_t b = 0;
  for (int i = 0; i < t; ++i) b |= std::uint64_t{1} << random.BitOf(s & ~b);
  const std::uint64_t all = (std::uint64_t{1} << v) - 1;
  while (std::popcount(b) < TicketSize) b |= std::uint64_t{1} << random.BitOf(all & ~b);
  return b;
}

// Greedy: while an m-set is unserved, add the ticket through it that serves most. For
// m = t every completion of the t-set is weighed; otherwise a sample of tickets.
void Greedy(Cover& cover, Guarantee g, Random& random) {
  const int v = cover.V();
  const std::uint64_t all = (std::uint64_t{1} << v) - 1;
  while (cover.Cost() > 0) {
    const std::uint64_t s = cover.UncoveredAt(random.Below(cover.Cost()));
    std::uint64_t best = 0;
    std::size_t bestGain = 0;
    if (g.M == g.T) {
      ForEachSubset(all & ~s, TicketSize - g.T, [&](std::uint64_t rest) {
        const auto gain = static_cast<std::size_t>(cover.NewTSets(s | rest));
        if (gain > bestGain) {
          bestGain = gain;
          best = s | rest;
        }
      });
    } else {
      for (int k = 0; k < 24; ++k) {
        const std::uint64_t b = TicketThrough(s, g.T, v, random);
        const std::size_t gain = cover.AdditionGain(b);
        if (gain > bestGain) {
          bestGain = gain;
          best = b;
        }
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

// A turn of the pool's positions: cycles of one length over the first positions, the
// others kept in place; `Apply(b, c)` is b turned c times.
class Turning {
 public:
  Turning(int v, int length) : length_(length) {
    map_.resize(static_cast<std::size_t>(length));
    const int cycled = v / length * length;
    for (int c = 0; c < length; ++c) {
      auto& row = map_[static_cast<std::size_t>(c)];
      for (int i = 0; i < v; ++i)
        row[static_cast<std::size_t>(i)] =
            i < cycled ? i / length * length + (i % length + c) % length : i;
    }
  }
  int Order() const { return length_; }
  std::uint64_t Apply(std::uint64_t b, int c) const {
    const auto& row = map_[static_cast<std::size_t>(c)];
    std::uint64_t out = 0;
    for (; b != 0; b &= b - 1)
      out |= std::uint64_t{1} << row[static_cast<std::size_t>(std::countr_zero(b))];
    return out;
  }

 private:
  int length_;
  std::vector<std::array<std::int8_t, 64>> map_;
};

// Designs that the turn of the positions by one maps onto themselves: each ticket kept
// stands for all its turns, and the t-sets fall into classes under the turn, each
// served by all its members or by none. On 35 numbers that is 187 classes of 3-sets
// and some twenty tickets to place instead of 6,545 and hundreds: a search small
// enough to walk well, whose designs are a good place for the full search to start.
class TurnCover {
 public:
  TurnCover(int v, int t, const Turning& turning)
      : turning_(turning),
        t_(t),
        class_(static_cast<std::size_t>(Choose(v, t)), -1),
        uncovered_(static_cast<std::size_t>(Choose(v, t))) {
    ForEachSubset((std::uint64_t{1} << v) - 1, t, [&](std::uint64_t s) {
      if (class_[static_cast<std::size_t>(RankOfMask(s))] >= 0) return;
      const auto id = static_cast<std::int32_t>(first_.size());
      first_.push_back(s);
      for (int c = 0; c < turning.Order(); ++c)
        class_[static_cast<std::size_t>(RankOfMask(turning.Apply(s, c)))] = id;
    });
    held_.assign(first_.size(), 0);
    for (std::size_t r = 0; r < first_.size(); ++r) uncovered_.Insert(static_cast<std::int32_t>(r));
  }

  std::size_t Cost() const { return uncovered_.Size(); }
  std::uint64_t UncoveredAt(std::size_t i) const {
    return first_[static_cast<std::size_t>(uncovered_.At(i))];
  }
  const std::vector<std::uint64_t>& Blocks() const { return blocks_; }
  void AddBlock(std::uint64_t b) {
    blocks_.push_back(b);
    ForEachSubset(b, t_, [&](std::uint64_t s) { Hold(ClassOf(s)); });
  }
  void RemoveBlock(std::size_t i) {
    ForEachSubset(blocks_[i], t_, [&](std::uint64_t s) { Drop(ClassOf(s)); });
    blocks_[i] = blocks_.back();
    blocks_.pop_back();
  }
  void Swap(std::size_t i, int x, int y) {
    const std::uint64_t bx = std::uint64_t{1} << x;
    const std::uint64_t by = std::uint64_t{1} << y;
    const std::uint64_t rest = blocks_[i] & ~bx;
    ForEachSubset(rest, t_ - 1, [&](std::uint64_t s) {
      Hold(ClassOf(s | by));
      Drop(ClassOf(s | bx));
    });
    blocks_[i] = rest | by;
  }
  std::size_t RemovalCost(std::size_t i) {
    const std::size_t before = Cost();
    ForEachSubset(blocks_[i], t_, [&](std::uint64_t s) { Drop(ClassOf(s)); });
    const std::size_t after = Cost();
    ForEachSubset(blocks_[i], t_, [&](std::uint64_t s) { Hold(ClassOf(s)); });
    return after - before;
  }
  // How many classes b would serve that no ticket serves yet.
  std::size_t AdditionGain(std::uint64_t b) {
    const std::size_t before = Cost();
    ForEachSubset(b, t_, [&](std::uint64_t s) { Hold(ClassOf(s)); });
    const std::size_t after = Cost();
    ForEachSubset(b, t_, [&](std::uint64_t s) { Drop(ClassOf(s)); });
    return before - after;
  }
  // Every turn of every ticket, each once.
  std::vector<std::uint64_t> Expanded(const std::vector<std::uint64_t>& blocks) const {
    std::vector<std::uint64_t> out;
    for (const std::uint64_t b : blocks)
      for (int c = 0; c < turning_.Order(); ++c) out.push_back(turning_.Apply(b, c));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

 private:
  std::int32_t ClassOf(std::uint64_t s) const {
    return class_[static_cast<std::size_t>(RankOfMask(s))];
  }
  void Hold(std::int32_t c) {
    if (held_[static_cast<std::size_t>(c)]++ == 0) uncovered_.Erase(c);
  }
  void Drop(std::int32_t c) {
    if (--held_[static_cast<std::size_t>(c)] == 0) uncovered_.Insert(c);
  }

  const Turning& turning_;
  int t_;
  std::vector<std::int32_t> class_;   // by the rank of a t-set
  std::vector<std::uint64_t> first_;  // one member of each class
  std::vector<std::uint32_t> held_;
  RankSet uncovered_;
  std::vector<std::uint64_t> blocks_;
};

// The smallest turn-fixed design reached, every turn of its tickets listed. `out` ends
// the walk; the greedy start is always finished.
template <class Out>
std::vector<std::uint64_t> TurnDesign(int v, int t, Random& random, std::uint64_t& steps,
                                      Out&& out) {
  const Turning turning(v, v);
  TurnCover cover(v, t, turning);
  const std::uint64_t all = (std::uint64_t{1} << v) - 1;
  while (cover.Cost() > 0) {
    const std::uint64_t s = cover.UncoveredAt(random.Below(cover.Cost()));
    std::uint64_t best = 0;
    std::size_t bestGain = 0;
    ForEachSubset(all & ~s, TicketSize - t, [&](std::uint64_t rest) {
      const std::size_t gain = cover.AdditionGain(s | rest);
      if (gain > bestGain) {
        bestGain = gain;
        best = s | rest;
      }
    });
    cover.AddBlock(best);
  }
  std::vector<std::uint64_t> best = cover.Blocks();
  std::size_t bestSize = cover.Expanded(best).size();
  const double Hot = 0.25;
  const double Cold = 0.1;
  const std::uint64_t round = 20000 + 1000 * static_cast<std::uint64_t>(best.size());
  const double cooling = std::pow(Cold / Hot, 1.0 / static_cast<double>(round));
  double temperature = Hot;
  while (!out()) {
    if (cover.Cost() == 0) {
      const std::size_t size = cover.Expanded(cover.Blocks()).size();
      if (size < bestSize) {
        bestSize = size;
        best = cover.Blocks();
      }
      if (cover.Blocks().size() <= 1) break;
      std::size_t drop = 0;
      std::size_t least = SIZE_MAX;
      for (std::size_t i = 0; i < cover.Blocks().size(); ++i) {
        const std::size_t c = cover.RemovalCost(i);
        if (c < least) {
          least = c;
          drop = i;
        }
      }
      cover.RemoveBlock(drop);
      temperature = Hot;
      continue;
    }
    ++steps;
    // An unserved class, and the ticket and turn of it that meet closest: trading one
    // of the ticket's other numbers for one of the turned set's brings it nearer.
    const std::uint64_t s = cover.UncoveredAt(random.Below(cover.Cost()));
    const auto& blocks = cover.Blocks();
    int closest = -1;
    std::size_t chosen = 0;
    std::uint64_t target = s;
    std::size_t ties = 0;
    for (int c = 0; c < turning.Order(); ++c) {
      const std::uint64_t turned = turning.Apply(s, c);
      for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int meet = std::popcount(blocks[i] & turned);
        if (meet > closest) {
          closest = meet;
          chosen = i;
          target = turned;
          ties = 1;
        } else if (meet == closest && random.Below(++ties) == 0) {
          chosen = i;
          target = turned;
        }
      }
    }
    const std::uint64_t b = blocks[chosen];
    const int x = random.BitOf(b & ~target);
    const int y = random.BitOf(target & ~b);
    const std::size_t before = cover.Cost();
    cover.Swap(chosen, x, y);
    const std::size_t after = cover.Cost();
    if (after > before &&
        random.Unit() >= std::exp(-static_cast<double>(after - before) / temperature))
      cover.Swap(chosen, y, x);
    temperature *= cooling;
    if (temperature < Cold) temperature = Hot;
  }
  return cover.Expanded(best);
}

// Below this many numbers the full search walks well on its own.
constexpr int TurnPoolMin = 15;

bool IsDesign(std::span<const NumberMask> tickets, NumberMask pool, Guarantee g) {
  if (tickets.empty()) return false;
  for (const NumberMask t : tickets)
    if (CountOf(t) != TicketSize || (t & ~pool) != 0) return false;
  return !FirstUncovered(pool, tickets, g).has_value();
}

}  // namespace

Result<WheelFound> FindWheel(NumberMask pool, Guarantee g, const WheelLimits& limits,
                             std::span<const NumberMask> start, const std::atomic<bool>* stop) {
  if (const Status s = CheckGuarantee(g); !s) return Fail(s.Error());
  if (CountOf(pool) < WheelPoolMin || (pool >> WheelNumbers) != 0)
    return Fail("the pool must hold 6 to 35 of the numbers 1 to 35");
  const Clock clock(limits.Seconds);
  const SetRanks ranks(pool);
  const int v = ranks.Size();
  WheelFound found;
  found.LowerBound = WheelLowerBound(v, g);
  Random random(limits.Seed);
  Cover cover(v, g);

  std::uint64_t steps = 0;
  const std::vector<NumberMask> given(start.begin(), start.end());
  if (IsDesign(given, pool, g)) {
    for (const NumberMask t : SortedTickets(given)) cover.AddBlock(ranks.Local(t));
  } else {
    Greedy(cover, g, random);
    if (g.M == g.T && v >= TurnPoolMin) {
      // Half the time and steps go to the turn-fixed design; the full search starts
      // from it when it is the smaller. On 35 numbers it is some forty tickets smaller.
      const Clock half(limits.Seconds / 2);
      const std::uint64_t halfSteps = limits.MaxSteps / 2;
      std::vector<std::uint64_t> turned = TurnDesign(v, g.T, random, steps, [&] {
        if (limits.MaxSteps != 0 && steps >= halfSteps) return true;
        if ((steps & 255U) != 0) return false;
        return half.Over() || (stop != nullptr && stop->load(std::memory_order_relaxed));
      });
      if (turned.size() < cover.Blocks().size()) {
        Cover from(v, g);
        for (const std::uint64_t b : turned) from.AddBlock(b);
        for (std::size_t i = from.Blocks().size(); i-- > 0;)
          if (from.RemovalCost(i) == 0) from.RemoveBlock(i);
        if (from.Cost() == 0 && from.Blocks().size() < cover.Blocks().size())
          cover = std::move(from);
      }
    }
  }
  std::vector<std::uint64_t> best = cover.Blocks();

  // Annealing at a fixed number of tickets; the temperature falls from hot to cold over
  // one round and starts again, which shakes the design out of a valley it sits in.
  // For m > t one trade serves or unserves many m-sets at once, so the steps in cost are
  // larger and want a hotter walk; the figures are what served best on 12 to 35 numbers.
  const double Hot = g.M == g.T ? 0.25 : 0.6;
  const double Cold = g.M == g.T ? 0.03 : 0.05;
  const std::uint64_t round = 100000 + 2000 * static_cast<std::uint64_t>(best.size());
  const double cooling = std::pow(Cold / Hot, 1.0 / static_cast<double>(round));
  double temperature = Hot;
  const auto out = [&] {
    if (limits.MaxSteps != 0 && steps >= limits.MaxSteps) return true;
    if ((steps & 255U) != 0) return false;
    return clock.Over() || (stop != nullptr && stop->load(std::memory_order_relaxed));
  };
  while (static_cast<std::int64_t>(best.size()) > found.LowerBound && !out()) {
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
    if (g.M == g.T) {
      // One t-set is one m-set: the change is known before the trade, and a refused
      // trade costs nothing to undo.
      const std::int64_t d = cover.SwapDelta(chosen, x, y);
      if (d <= 0 || random.Unit() < std::exp(-static_cast<double>(d) / temperature))
        cover.Swap(chosen, x, y);
    } else {
      const std::size_t before = cover.Cost();
      cover.Swap(chosen, x, y);
      const std::size_t after = cover.Cost();
      if (after > before &&
          random.Unit() >= std::exp(-static_cast<double>(after - before) / temperature))
        cover.Swap(chosen, y, x);
    }
    temperature *= cooling;
    if (temperature < Cold) temperature = Hot;
  }
  if (cover.Cost() == 0 && cover.Blocks().size() < best.size()) best = cover.Blocks();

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
