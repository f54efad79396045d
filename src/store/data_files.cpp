#include "store/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>
#include <thread>

#include "base/concat.h"
#include "store/file_owner.h"
#include "store/store_lock.h"

namespace {

std::string Why(int error) {
  return std::strerror(error);
}

// Closes the descriptor when the scope ends, whatever way it ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Hands the descriptor over for a close whose result counts.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// The file's last change lies less than a fifth of a second back.
bool ChangedMomentsAgo(const struct stat& st) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const long long ageMs = (static_cast<long long>(now.tv_sec) - st.st_ctim.tv_sec) * 1000 +
                          (now.tv_nsec - st.st_ctim.tv_nsec) / 1000000;
  return ageMs >= 0 && ageMs < 200;
}

std::string MiB(std::size_t bytes) {
  return std::to_string(bytes >> 20) + " MiB";
}

Result<std::string> ReadFileOnce(const std::filesystem::path& path, std::size_t limit,
                                 bool waitForRest) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer before it can be refused.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0) return Fail("cannot read " + path.string() + ": " + Why(errno));
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return Fail("cannot read " + path.string() + ": " + Why(errno));
  if (S_ISDIR(st.st_mode)) return Fail(path.string() + " is a folder, not a file");
  if (!S_ISREG(st.st_mode))
    return Fail(path.string() + " is not a regular file (a pipe, device or socket)");
  // A file changed moments ago may still be being written, and a writer that pauses
  // mid-way leaves no trace a reader could see: such a file is taken only once it has
  // rested a fifth of a second, waited for at most two seconds. Resting for one short
  // look is not enough: a busy machine can hold a writer back longer than that.
  for (int wait = 0; waitForRest && ChangedMomentsAgo(st); ++wait) {
    if (wait == 100) {
      return Fail(
          path.string() +
          " is being written (it keeps changing); try again when whatever writes it is done");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (::fstat(fd.Get(), &st) != 0)
      return Fail("cannot read " + path.string() + ": " + Why(errno));
  }
  if (static_cast<std::size_t>(st.st_size) > limit)
    return Fail(path.string() + " is larger than " + MiB(limit) + ", too large for a history");
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      // A file that grows while it is read is still bounded.
      if (bytes.size() > limit)
        return Fail(path.string() + " is larger than " + MiB(limit) + ", too large for a history");
      bytes.resize(bytes.size() + 4096);
    }
    const ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail("cannot read " + path.string() + ": " + Why(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  // One version of the file, or none: a file rewritten while it was read (by size or
  // time of change on the one descriptor, or replaced under its name) is refused. The
  // times tick coarsely, so writes within one tick pass unseen by them: the bytes are
  // read a second time through the same descriptor and must be the same.
  std::string again(got, '\0');
  std::size_t second = 0;
  while (second < got) {
    const ssize_t n =
        ::pread(fd.Get(), again.data() + second, got - second, static_cast<off_t>(second));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    second += static_cast<std::size_t>(n);
  }
  struct stat after {};
  struct stat named {};
  const bool same =
      ::fstat(fd.Get(), &after) == 0 && after.st_size == st.st_size &&
      after.st_mtim.tv_sec == st.st_mtim.tv_sec && after.st_mtim.tv_nsec == st.st_mtim.tv_nsec &&
      after.st_ctim.tv_sec == st.st_ctim.tv_sec && after.st_ctim.tv_nsec == st.st_ctim.tv_nsec &&
      static_cast<std::size_t>(after.st_size) == got && ::stat(path.c_str(), &named) == 0 &&
      named.st_ino == st.st_ino && named.st_dev == st.st_dev && second == got && again == bytes;
  if (!same)
    return Fail(path.string() +
                " changed while it was read; try again when whatever writes it is done");
  return bytes;
}

}  // namespace

Result<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t limit) {
  return ReadFileOnce(path, limit, true);
}

Result<std::string> ReadReplacedWholeFile(const std::filesystem::path& path, std::size_t limit) {
  return ReadFileOnce(path, limit, false);
}

Status SyncPath(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return Fail("cannot open " + path.string() + " to sync it: " + Why(errno));
  if (::fsync(fd.Get()) != 0)
    return Fail("cannot make " + path.string() + " safe on the disk: " + Why(errno));
  return {};
}

Status WriteFileDurably(const std::filesystem::path& target, std::string_view bytes) {
  const std::filesystem::path folder =
      target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  std::string pattern = (folder / Concat({".", target.filename().string(), ".XXXXXX"})).string();
  FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
  if (fd.Get() < 0) return Fail("cannot write " + target.string() + ": " + Why(errno));
  const std::filesystem::path temporary = pattern;
  auto failWith = [&](const std::string& what, int error) -> Status {
    ::unlink(temporary.c_str());
    return Fail(what + " " + target.string() + ": " + Why(error));
  };
  // mkstemp makes the file private; an exported history is an ordinary file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd.Get(), 0666 & ~mask) != 0) return failWith("cannot write", errno);
  // Written by root into a user's folder (sudo), the file stays the user's to replace.
  MatchFolderOwner(temporary);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failWith("cannot write", errno);
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.Get()) != 0) return failWith("cannot make safe on the disk", errno);
  if (::close(fd.Release()) != 0) return failWith("cannot finish writing", errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return failWith("cannot replace", errno);
  if (Status synced = SyncPath(folder); !synced) return synced;
  return {};
}

std::vector<std::filesystem::path> SideFilesOf(const std::filesystem::path& database) {
  std::vector<std::filesystem::path> files;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path side = database;
    side += suffix;
    files.push_back(side);
  }
  return files;
}

namespace {

const char* SpecialKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO (a named pipe)";
  if (S_ISSOCK(mode)) return "a socket";
  return nullptr;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// `path` with its folder resolved (links and ..), the name itself kept.
std::filesystem::path WithResolvedFolder(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path folder =
      path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, ec);
  return (ec ? folder : resolved) / path.filename();
}

// `inner` lies inside the folder `outer` (by name after resolving, or by the device and
// inode of one of its folders).
bool Inside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  struct stat outerStat {};
  if (::stat(outer.c_str(), &outerStat) != 0) {
    // No such folder yet: by name only.
    const auto name = WithResolvedFolder(outer);
    for (auto p = inner.parent_path(); !p.empty() && p != p.parent_path(); p = p.parent_path())
      if (p == name) return true;
    return false;
  }
  for (auto p = inner.parent_path(); !p.empty(); p = p.parent_path()) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0 && SameFile(st, outerStat)) return true;
    if (p == p.parent_path()) break;
  }
  return false;
}

}  // namespace

Result<std::filesystem::path> CheckOutputTarget(const std::filesystem::path& target,
                                                const std::filesystem::path& storeFile,
                                                bool follow) {
  const std::string shown = target.string();
  struct stat link {};
  const bool exists = ::lstat(target.c_str(), &link) == 0;
  std::filesystem::path place = target;
  if (exists && S_ISLNK(link.st_mode)) {
    if (!follow)
      return Fail(shown + " is a symbolic link; give --follow to write to what it points to");
    std::error_code ec;
    place = std::filesystem::weakly_canonical(target, ec);
    if (ec) return Fail(shown + " is a symbolic link that cannot be followed: " + ec.message());
  }
  if (exists && !S_ISLNK(link.st_mode))
    if (const char* kind = SpecialKind(link.st_mode))
      return Fail(shown + " is " + kind + ", not a file; name a file to write");
  struct stat resolved {};
  const bool placeExists = ::stat(place.c_str(), &resolved) == 0;
  if (placeExists)
    if (const char* kind = SpecialKind(resolved.st_mode))
      return Fail(shown + " leads to " + kind + ", not a file; name a file to write");
  place = WithResolvedFolder(place);

  std::vector<std::filesystem::path> guarded = SideFilesOf(storeFile);
  guarded.push_back(storeFile);
  guarded.push_back(storeFile.parent_path() / StoreLockName);
  std::filesystem::path owner = storeFile;
  owner += ".owner";
  guarded.push_back(owner);
  for (const auto& file : guarded) {
    struct stat st {};
    const bool same = placeExists && ::stat(file.c_str(), &st) == 0 && SameFile(st, resolved);
    if (same || WithResolvedFolder(file) == place) {
      return Fail(shown + " is " +
                  (file == storeFile ? "the file of your draws" : "a file the draws depend on") +
                  " (" + file.string() + "); writing there would destroy them");
    }
  }
  for (const char* folder : {"backups", "recovered"}) {
    const std::filesystem::path kept = storeFile.parent_path() / folder;
    if (Inside(place, kept))
      return Fail(shown + " is inside " + kept.string() +
                  ", where copies of your draws are kept; name a file elsewhere");
  }
  return place;
}

Status WriteOutputFile(const std::filesystem::path& target, std::string_view bytes,
                       const std::filesystem::path& storeFile, bool follow) {
  Result<std::filesystem::path> place = CheckOutputTarget(target, storeFile, follow);
  if (!place) return Fail(place.Error() + "; nothing was written");
  return WriteFileDurably(*place, bytes);
}
