/*
 * Picks a directory only this user can write to and holds an exclusive flock on a file in it. The
 * open descriptor in fd_ is the lock: Acquire stores it only once flock has succeeded, and Release
 * or the destructor closes it.
 */
#include "platform/qt/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string Reason(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

bool PrivateRuntimeDirectory(const char* path, unsigned uid) {
  if (path == nullptr || *path == '\0') return false;
  struct stat st {};
  if (stat(path, &st) != 0) return false;
  // The mask includes the setuid, setgid and sticky bits, so 01700 fails just as 0750 does, and
  // the fallback directory is used.
  return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 07777) == 0700;
}

}  // namespace

Result<std::string> ChooseLockDirectory(const char* xdgRuntimeDir, const std::string& tempRoot,
                                        unsigned uid) {
  if (PrivateRuntimeDirectory(xdgRuntimeDir, uid)) return std::string(xdgRuntimeDir);

  const std::string path = tempRoot + "/pentivo-" + std::to_string(uid);
  // A directory that already exists is fine here; the checks below decide whether it will do.
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
    return Fail(Reason("cannot create " + path, errno));
  // lstat: a symbolic link planted in a shared temporary directory must not lead
  // the lock somewhere else.
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return Fail(Reason("cannot read " + path, errno));
  if (!S_ISDIR(st.st_mode)) return Fail(path + " is not a directory");
  if (st.st_uid != uid) return Fail(path + " belongs to another user");
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Fail(path + " is writable by other users");
  return path;
}

Result<std::string> ChooseLockDirectory() {
  return ChooseLockDirectory(std::getenv("XDG_RUNTIME_DIR"), "/tmp",
                             static_cast<unsigned>(geteuid()));
}

InstanceLock::~InstanceLock() {
  Release();
}

void InstanceLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

InstanceLock::Status InstanceLock::Acquire(const std::string& directory) {
  // A lock still held by this object would clash with the new open of the same file and be
  // reported as HeldByOther.
  Release();
  error_.clear();
  const std::string path = directory + "/" + LockFileName;
  // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
  // the lock after this process ends. O_NOFOLLOW refuses a symbolic link in place of the file.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error_ = Reason("cannot open " + path, errno);
    return Status::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return Status::HeldByOther;
    error_ = Reason("cannot lock " + path, error);
    return Status::Failed;
  }
  fd_ = fd;
  return Status::Acquired;
}

InstanceLock::Status InstanceLock::AcquireForUser() {
  const Result<std::string> dir = ChooseLockDirectory();
  if (!dir) {
    // Failing before Acquire is reached must also drop an earlier lock, as Acquire itself does.
    Release();
    error_ = dir.Error();
    return Status::Failed;
  }
  return Acquire(*dir);
}
