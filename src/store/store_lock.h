#pragma once

#include <filesystem>
#include <string>

// The lock that keeps writers of the user's draws apart: an flock on draws.lock in the
// store's own folder, so it guards the data whatever environment a process runs in (a
// session without a runtime folder, su, ssh, cron). The kernel drops it when the
// process ends, so it never goes stale after a crash.
//
// Writers (import, restore, undo) take it exclusive. Readers (export, log, backups, a
// dry run, the renderer and the report) take it shared, or go without where the folder
// cannot hold a lock file (read-only, or another user's), and then only read. The
// program takes it shared for its whole run, so readers work beside it while no other
// writer can start, and also holds a record lock on the file that only one program at a
// time can have: its own saves are then the only writes.
//
// Whoever writes takes note in the file of who it is; a refused process reads that
// back, so it can say what holds the draws.

constexpr const char* StoreLockName = "draws.lock";

class StoreLock {
 public:
  enum class Kind { Reader, Writer, Program };
  // NoLockFile: the folder cannot hold a lock file; a Reader or the Program may still
  // read, never write (Error() says why).
  enum class Outcome { Acquired, HeldByOther, Failed, NoLockFile };

  StoreLock() = default;
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Takes the lock on `folder`/draws.lock without waiting (a Writer or the Program
  // makes the folder if it is missing). `holder` says who holds it ("pentivo",
  // "pentivo-data import").
  Outcome Acquire(const std::filesystem::path& folder, const std::string& holder,
                  Kind kind = Kind::Writer);
  // As Acquire, but retries for up to `seconds` while another process holds it.
  Outcome AcquireWaiting(const std::filesystem::path& folder, const std::string& holder,
                         int seconds, Kind kind = Kind::Writer);
  bool Held() const { return fd_ >= 0; }
  void Release();

  // After HeldByOther: who holds it, as the holder wrote it, with its process id
  // ("pentivo (process 4242)"); a plain description when the note is not of a
  // running process.
  const std::string& Holder() const { return holder_; }
  // After Failed or NoLockFile: why, in plain words, with what to do where there is
  // something to do.
  const std::string& Error() const { return error_; }

 private:
  Outcome Take(const std::filesystem::path& folder, const std::string& holder, Kind kind);

  int fd_ = -1;
  std::string holder_;
  std::string error_;
};
