/*
 * Lets a second copy of the program ask the running one to raise itself, over a Unix socket in a
 * directory both know. Listen binds the socket and leaves the waiting to Qt's event loop; Accept
 * then makes a Caller for each connection, Read gathers its bytes, runs the callback and answers,
 * and Drop closes and forgets it. AskRunningCopyToRaise is the other end and blocks, needing no
 * event loop.
 */
#include "platform/qt/raise_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view Request = "raise\n";
constexpr std::string_view Answer = "raised\n";

std::string SocketPath(const std::string& directory) {
  return directory + "/" + RaiseSocketName;
}

// False when the path does not fit a socket address.
bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  // A path that fills the whole array is refused too: the zeroed structure then still holds the
  // ending zero byte, which memcpy does not bring.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

// Waits for `events` on `fd` until `deadline`; false on a timeout or an error.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // Worked out anew each round, so a wait cut short by a signal does not start its full time
    // again. Less than a millisecond left rounds down to 0 and counts as a timeout.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, events, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    // Also true when the other end hung up or failed; the caller's read then finds out.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

}  // namespace

// One accepted connection with what it has sent so far. It is held by pointer, so its address,
// which the notifier's lambda keeps, stays the same when the list of callers moves its elements.
struct RaiseServer::Caller {
  int Fd = -1;
  std::string Got;
  std::unique_ptr<QSocketNotifier> Readable;
};

RaiseServer::RaiseServer() = default;

RaiseServer::~RaiseServer() {
  // Each notifier goes before its descriptor closes: the event loop never watches a
  // number the system may already have given to another file.
  for (const std::unique_ptr<Caller>& caller : callers_) {
    caller->Readable.reset();
    ::close(caller->Fd);
  }
  listening_.reset();
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
}

bool RaiseServer::Listen(const std::string& directory, std::function<void()> raise) {
  raise_ = std::move(raise);
  path_ = SocketPath(directory);
  sockaddr_un address;
  if (!AddressOf(path_, address)) return false;
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd_ < 0) return false;
  ::unlink(path_.c_str());
  // The path was unlinked just before because bind fails on an existing file, such as a socket
  // left by an ended copy. Connections are refused until listen, so the mode is already the
  // owner's alone when the first one can come.
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(path_.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd_, 8) != 0) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  listening_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(),
                   [this] { Accept(); });
  return true;
}

void RaiseServer::Accept() {
  // One activation may stand for several waiting connections. The listening socket does not block,
  // so accept4 fails once the queue is empty and ends the loop.
  for (;;) {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    auto caller = std::make_unique<Caller>();
    caller->Fd = fd;
    caller->Readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    Caller* c = caller.get();
    QObject::connect(c->Readable.get(), &QSocketNotifier::activated, c->Readable.get(),
                     [this, c] { Read(*c); });
    callers_.push_back(std::move(caller));
  }
}

void RaiseServer::Read(Caller& caller) {
  char bytes[32];
  const ssize_t got = ::read(caller.Fd, bytes, sizeof bytes);
  // Nothing was lost: the caller stays, and the notifier fires again when there is something to
  // read.
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (got > 0) caller.Got.append(bytes, static_cast<std::size_t>(got));
  // A request longer than the word, or another one, is not ours: dropped unanswered.
  if (got <= 0 || caller.Got.size() > Request.size() || !Request.starts_with(caller.Got)) {
    Drop(caller);
    return;
  }
  // A stream may split the word: "rai" passes the prefix check and waits here, and a later "se\n"
  // completes the six bytes.
  if (caller.Got.size() < Request.size()) return;
  ++requests_;
  // Run before the answer goes out, so the asking copy hears "raised" only after the callback has
  // returned.
  if (raise_) raise_();
  // Seven bytes into an empty socket buffer: written at once or not at all.
  static_cast<void>(::send(caller.Fd, Answer.data(), Answer.size(), MSG_NOSIGNAL));
  Drop(caller);
}

void RaiseServer::Drop(Caller& caller) {
  caller.Readable->setEnabled(false);
  ::close(caller.Fd);
  const auto it =
      std::find_if(callers_.begin(), callers_.end(),
                   [&caller](const std::unique_ptr<Caller>& c) { return c.get() == &caller; });
  if (it == callers_.end()) return;
  // Not deleted inside its own notifier's signal: a moment later.
  QSocketNotifier* notifier = it->get()->Readable.release();
  notifier->deleteLater();
  // This destroys the Caller itself, so Read must return right after Drop without touching it.
  callers_.erase(it);
}

bool AskRunningCopyToRaise(const std::string& directory, int timeoutMs) {
  sockaddr_un address;
  if (!AddressOf(SocketPath(directory), address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // One deadline for the whole answer, however many reads it takes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool answered = false;
  // With nobody listening, connect fails and the result is false. MSG_NOSIGNAL makes a send to a
  // closed connection fail too, instead of ending the process with SIGPIPE.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ::send(fd, Request.data(), Request.size(), MSG_NOSIGNAL) ==
          static_cast<ssize_t>(Request.size())) {
    std::string answer;
    while (answer.size() < Answer.size() && WaitFor(fd, POLLIN, deadline)) {
      char bytes[16];
      const ssize_t got = ::read(fd, bytes, sizeof bytes);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      answer.append(bytes, static_cast<std::size_t>(got));
    }
    // A timeout or an early close leaves a part such as "rai", which does not count as an answer.
    answered = answer == Answer;
  }
  ::close(fd);
  return answered;
}
