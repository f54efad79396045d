#pragma once

#include <memory>
#include <optional>
#include <string>

#include "wheels/wheel_record.h"

// Where the Wheels screen keeps the wheels it finds. The program sets it at start-up
// to the wheels file beside the user's draws; without one a wheel lasts the run.
class WheelKeeper {
 public:
  virtual ~WheelKeeper() = default;
  virtual std::optional<WheelRecord> Find(NumberMask pool, Guarantee g) = 0;
  virtual std::optional<WheelRecord> Newest() = 0;
  // Keeps `wheel` unless a wheel as small is kept for its request; empty, or why the
  // wheel could not be kept, in plain words.
  virtual std::string Keep(const WheelRecord& wheel) = 0;
};

void UseWheelKeeper(std::unique_ptr<WheelKeeper> keeper);
// The keeper set, or one that keeps wheels in memory for the run.
WheelKeeper& Wheels();
