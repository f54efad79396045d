#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "wheels/wheel_sets.h"

// A pool's numbers as positions 0..v-1 (ascending), and the combinatorial rank of a
// set of positions: sum over its j-th lowest position c_j of C(c_j, j + 1), which
// numbers the k-sets of 0..v-1 densely from 0 to C(v, k) - 1.

struct BinomialTable {
  std::array<std::array<std::int32_t, TicketSize + 1>, 65> C{};
  constexpr BinomialTable() {
    for (int n = 0; n <= 64; ++n) {
      C[static_cast<std::size_t>(n)][0] = 1;
      for (int k = 1; k <= TicketSize; ++k) {
        C[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
            n == 0 ? 0
                   : C[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                         C[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
      }
    }
  }
};
inline constexpr BinomialTable Binomials{};

inline std::int32_t RankOfSorted(const int* c, int k) {
  std::int32_t r = 0;
  for (int j = 0; j < k; ++j)
    r += Binomials.C[static_cast<std::size_t>(c[j])][static_cast<std::size_t>(j) + 1];
  return r;
}

// The rank of a set of positions given as a mask (bit i = position i).
inline std::int32_t RankOfMask(std::uint64_t mask) {
  std::int32_t r = 0;
  for (std::size_t j = 1; mask != 0; ++j, mask &= mask - 1)
    r += Binomials.C[static_cast<std::size_t>(std::countr_zero(mask))][j];
  return r;
}

class SetRanks {
 public:
  explicit SetRanks(NumberMask pool) {
    for (NumberMask m = pool; m != 0; m &= m - 1) {
      const int bit = std::countr_zero(m);
      local_[static_cast<std::size_t>(bit)] = size_;
      global_[static_cast<std::size_t>(size_++)] = NumberMask{1} << bit;
    }
    pool_ = pool;
  }
  int Size() const { return size_; }
  NumberMask Global(int position) const { return global_[static_cast<std::size_t>(position)]; }
  // The positions of the pool's numbers in `numbers`; numbers outside it are dropped.
  std::uint64_t Local(NumberMask numbers) const {
    std::uint64_t out = 0;
    for (NumberMask m = numbers & pool_; m != 0; m &= m - 1)
      out |= std::uint64_t{1} << local_[static_cast<std::size_t>(std::countr_zero(m))];
    return out;
  }
  NumberMask GlobalOf(std::uint64_t positions) const {
    NumberMask out = 0;
    for (; positions != 0; positions &= positions - 1)
      out |= global_[static_cast<std::size_t>(std::countr_zero(positions))];
    return out;
  }

 private:
  NumberMask pool_ = 0;
  int size_ = 0;
  std::array<int, 64> local_{};
  std::array<NumberMask, 64> global_{};
};
