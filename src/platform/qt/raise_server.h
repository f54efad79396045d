#pragma once

#include <QLocalServer>
#include <functional>
#include <string>

// A second start of the program asks the running copy to come to the front, through
// a local socket beside the single-instance lock. Only the user can reach that
// directory (0700); the request is one fixed word, and anything else is dropped.

constexpr const char* RaiseSocketName = "pentivo.socket";

class RaiseServer {
 public:
  // Listens at `directory`/pentivo.socket; `raise` runs in the event loop for every
  // well-formed request. Only the holder of the lock may call it: it replaces a
  // socket file left behind by a copy that crashed. False when it cannot listen
  // (the program then runs on, only a second start cannot raise it).
  bool Listen(const std::string& directory, std::function<void()> raise);
  int Requests() const { return requests_; }

 private:
  void Serve();

  QLocalServer server_;
  std::function<void()> raise_;
  int requests_ = 0;
};

// Asks the copy that holds the lock in `directory` to come to the front; waits for
// its answer up to `timeoutMs`. True when it answered. Needs a QCoreApplication.
bool AskRunningCopyToRaise(const std::string& directory, int timeoutMs = 3000);
