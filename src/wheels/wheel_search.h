#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"
#include "wheels/wheel_sets.h"

// The search for a small wheel: a greedy cover, then simulated annealing over the
// tickets that takes one ticket away each time every m-set is served again. One core.
// For m = t on 15 or more numbers the walks are over designs that a turn of the pool's
// numbers maps onto themselves (turn_anneal.h): first one circle of all of them, then,
// from 20 numbers, two circles of half of them in walks of a fixed length, each from
// its own greedy start; under 20 numbers a plain walk goes on from the turned design.
// The smallest design of all the walks is the answer.
//
// The search is a function of the pool, the guarantee, the seed and the design it
// starts from: the same seed walks the same designs in the same order. A step limit
// makes its answer the same on every machine; a time limit only decides how far along
// that walk it gets.

struct WheelLimits {
  double Seconds = 2.0;
  std::uint64_t MaxSteps = 0;  // 0: only the time limits the search
  std::uint64_t Seed = 1;
};

struct WheelFound {
  std::vector<NumberMask> Tickets;  // sorted, verified
  std::int64_t LowerBound = 0;
  std::uint64_t Steps = 0;
  double Seconds = 0;
};

// The smallest design reached, checked against every m-set of the pool before it is
// returned; a design that fails that check is a failure, never an answer. `start`, when
// it is a design of this request, is where the search goes on from (a longer search
// keeps the better of the two). `stop`, when set, ends the search early with the best
// design so far.
Result<WheelFound> FindWheel(NumberMask pool, Guarantee g, const WheelLimits& limits,
                             std::span<const NumberMask> start = {},
                             const std::atomic<bool>* stop = nullptr);
