#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <vector>

#include "wheels/set_ranks.h"
#include "wheels/wheel_sets.h"

// The small parts the wheel searches share: a set of ranks, the subsets of a mask, a
// random source that is the same on every library, and a clock.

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

// The subsets of `mask` with `k` bits, as masks (k = 0: the empty set, once).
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

// A small generator of four words (xoshiro256**), its state spread from the seed by
// splitmix64: the walks ask for two or three numbers a step, and the Mersenne Twister
// took an eighth of their time.
class Random {
 public:
  explicit Random(std::uint64_t seed) {
    for (auto& w : s_) {
      seed += 0x9e3779b97f4a7c15ULL;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      w = z ^ (z >> 31);
    }
  }
  // Uniform on 0..n-1 by the multiply-and-shift map, the same on every library.
  std::size_t Below(std::size_t n) {
    return static_cast<std::size_t>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // A uniformly chosen set bit of `mask`.
  int BitOf(std::uint64_t mask) {
    auto k = Below(static_cast<std::size_t>(std::popcount(mask)));
    while (k-- > 0) mask &= mask - 1;
    return std::countr_zero(mask);
  }

 private:
  // The state is never all 0: splitmix64 maps one input only to 0, and the four differ.
  std::uint64_t Next() {
    const std::uint64_t out = std::rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = std::rotl(s_[3], 45);
    return out;
  }
  std::array<std::uint64_t, 4> s_{};
};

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

// The kept tickets and, for each (t-1)-set by its rank, the tickets holding it, kept in
// step as tickets come, go and trade a number: both searches pick the ticket to change
// among those near an unserved set.
class TicketLists {
 public:
  TicketLists(int v, int t) : t_(t), near_(static_cast<std::size_t>(Choose(v, t - 1))) {}

  const std::vector<std::uint64_t>& Blocks() const { return blocks_; }
  std::uint64_t At(std::size_t i) const { return blocks_[i]; }

  void Add(std::uint64_t b) {
    const auto i = static_cast<std::int32_t>(blocks_.size());
    blocks_.push_back(b);
    ForEachSubset(b, t_ - 1, [&](std::uint64_t s) { Near(s).push_back(i); });
  }
  // The last ticket takes the place of ticket i.
  void Remove(std::size_t i) {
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
  void Trade(std::size_t i, int x, int y) {
    const std::uint64_t bx = std::uint64_t{1} << x;
    const std::uint64_t by = std::uint64_t{1} << y;
    const std::uint64_t rest = blocks_[i] & ~bx;
    const auto at = static_cast<std::int32_t>(i);
    ForEachSubset(rest, t_ - 2, [&](std::uint64_t s) {
      Unlist(Near(s | bx), at);
      Near(s | by).push_back(at);
    });
    blocks_[i] = rest | by;
  }
  // A kept ticket holding t - 1 numbers of the set s, uniformly among them (each holds
  // exactly one (t-1)-set of s when none holds t); -1 when there is none.
  std::int32_t NearTicket(std::uint64_t s, Random& random) {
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

 private:
  std::vector<std::int32_t>& Near(std::uint64_t s) {
    return near_[static_cast<std::size_t>(RankOfMask(s))];
  }
  static void Unlist(std::vector<std::int32_t>& list, std::int32_t i) {
    *std::find(list.begin(), list.end(), i) = list.back();
    list.pop_back();
  }

  int t_;
  std::vector<std::vector<std::int32_t>> near_;
  std::vector<std::uint64_t> blocks_;
};
