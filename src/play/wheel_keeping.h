#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "wheels/wheel_record.h"

// Where the Wheels screen keeps the wheels it finds. The program sets it at start-up
// to the wheels file beside the user's draws; without one a wheel lasts the run.
class WheelKeeper {
 public:
  virtual ~WheelKeeper() = default;
  virtual std::optional<WheelRecord> Find(NumberMask pool, Guarantee g) = 0;
  virtual std::optional<WheelRecord> Newest() = 0;
  // Keeps `wheel` unless a wheel as small is kept for its request; fails with why the
  // wheel could not be kept, in plain words.
  virtual Status Keep(const WheelRecord& wheel) = 0;
};

// What the Wheels screen keeps for the whole run, on the session's shelf
// (`Lasting<WheelKeeping>()`): the keeper of its wheels and how long its searches run.
class WheelKeeping {
 public:
  // Keeps wheels with `keeper` from now on; null goes back to keeping them in memory.
  void Use(std::unique_ptr<WheelKeeper> keeper) { keeper_ = std::move(keeper); }
  // The keeper set, or one that keeps wheels in memory for the run.
  WheelKeeper& Keeper();

  // How long "Find Wheel" and "Search Longer" search; tests make them short.
  double FindSeconds = 2.0;
  double LongerSeconds = 10.0;

 private:
  std::unique_ptr<WheelKeeper> keeper_;
};
