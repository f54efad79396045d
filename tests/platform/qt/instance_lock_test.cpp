/*
 * Checks how the lock directory is chosen and how the lock in it is held, against real
 * directories, links and files on disk. Each test gets a fresh scratch root that stands in for the
 * system's temporary directory, and passes the runtime path, root and user id as arguments, so
 * neither the environment nor a second account is needed. The later tests take the lock directly
 * in a directory they name.
 */
#include "platform/qt/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The directory chosen, or empty when none was.
std::string PathOf(const Result<std::string>& choice) {
  // A failed choice becomes an empty string, so a comparison with an expected path fails normally
  // instead of reading a value that is not there.
  return choice ? *choice : std::string();
}

// A private scratch directory, removed afterwards.
class LockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/pentivo-lock-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    uid_ = static_cast<unsigned>(geteuid());
  }
  void TearDown() override {
    // With an error code, remove_all reports a failed removal here instead of throwing out of the
    // teardown.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  std::string MakeDir(const std::string& name, mode_t mode) {
    const std::string path = root_ + "/" + name;
    EXPECT_EQ(mkdir(path.c_str(), 0700), 0);
    // mkdir's mode is cut by the umask: under 022, 0770 would become 0750. chmod sets the exact
    // bits.
    EXPECT_EQ(chmod(path.c_str(), mode), 0);
    return path;
  }
  std::string Fallback(unsigned uid) const { return root_ + "/pentivo-" + std::to_string(uid); }

  std::string root_;
  unsigned uid_ = 0;
};

TEST_F(LockTest, UsesAPrivateRuntimeDirectory) {
  const std::string runtime = MakeDir("runtime", 0700);
  const Result<std::string> choice = ChooseLockDirectory(runtime.c_str(), root_, uid_);
  EXPECT_EQ(PathOf(choice), runtime);
  EXPECT_FALSE(fs::exists(Fallback(uid_))) << "no fallback made when not needed";
}

TEST_F(LockTest, FallsBackWhenTheRuntimeDirectoryIsNotPrivate) {
  const std::string open = MakeDir("open", 0755);
  const std::string file = root_ + "/file";
  std::ofstream(file) << "x";
  const std::string missing = root_ + "/missing";
  // Unset, empty, readable by others, not a directory, and absent. The first round creates the
  // fallback; the other four find it there.
  const char* cases[] = {nullptr, "", open.c_str(), file.c_str(), missing.c_str()};
  for (const char* runtime : cases) {
    const Result<std::string> choice = ChooseLockDirectory(runtime, root_, uid_);
    EXPECT_EQ(PathOf(choice), Fallback(uid_)) << (runtime ? runtime : "(unset)");
  }
}

TEST_F(LockTest, RefusesARuntimeDirectoryOfAnotherUser) {
  const std::string ours = MakeDir("ours", 0700);
  // Private, but not to the user id asked about.
  const Result<std::string> choice = ChooseLockDirectory(ours.c_str(), root_, uid_ + 1);
  EXPECT_NE(PathOf(choice), ours);
}

TEST_F(LockTest, MakesTheFallbackPrivate) {
  const Result<std::string> choice = ChooseLockDirectory(nullptr, root_, uid_);
  ASSERT_EQ(PathOf(choice), Fallback(uid_)) << choice.Error();
  struct stat st {};
  ASSERT_EQ(lstat(PathOf(choice).c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask keeps the setuid, setgid and sticky bits too, so none of them may be set either.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  // A second start finds it and uses it again.
  EXPECT_EQ(PathOf(ChooseLockDirectory(nullptr, root_, uid_)), Fallback(uid_));
}

TEST_F(LockTest, RefusesAnUnsafeFallback) {
  const std::string fallback = Fallback(uid_);
  // Group- or world-writable.
  for (mode_t mode : {0770, 0707, 0777, 01777}) {
    ASSERT_EQ(mkdir(fallback.c_str(), 0700), 0);
    ASSERT_EQ(chmod(fallback.c_str(), mode), 0);
    const Result<std::string> choice = ChooseLockDirectory(nullptr, root_, uid_);
    EXPECT_TRUE(PathOf(choice).empty()) << std::oct << mode;
    EXPECT_NE(choice.Error().find("writable"), std::string::npos) << choice.Error();
    // The next round's mkdir needs the name free. rmdir succeeds only on an empty directory, so
    // this also shows that the refusal left nothing inside.
    ASSERT_EQ(rmdir(fallback.c_str()), 0);
  }
  // A symbolic link to a directory of ours, and a plain file.
  const std::string target = MakeDir("target", 0700);
  // The target is private and ours, so only the link itself can cause the refusal.
  ASSERT_EQ(symlink(target.c_str(), fallback.c_str()), 0);
  EXPECT_TRUE(PathOf(ChooseLockDirectory(nullptr, root_, uid_)).empty());
  ASSERT_EQ(unlink(fallback.c_str()), 0);
  std::ofstream(fallback) << "x";
  EXPECT_TRUE(PathOf(ChooseLockDirectory(nullptr, root_, uid_)).empty());
  ASSERT_EQ(unlink(fallback.c_str()), 0);
  // Someone else's: the directory we make here is ours, not the other user id's.
  const Result<std::string> foreign = ChooseLockDirectory(nullptr, root_, uid_ + 1);
  EXPECT_TRUE(PathOf(foreign).empty());
  EXPECT_NE(foreign.Error().find("another user"), std::string::npos) << foreign.Error();
}

TEST_F(LockTest, OnlyOneHolderAtATime) {
  // Both objects live in one process, so the lock must conflict between objects; classic fcntl
  // record locks, owned per process, would not.
  InstanceLock first;
  InstanceLock second;
  ASSERT_EQ(first.Acquire(root_), InstanceLock::Status::Acquired) << first.Error();
  EXPECT_TRUE(first.Held());
  EXPECT_EQ(second.Acquire(root_), InstanceLock::Status::HeldByOther);
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_EQ(second.Acquire(root_), InstanceLock::Status::Acquired);
}

TEST_F(LockTest, LockGoesWithItsHolder) {
  {
    // No Release here: leaving the block must free the lock through the destructor.
    InstanceLock holder;
    ASSERT_EQ(holder.Acquire(root_), InstanceLock::Status::Acquired);
  }
  InstanceLock next;
  EXPECT_EQ(next.Acquire(root_), InstanceLock::Status::Acquired);
}

TEST_F(LockTest, FailsOnAMissingDirectoryOrALinkedLockFile) {
  InstanceLock lock;
  EXPECT_EQ(lock.Acquire(root_ + "/missing"), InstanceLock::Status::Failed);
  EXPECT_NE(lock.Error().find(root_ + "/missing"), std::string::npos) << lock.Error();

  const std::string dir = MakeDir("linked", 0700);
  const std::string elsewhere = root_ + "/elsewhere";
  std::ofstream(elsewhere) << "";
  ASSERT_EQ(symlink(elsewhere.c_str(), (dir + "/" + LockFileName).c_str()), 0);
  EXPECT_EQ(lock.Acquire(dir), InstanceLock::Status::Failed);
  EXPECT_FALSE(lock.Held());
}

}  // namespace
