#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT (logout, shutdown, Ctrl+C) into an orderly quit, so
// the store is checkpointed and closed as at Exit. The handler only writes the
// signal's number into a pipe, the one thing safe to do there; the Qt event loop
// reads it and calls `quit`. Needs the application object.
class QuitSignals {
 public:
  explicit QuitSignals(std::function<void(int signal)> quit);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  std::function<void(int)> quit_;
  std::unique_ptr<QSocketNotifier> notifier_;
};
