#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

// A second start of the program asks the running copy to come to the front, through
// a Unix socket beside the single-instance lock. Only the user can reach that
// directory (0700); the request is one fixed word, and anything else is dropped.
// Plain sockets watched by the event loop: the program needs nothing more of a
// network library, and not loading one is a few milliseconds of every start.

constexpr const char* RaiseSocketName = "pentivo.socket";

class RaiseServer {
 public:
  RaiseServer();
  ~RaiseServer();
  RaiseServer(const RaiseServer&) = delete;
  RaiseServer& operator=(const RaiseServer&) = delete;

  // Listens at `directory`/pentivo.socket; `raise` runs in the event loop for every
  // well-formed request. Only the holder of the lock may call it: it replaces a
  // socket file left behind by a copy that crashed. False when it cannot listen
  // (the program then runs on, only a second start cannot raise it).
  bool Listen(const std::string& directory, std::function<void()> raise);
  int Requests() const { return requests_; }

 private:
  struct Caller;
  void Accept();
  void Read(Caller& caller);
  void Drop(Caller& caller);

  int fd_ = -1;
  std::string path_;
  std::unique_ptr<QSocketNotifier> listening_;
  std::vector<std::unique_ptr<Caller>> callers_;
  std::function<void()> raise_;
  int requests_ = 0;
};

// Asks the copy that holds the lock in `directory` to come to the front; waits for
// its answer up to `timeoutMs`. True when it answered.
bool AskRunningCopyToRaise(const std::string& directory, int timeoutMs = 3000);
