#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wheels/wheel_sets.h"

// A wheel as it is kept: the request, its tickets and what the search took.
struct WheelRecord {
  NumberMask Pool = 0;
  Guarantee Promise;
  std::vector<NumberMask> Tickets;
  std::uint64_t Seed = 0;
  double Seconds = 0;  // the search time it took, all searches on it together
  std::string Time;    // UTC, when it was stored; empty before
};
