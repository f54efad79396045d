/*
 * Signals cross from handler to event loop through one pipe shared by the whole process, so only
 * one QuitSignals object may exist at a time.
 */
#include "app/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

int Pipe[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void WriteSignal(int signal) {
  // The handler can interrupt code that is about to check errno, so write must leave it unchanged.
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(signal);
  // A full pipe already holds a quit: dropping this one loses nothing.
  const ssize_t written = ::write(Pipe[1], &byte, 1);
  static_cast<void>(written);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int)> quit) : quit_(std::move(quit)) {
  // Without a pipe no handler is installed, and the signals keep their earlier action.
  if (::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(Pipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    unsigned char byte = 0;
    // Reads until the pipe is empty; O_NONBLOCK makes the last read return instead of stalling the
    // event loop.
    while (::read(Pipe[0], &byte, 1) == 1) {
      if (quit_) quit_(byte);
    }
  });
  struct sigaction action {};
  action.sa_handler = WriteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : Signals) sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  // Handlers go before the pipe closes, so none writes to a closed or reused descriptor.
  for (int signal : Signals) sigaction(signal, &action, nullptr);
  notifier_.reset();
  for (int& fd : Pipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}
