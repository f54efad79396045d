#pragma once

#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "model/draw_history.h"

// The last answer of an analysis of many draws, given again while the draws stay the
// same. The draws are compared byte for byte with a copy, not
// trusted to an edit count: a history changed in place is seen like any other.
// Comparing 19,000 draws costs a small part of computing the walk-forward test on
// them, which is what makes a paint of the chance screens cheap on a long history.
template <typename Result>
class HistoryMemo {
 public:
  template <typename Compute>
  const Result& Get(std::span<const DrawRow> rows, Compute&& compute) {
    if (!Holds(rows)) {
      result_ = std::forward<Compute>(compute)();
      rows_.assign(rows.begin(), rows.end());
      ++generation_;
    }
    return result_;
  }

  // Counts the answers computed, so that what is derived from one can be kept too.
  unsigned long Generation() const { return generation_; }

 private:
  bool Holds(std::span<const DrawRow> rows) const {
    static_assert(sizeof(DrawRow) == 5, "the rows are compared as one run of bytes");
    return generation_ > 0 && rows.size() == rows_.size() &&
           (rows.empty() || std::memcmp(rows.data(), rows_.data(), rows.size_bytes()) == 0);
  }

  unsigned long generation_ = 0;  // 0: nothing computed yet
  std::vector<DrawRow> rows_;
  Result result_{};
};
