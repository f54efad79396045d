#include "store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

// What a refused process shows of the holder's note: printable text only, so a
// planted file cannot put control characters on the user's terminal.
std::string ShownNote(const char* bytes, std::size_t size) {
  std::string note;
  for (std::size_t i = 0; i < size && note.size() < 80; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') break;
    note += c >= 32 && c < 127 ? static_cast<char>(c) : '?';
  }
  return note;
}

}  // namespace

StoreLock::~StoreLock() {
  Release();
}

void StoreLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

StoreLock::Outcome StoreLock::Acquire(const std::filesystem::path& folder,
                                      const std::string& holder) {
  Release();
  error_.clear();
  holder_.clear();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path path = folder / StoreLockName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error_ = "cannot open " + path.string() + ": " + std::strerror(errno);
    return Outcome::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      char bytes[128];
      const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
      holder_ = got > 0 ? ShownNote(bytes, static_cast<std::size_t>(got)) : std::string();
      if (holder_.empty()) holder_ = "another program";
      ::close(fd);
      return Outcome::HeldByOther;
    }
    ::close(fd);
    error_ = "cannot lock " + path.string() + ": " + std::strerror(error);
    return Outcome::Failed;
  }
  // The note is only for the messages of others: failing to write it changes nothing.
  const std::string note = holder + " (process " + std::to_string(::getpid()) + ")\n";
  if (::ftruncate(fd, 0) == 0) {
    const ssize_t written = ::pwrite(fd, note.data(), note.size(), 0);
    static_cast<void>(written);
  }
  fd_ = fd;
  return Outcome::Acquired;
}

StoreLock::Outcome StoreLock::AcquireWaiting(const std::filesystem::path& folder,
                                             const std::string& holder, int seconds) {
  for (int tries = seconds * 10;; --tries) {
    const Outcome outcome = Acquire(folder, holder);
    if (outcome != Outcome::HeldByOther || tries <= 0) return outcome;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}
