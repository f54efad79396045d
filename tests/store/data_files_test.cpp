// The lock beside the draws, bounded reading of what the user names, durable writing,
// and the refusal of outputs that would land on the draws.

#include "store/data_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include "store/store_backups.h"
#include "store/store_lock.h"
#include "store_fixture.h"

namespace {

using DataFilesTest = TempDir;

TEST_F(DataFilesTest, TheLockAdmitsOneHolderAndNamesIt) {
  StoreLock first;
  ASSERT_EQ(first.Acquire(Path("data"), "pentivo-data import"), StoreLock::Outcome::Acquired);
  // A second open file is a second holder to flock, as another process would be.
  StoreLock second;
  ASSERT_EQ(second.Acquire(Path("data"), "pentivo"), StoreLock::Outcome::HeldByOther);
  EXPECT_EQ(second.Holder(), "pentivo-data import (process " + std::to_string(::getpid()) + ")");
  first.Release();
  EXPECT_EQ(second.Acquire(Path("data"), "pentivo"), StoreLock::Outcome::Acquired);
  EXPECT_EQ(first.Acquire(Path("data"), "x"), StoreLock::Outcome::HeldByOther);
  EXPECT_EQ(first.Holder(), "pentivo (process " + std::to_string(::getpid()) + ")");

  WriteBytes(Path("file"), "not a folder");
  StoreLock third;
  EXPECT_EQ(third.Acquire(Path("file"), "pentivo"), StoreLock::Outcome::Failed);
  EXPECT_NE(third.Error().find("draws.lock"), std::string::npos) << third.Error();
}

TEST_F(DataFilesTest, OnlyRegularFilesWithinTheLimitAreRead) {
  WriteBytes(Path("good.csv"), "1,2,3,4,5\n");
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  std::filesystem::create_directories(Path("folder"));
  WriteBytes(Path("big.csv"), std::string(5000, '1'));
  struct Case {
    std::filesystem::path Input;
    const char* Part;  // null: read
  };
  const Case cases[] = {
      {Path("good.csv"), nullptr},          {Path("folder"), "is a folder"},
      {Path("fifo"), "not a regular file"}, {"/dev/zero", "not a regular file"},
      {Path("big.csv"), "larger than"},     {Path("missing.csv"), "cannot read"},
  };
  for (const Case& c : cases) {
    const auto read = ReadBoundedFile(c.Input, 4096);
    if (c.Part == nullptr) {
      ASSERT_TRUE(read.Ok()) << c.Input << ": " << read.Error();
      EXPECT_EQ(*read, "1,2,3,4,5\n");
      continue;
    }
    ASSERT_FALSE(read.Ok()) << c.Input;
    EXPECT_NE(read.Error().find(c.Part), std::string::npos) << read.Error();
    EXPECT_NE(read.Error().find(c.Input.string()), std::string::npos) << read.Error();
  }
}

TEST_F(DataFilesTest, ADurableWriteReplacesTheNameNotWhatALinkPointsTo) {
  WriteBytes(Path("elsewhere"), "keep me");
  std::filesystem::create_symlink(Path("elsewhere"), Path("out.csv"));
  ASSERT_TRUE(WriteFileDurably(Path("out.csv"), "new text").Ok());
  EXPECT_EQ(ReadBytes(Path("out.csv")), "new text");
  EXPECT_FALSE(std::filesystem::is_symlink(Path("out.csv")));
  EXPECT_EQ(ReadBytes(Path("elsewhere")), "keep me");
  // Nothing temporary is left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 2);

  const Status failed = WriteFileDurably(Path("no/such/folder/out.csv"), "x");
  ASSERT_FALSE(failed.Ok());
  EXPECT_NE(failed.Error().find("out.csv"), std::string::npos) << failed.Error();
}

TEST_F(DataFilesTest, OutputsThatWouldLandOnTheDrawsAreRefused) {
  std::filesystem::create_directories(Path("data"));
  const auto store = Path("data/draws.sqlite");
  WriteBytes(store, "the draws");
  std::filesystem::create_symlink(store, Path("link.csv"));
  std::filesystem::create_hard_link(store, Path("hard.csv"));
  std::filesystem::create_symlink(Path("data"), Path("folder-link"));
  struct Case {
    std::filesystem::path Target;
    const char* Part;  // null: allowed
  };
  const Case cases[] = {
      {store, "the file of your draws"},
      {Path("link.csv"), "the file of your draws"},
      {Path("hard.csv"), "the file of your draws"},
      {Path("folder-link/draws.sqlite"), "the file of your draws"},
      {Path("data/draws.sqlite-wal"), "a file the draws depend on"},
      {Path("data/draws.sqlite-journal"), "a file the draws depend on"},
      {Path("data/draws.lock"), "a file the draws depend on"},
      {Path("data"), "is a folder"},
      {Path("data/other.csv"), nullptr},
      {Path("out.csv"), nullptr},
  };
  for (const Case& c : cases) {
    const Status allowed = CheckOutputTarget(c.Target, store);
    if (c.Part == nullptr) {
      EXPECT_TRUE(allowed.Ok()) << c.Target << ": " << allowed.Error();
    } else {
      ASSERT_FALSE(allowed.Ok()) << c.Target;
      EXPECT_NE(allowed.Error().find(c.Part), std::string::npos) << allowed.Error();
    }
  }
}

TEST(BackupNames, OnlyTheNamesBackupsGetAreTaken) {
  EXPECT_TRUE(IsBackupName("draws-20261222T074731Z.sqlite"));
  EXPECT_TRUE(IsBackupName("draws-20261222T074731Z-2.sqlite"));
  for (const char* name :
       {"draws.sqlite", "../draws-20261222T074731Z.sqlite", "backups/draws-20261222T074731Z.sqlite",
        "draws-2026122T074731Z.sqlite", "draws-20261222T074731Z.sqlite.part", ""})
    EXPECT_FALSE(IsBackupName(name)) << name;
}

}  // namespace
