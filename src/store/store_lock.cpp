#include "store/store_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>
#include <thread>

#include "store/file_owner.h"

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

// The note names a process that still runs: "NAME (process N)".
bool NoteIsLive(const std::string& note) {
  const std::size_t at = note.rfind("(process ");
  if (at == std::string::npos) return false;
  int pid = 0;
  const char* first = note.data() + at + 9;
  const auto [end, ec] = std::from_chars(first, note.data() + note.size(), pid);
  if (ec != std::errc() || pid <= 0 || end == note.data() + note.size() || *end != ')')
    return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

std::string OwnerName(uid_t uid) {
  if (const passwd* user = ::getpwuid(uid); user != nullptr) return user->pw_name;
  return "user " + std::to_string(uid);
}

// Why `folder` cannot hold a lock file after `error`, in words a user can act on.
std::string CannotHoldLock(const std::filesystem::path& folder, int error) {
  if (error == EROFS) return folder.string() + " is on a read-only file system";
  struct stat st {};
  if ((error == EACCES || error == EPERM) && ::stat(folder.c_str(), &st) == 0 &&
      st.st_uid != ::geteuid())
    return folder.string() + " belongs to " + OwnerName(st.st_uid) +
           " and this user may not write in it";
  return folder.string() + " cannot hold " + StoreLockName + " (" + std::strerror(error) + ")";
}

// A path planted where the lock file belongs: what it is, and how to clear it.
std::string NotALockFile(const std::filesystem::path& path, const char* what, const char* fix) {
  return path.string() + " is " + what + ", not the lock file of the draws; remove it (" + fix +
         " " + path.string() + ") and try again";
}

bool ReadOnlyError(int error) {
  return error == EROFS || error == EACCES || error == EPERM;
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
                                      const std::string& holder, Kind kind) {
  Release();
  error_.clear();
  holder_.clear();
  // A lock file deleted or replaced between the open and the lock is no lock: the
  // next holder would take another file. Taken again a few times, then refused.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const Outcome outcome = Take(folder, holder, kind);
    if (outcome != Outcome::Failed || !error_.empty()) return outcome;
  }
  error_ = (folder / StoreLockName).string() +
           " was replaced each time it was taken; close what keeps replacing it and try again";
  return Outcome::Failed;
}

StoreLock::Outcome StoreLock::Take(const std::filesystem::path& folder, const std::string& holder,
                                   Kind kind) {
  const std::filesystem::path path = folder / StoreLockName;
  std::error_code ec;
  if (kind != Kind::Reader && !std::filesystem::exists(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    MatchFolderOwner(folder);
  }
  const bool existed = ::access(path.c_str(), F_OK) == 0;
  int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0644);
  int openError = fd < 0 ? errno : 0;
  // flock needs no write access: a lock file that exists can be taken read-only.
  if (fd < 0 && ReadOnlyError(openError) && kind != Kind::Writer)
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int error = fd < 0 && openError != 0 ? openError : errno;
    if (error == ELOOP) {
      error_ = NotALockFile(path, "a symbolic link", "rm");
      return Outcome::Failed;
    }
    if (error == EISDIR) {
      error_ = NotALockFile(path, "a folder", "rmdir");
      return Outcome::Failed;
    }
    if (ReadOnlyError(error) || (error == ENOENT && kind == Kind::Reader)) {
      error_ = error == ENOENT ? folder.string() + " holds no lock file yet"
                               : CannotHoldLock(folder, error);
      return Outcome::NoLockFile;
    }
    error_ = "cannot open " + path.string() + ": " + std::strerror(error);
    return Outcome::Failed;
  }
  struct stat held {};
  if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
    ::close(fd);
    error_ = NotALockFile(path, "not a regular file", "rm");
    return Outcome::Failed;
  }
  if (!existed) MatchFolderOwner(path);
  const bool writable = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR;
  auto refuseHeld = [&]() {
    char bytes[128];
    const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
    holder_ = got > 0 ? ShownNote(bytes, static_cast<std::size_t>(got)) : std::string();
    if (holder_.empty() || !NoteIsLive(holder_))
      holder_ = "a program that reads the draws (an export, the renderer or the report)";
    ::close(fd);
    return Outcome::HeldByOther;
  };
  if (::flock(fd, (kind == Kind::Writer ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) return refuseHeld();
    ::close(fd);
    error_ = "cannot lock " + path.string() + ": " + std::strerror(error);
    return Outcome::Failed;
  }
  struct stat now {};
  if (::lstat(path.c_str(), &now) != 0 || now.st_ino != held.st_ino || now.st_dev != held.st_dev) {
    ::close(fd);
    return Outcome::Failed;  // with no error: taken again
  }
  if (kind == Kind::Program && writable) {
    // One program at a time: a record lock, which flock's shared lock leaves free.
    struct flock only {};
    only.l_type = F_WRLCK;
    only.l_whence = SEEK_SET;
    only.l_start = 0;
    only.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &only) != 0) return refuseHeld();
  }
  // The note is only for the messages of others: failing to write it changes nothing.
  // A reader leaves the note of the program it reads beside.
  if (kind != Kind::Reader && writable) {
    const std::string note = holder + " (process " + std::to_string(::getpid()) + ")\n";
    if (::ftruncate(fd, 0) == 0) {
      const ssize_t written = ::pwrite(fd, note.data(), note.size(), 0);
      static_cast<void>(written);
    }
  }
  fd_ = fd;
  return Outcome::Acquired;
}

StoreLock::Outcome StoreLock::AcquireWaiting(const std::filesystem::path& folder,
                                             const std::string& holder, int seconds, Kind kind) {
  for (int tries = seconds * 10;; --tries) {
    const Outcome outcome = Acquire(folder, holder, kind);
    if (outcome != Outcome::HeldByOther || tries <= 0) return outcome;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}
