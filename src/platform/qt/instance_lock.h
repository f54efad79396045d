#pragma once

#include <string>

#include "base/result.h"

// The lock that lets only one copy of the program run per user. It is an flock on a
// file in a directory only the user can write to: the kernel drops it when the
// process ends, so it never goes stale after a crash. The data tool takes the same
// lock to refuse working on the user's draws while the program runs.
//
// No Qt here: the lock is taken before the application object exists.

// The directory for the lock, or why there is no safe one, in plain words: the user's runtime
// directory `xdgRuntimeDir` when it is a directory owned by `uid` with mode 0700, else
// `<tempRoot>/pentivo-<uid>`, made with mode 0700 if missing. An existing fallback that is not a
// real directory, belongs to someone else or is writable by group or others is refused: whoever can
// write there could hold the lock or swap the file.
Result<std::string> ChooseLockDirectory(const char* xdgRuntimeDir, const std::string& tempRoot,
                                        unsigned uid);
// The same for this process: XDG_RUNTIME_DIR, /tmp and the effective user id.
Result<std::string> ChooseLockDirectory();

constexpr const char* LockFileName = "pentivo.lock";

class InstanceLock {
 public:
  enum class Status { Acquired, HeldByOther, Failed };

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock on `directory`/pentivo.lock without waiting. The lock is held
  // until this object goes (or the process ends).
  Status Acquire(const std::string& directory);
  // Chooses the directory (ChooseLockDirectory) and takes the lock there: what the
  // program and the data tool both call.
  Status AcquireForUser();
  bool Held() const { return fd_ >= 0; }
  void Release();
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};
