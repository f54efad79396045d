#pragma once

#include <filesystem>
#include <string>

// The lock that lets only one writer at a time near the user's draws: an flock on
// draws.lock in the store's own folder, so it guards the data whatever environment a
// process runs in (a session without a runtime folder, su, ssh, cron). The program
// holds it for its whole run, each pentivo-data run for its own. The kernel drops it
// when the process ends, so it never goes stale after a crash.
//
// The holder writes who it is into the file; a refused process reads that back, so it
// can say what holds the draws.

constexpr const char* StoreLockName = "draws.lock";

class StoreLock {
 public:
  enum class Outcome { Acquired, HeldByOther, Failed };

  StoreLock() = default;
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Takes the lock on `folder`/draws.lock without waiting (the folder is made if it
  // is missing). `holder` says who holds it ("the program", "pentivo-data import").
  Outcome Acquire(const std::filesystem::path& folder, const std::string& holder);
  // As Acquire, but retries for up to `seconds` while another process holds it.
  Outcome AcquireWaiting(const std::filesystem::path& folder, const std::string& holder,
                         int seconds);
  bool Held() const { return fd_ >= 0; }
  void Release();

  // After HeldByOther: who holds it, as the holder wrote it, with its process id
  // ("the program (process 4242)"); "another program" when it wrote nothing yet.
  const std::string& Holder() const { return holder_; }
  // After Failed: why, in plain words.
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string holder_;
  std::string error_;
};
