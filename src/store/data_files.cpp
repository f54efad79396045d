#include "store/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "base/concat.h"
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

std::string MiB(std::size_t bytes) {
  return std::to_string(bytes >> 20) + " MiB";
}

}  // namespace

Result<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t limit) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer before it can be refused.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0) return Fail("cannot read " + path.string() + ": " + Why(errno));
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return Fail("cannot read " + path.string() + ": " + Why(errno));
  if (S_ISDIR(st.st_mode)) return Fail(path.string() + " is a folder, not a file");
  if (!S_ISREG(st.st_mode))
    return Fail(path.string() + " is not a regular file (a pipe, device or socket)");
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
  return bytes;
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

void MatchFolderOwner(const std::filesystem::path& path) {
  if (::geteuid() != 0) return;
  const std::filesystem::path folder =
      path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || st.st_uid == 0) return;
  // Best effort: a file left to root is reported by the user's next run, by owner.
  static_cast<void>(::lchown(path.c_str(), st.st_uid, st.st_gid));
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

Status CheckOutputTarget(const std::filesystem::path& target,
                         const std::filesystem::path& storeFile) {
  std::vector<std::filesystem::path> guarded = SideFilesOf(storeFile);
  guarded.push_back(storeFile);
  guarded.push_back(storeFile.parent_path() / StoreLockName);
  struct stat targetStat {};
  const bool exists = ::stat(target.c_str(), &targetStat) == 0;
  if (exists && S_ISDIR(targetStat.st_mode))
    return Fail(target.string() + " is a folder; name a file to write");
  std::error_code ec;
  const auto targetName = std::filesystem::weakly_canonical(target, ec);
  for (const auto& file : guarded) {
    struct stat st {};
    const bool same = exists && ::stat(file.c_str(), &st) == 0 && st.st_dev == targetStat.st_dev &&
                      st.st_ino == targetStat.st_ino;
    std::error_code fileEc;
    const bool sameName = !ec && std::filesystem::weakly_canonical(file, fileEc) == targetName;
    if (same || sameName) {
      return Fail(target.string() + " is " +
                  (file == storeFile ? "the file of your draws" : "a file the draws depend on") +
                  " (" + file.string() + "); writing there would destroy them");
    }
  }
  return {};
}
