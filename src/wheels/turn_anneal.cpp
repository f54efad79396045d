#include "wheels/turn_anneal.h"

#include <algorithm>
#include <cmath>

#include "wheels/set_ranks.h"

Turning::Turning(int v, int length) : length_(length) {
  map_.resize(static_cast<std::size_t>(length));
  const int cycled = v / length * length;
  for (int c = 0; c < length; ++c) {
    auto& row = map_[static_cast<std::size_t>(c)];
    for (int i = 0; i < v; ++i)
      row[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(
          i < cycled ? i / length * length + (i % length + c) % length : i);
  }
}

std::vector<std::uint64_t> Turning::Expanded(std::span<const std::uint64_t> tickets) const {
  std::vector<std::uint64_t> out;
  out.reserve(tickets.size() * static_cast<std::size_t>(length_));
  for (const std::uint64_t b : tickets)
    for (int c = 0; c < length_; ++c) out.push_back(Apply(b, c));
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

namespace {

// The tickets kept and what they serve. `held_` counts, for each class of t-sets, the
// t-subsets of kept tickets in it; a class is served when its count is not 0, since a
// turn of a ticket holds a member exactly when the ticket holds one. `lists_` lists, for
// each (t-1)-set, the kept tickets holding it: the tickets one trade away from a t-set.
class TurnCover {
 public:
  TurnCover(int v, int t, const Turning& turning)
      : t_(t),
        class_(static_cast<std::size_t>(Choose(v, t)), -1),
        uncovered_(static_cast<std::size_t>(Choose(v, t))),
        lists_(v, t) {
    ForEachSubset((std::uint64_t{1} << v) - 1, t, [&](std::uint64_t s) {
      if (class_[static_cast<std::size_t>(RankOfMask(s))] >= 0) return;
      const auto id = static_cast<std::int32_t>(start_.size());
      start_.push_back(static_cast<std::int32_t>(members_.size()));
      for (int c = 0; c < turning.Order(); ++c) {
        const std::uint64_t turned = turning.Apply(s, c);
        auto& slot = class_[static_cast<std::size_t>(RankOfMask(turned))];
        if (slot < 0) members_.push_back(turned);
        slot = id;
      }
    });
    start_.push_back(static_cast<std::int32_t>(members_.size()));
    const std::size_t classes = start_.size() - 1;
    held_.assign(classes, 0);
    stamp_.assign(classes, 0);
    for (std::size_t r = 0; r < classes; ++r) uncovered_.Insert(static_cast<std::int32_t>(r));
  }

  std::size_t Cost() const { return uncovered_.Size(); }
  std::size_t Classes() const { return held_.size(); }
  std::int32_t UncoveredAt(std::size_t i) const { return uncovered_.At(i); }
  std::span<const std::uint64_t> Members(std::int32_t c) const {
    const auto from = static_cast<std::size_t>(start_[static_cast<std::size_t>(c)]);
    const auto to = static_cast<std::size_t>(start_[static_cast<std::size_t>(c) + 1]);
    return {members_.data() + from, to - from};
  }
  const std::vector<std::uint64_t>& Blocks() const { return lists_.Blocks(); }

  void AddBlock(std::uint64_t b) {
    ForEachSubset(b, t_, [&](std::uint64_t s) { Hold(ClassOf(s)); });
    lists_.Add(b);
  }
  void RemoveBlock(std::size_t i) {
    ForEachSubset(lists_.At(i), t_, [&](std::uint64_t s) { Drop(ClassOf(s)); });
    lists_.Remove(i);
  }
  // The classes the loss of ticket i would unserve.
  std::size_t RemovalCost(std::size_t i) {
    const std::size_t before = Cost();
    ForEachSubset(lists_.At(i), t_, [&](std::uint64_t s) { Drop(ClassOf(s)); });
    const std::size_t after = Cost();
    ForEachSubset(lists_.At(i), t_, [&](std::uint64_t s) { Hold(ClassOf(s)); });
    return after - before;
  }
  // The classes ticket b would serve that none serves yet.
  std::size_t AdditionGain(std::uint64_t b) {
    const std::size_t before = Cost();
    ForEachSubset(b, t_, [&](std::uint64_t s) { Hold(ClassOf(s)); });
    const std::size_t after = Cost();
    ForEachSubset(b, t_, [&](std::uint64_t s) { Drop(ClassOf(s)); });
    return before - after;
  }
  // A kept ticket holding t - 1 numbers of the t-set s, uniformly among them; -1 when
  // there is none.
  std::int32_t NearTicket(std::uint64_t s, Random& random) { return lists_.NearTicket(s, random); }

  // Ticket i trading position x (in it) for y (not in it): the counts change at once and
  // the change in cost is returned; Keep() or Undo() settles it. Only the t-sets through
  // x or y change; in turned designs two of them may fall into one class, so the change
  // is read off the classes touched, each once.
  std::int64_t Try(std::size_t i, int x, int y) {
    const std::uint64_t bx = std::uint64_t{1} << x;
    const std::uint64_t by = std::uint64_t{1} << y;
    tried_ = {i, x, y};
    touched_.clear();
    ++step_;
    const std::uint64_t rest = lists_.At(i) & ~bx;
    ForEachSubset(rest, t_ - 1, [&](std::uint64_t s) {
      const std::int32_t lost = ClassOf(s | bx);
      const std::int32_t won = ClassOf(s | by);
      Touch(lost);
      Touch(won);
      --held_[static_cast<std::size_t>(lost)];
      ++held_[static_cast<std::size_t>(won)];
    });
    std::int64_t d = 0;
    for (const Touched& c : touched_)
      d += (held_[static_cast<std::size_t>(c.Class)] == 0 ? 1 : 0) - (c.WasZero ? 1 : 0);
    return d;
  }
  void Keep() {
    const auto [i, x, y] = tried_;
    for (const Touched& c : touched_) {
      const bool zero = held_[static_cast<std::size_t>(c.Class)] == 0;
      if (zero && !c.WasZero) uncovered_.Insert(c.Class);
      if (!zero && c.WasZero) uncovered_.Erase(c.Class);
    }
    lists_.Trade(i, x, y);
  }
  void Undo() {
    const auto [i, x, y] = tried_;
    const std::uint64_t bx = std::uint64_t{1} << x;
    const std::uint64_t by = std::uint64_t{1} << y;
    ForEachSubset(lists_.At(i) & ~bx, t_ - 1, [&](std::uint64_t s) {
      ++held_[static_cast<std::size_t>(ClassOf(s | bx))];
      --held_[static_cast<std::size_t>(ClassOf(s | by))];
    });
  }

 private:
  struct Touched {
    std::int32_t Class;
    bool WasZero;
  };
  struct Trade {
    std::size_t I;
    int X, Y;
  };
  void Touch(std::int32_t c) {
    auto& mark = stamp_[static_cast<std::size_t>(c)];
    if (mark == step_) return;
    mark = step_;
    touched_.push_back({c, held_[static_cast<std::size_t>(c)] == 0});
  }
  std::int32_t ClassOf(std::uint64_t s) const {
    return class_[static_cast<std::size_t>(RankOfMask(s))];
  }
  void Hold(std::int32_t c) {
    if (held_[static_cast<std::size_t>(c)]++ == 0) uncovered_.Erase(c);
  }
  void Drop(std::int32_t c) {
    if (--held_[static_cast<std::size_t>(c)] == 0) uncovered_.Insert(c);
  }

  int t_;
  std::vector<std::int32_t> class_;  // by the rank of a t-set
  std::vector<std::int32_t> start_;  // each class's members in members_
  std::vector<std::uint64_t> members_;
  std::vector<std::uint32_t> held_;
  RankSet uncovered_;
  TicketLists lists_;
  std::vector<std::uint32_t> stamp_;
  std::uint32_t step_ = 0;
  std::vector<Touched> touched_;
  Trade tried_{};
};

// While a class is unserved, add the ticket through one of its members that serves most
// classes, every completion weighed; then drop the tickets others made unneeded.
void Greedy(TurnCover& cover, int v, int t, Random& random) {
  const std::uint64_t all = (std::uint64_t{1} << v) - 1;
  while (cover.Cost() > 0) {
    const auto members = cover.Members(cover.UncoveredAt(random.Below(cover.Cost())));
    const std::uint64_t s = members[random.Below(members.size())];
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
  for (std::size_t i = cover.Blocks().size(); i-- > 0;)
    if (cover.RemovalCost(i) == 0) cover.RemoveBlock(i);
}

// A ticket and the trade of one of its numbers that brings it nearer an unserved class:
// a ticket holding t - 1 numbers of a member when one does (a few members are asked),
// else the closest of all.
struct Move {
  std::size_t I;
  std::uint64_t Target;
};
Move ChooseMove(TurnCover& cover, Random& random) {
  const auto members = cover.Members(cover.UncoveredAt(random.Below(cover.Cost())));
  const std::size_t first = random.Below(members.size());
  const std::size_t asks = std::min<std::size_t>(members.size(), 4);
  for (std::size_t k = 0; k < asks; ++k) {
    const std::uint64_t s = members[(first + k) % members.size()];
    const std::int32_t near = cover.NearTicket(s, random);
    if (near >= 0) return {static_cast<std::size_t>(near), s};
  }
  const auto& blocks = cover.Blocks();
  Move chosen{0, members[first]};
  int closest = -1;
  std::size_t ties = 0;
  for (const std::uint64_t s : members) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const int meet = std::popcount(blocks[i] & s);
      if (meet > closest) {
        closest = meet;
        chosen = {i, s};
        ties = 1;
      } else if (meet == closest && random.Below(++ties) == 0) {
        chosen = {i, s};
      }
    }
  }
  return chosen;
}

}  // namespace

std::vector<std::uint64_t> AnnealTurned(int v, int t, const Turning& turning,
                                        std::span<const std::uint64_t> start,
                                        const AnnealPlan& plan, std::size_t goal, Random& random,
                                        std::uint64_t& steps, const std::function<bool()>& out) {
  TurnCover cover(v, t, turning);
  for (const std::uint64_t b : start) cover.AddBlock(b);
  Greedy(cover, v, t, random);
  std::vector<std::uint64_t> best = turning.Expanded(cover.Blocks());
  const std::uint64_t round =
      plan.Round + plan.PerTicket * static_cast<std::uint64_t>(cover.Blocks().size());
  const double cooling = std::pow(plan.Cold / plan.Hot, 1.0 / static_cast<double>(round));
  double temperature = plan.Hot;
  std::uint64_t walked = 0;
  while (best.size() > goal) {
    if ((walked++ & 255U) == 0 && out()) break;
    if (cover.Cost() == 0) {
      std::vector<std::uint64_t> now = turning.Expanded(cover.Blocks());
      if (now.size() < best.size()) best = std::move(now);
      if (cover.Blocks().size() <= 1 || best.size() <= goal) break;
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
      temperature = plan.Hot;
      continue;
    }
    ++steps;
    const Move move = ChooseMove(cover, random);
    const std::uint64_t b = cover.Blocks()[move.I];
    const int x = random.BitOf(b & ~move.Target);
    const int y = random.BitOf(move.Target & ~b);
    const std::int64_t d = cover.Try(move.I, x, y);
    if (d <= 0 || random.Unit() < std::exp(-static_cast<double>(d) / temperature))
      cover.Keep();
    else
      cover.Undo();
    temperature *= cooling;
    if (temperature < plan.Cold) temperature = plan.Hot;
  }
  return best;
}
