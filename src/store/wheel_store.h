#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "wheels/wheel_record.h"

// The wheels found so far, one per pool and guarantee, in wheels.sqlite beside the
// draws: a request asked again is answered at once, and a longer search replaces a
// wheel only with a smaller one. A wheel is a result the program can find again, not
// something the user entered, so it lives apart from the draws' file, its log, backups
// and undo, and needs no lock of theirs (SQLite's own locking keeps two writers apart).
//
// Every wheel read back is checked again, ticket by ticket and against every m-set of
// its pool; a row that fails is passed over as if it were not there.

using StoredWheel = WheelRecord;

class WheelStore {
 public:
  explicit WheelStore(std::filesystem::path file) : file_(std::move(file)) {}

  // The wheel kept for this request; none without one (or without the file).
  Result<std::optional<StoredWheel>> Find(NumberMask pool, Guarantee g) const;
  // The wheel stored last.
  Result<std::optional<StoredWheel>> Newest() const;
  // Keeps `wheel` unless the one kept for its request has as few tickets or fewer;
  // either way the search time is added to the kept one's. True when `wheel` was kept.
  Result<bool> Keep(const StoredWheel& wheel) const;

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

// wheels.sqlite in the folder of the draws' file `draws`.
std::filesystem::path WheelFileBeside(const std::filesystem::path& draws);
