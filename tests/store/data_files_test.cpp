// The lock beside the draws, bounded reading of what the user names, durable writing,
// and the refusal of outputs that would land on the draws.

#include "store/data_files.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "store/store_backups.h"
#include "store/store_lock.h"
#include "store_fixture.h"

namespace {

using DataFilesTest = TempDir;

// Covers the three outcomes of taking the lock: acquired, held by another, and failed. A refused
// caller gets an answer at once instead of waiting, and can then ask who the holder is.
TEST_F(DataFilesTest, TheLockAdmitsOneHolderAndNamesIt) {
  StoreLock first;
  ASSERT_EQ(first.Acquire(Path("data"), "pentivo-data import"), StoreLock::Outcome::Acquired);
  // A second open file is a second holder to flock, as another process would be.
  StoreLock second;
  ASSERT_EQ(second.Acquire(Path("data"), "pentivo"), StoreLock::Outcome::HeldByOther);
  // The name is the text the holder passed to Acquire, followed by its process number. Both locks
  // live in this process, so the number is our own.
  EXPECT_EQ(second.Holder(), "pentivo-data import (process " + std::to_string(::getpid()) + ")");
  first.Release();
  // The same objects now swap roles: a refused lock can try again, a released one can be refused,
  // and the holder's name must follow the change instead of still showing the import.
  EXPECT_EQ(second.Acquire(Path("data"), "pentivo"), StoreLock::Outcome::Acquired);
  EXPECT_EQ(first.Acquire(Path("data"), "x"), StoreLock::Outcome::HeldByOther);
  EXPECT_EQ(first.Holder(), "pentivo (process " + std::to_string(::getpid()) + ")");

  WriteBytes(Path("file"), "not a folder");
  StoreLock third;
  // A plain file stands where the folder should be, so no lock file can exist inside it. That must
  // be told apart from a lock in use, since waiting for a holder would not help.
  EXPECT_EQ(third.Acquire(Path("file"), "pentivo"), StoreLock::Outcome::Failed);
  EXPECT_NE(third.Error().find("draws.lock"), std::string::npos) << third.Error();
}

TEST_F(DataFilesTest, OnlyRegularFilesWithinTheLimitAreRead) {
  WriteBytes(Path("good.csv"), "1,2,3,4,5\n");
  // Nobody ever opens the other end of this FIFO. A plain blocking open for reading would wait for
  // a writer forever, so the refusal has to come without such a wait.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  std::filesystem::create_directories(Path("folder"));
  WriteBytes(Path("big.csv"), std::string(5000, '1'));
  struct Case {
    std::filesystem::path Input;
    const char* Part;  // null: read
  };
  // The limit passed below is 4096 bytes, so the file of 5000 is over it and the ten-byte one is
  // well within. /dev/zero never reaches an end, so reading until the end would not finish.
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
    // Whatever the reason for the refusal, the message must also carry the path the caller gave.
    EXPECT_NE(read.Error().find(c.Input.string()), std::string::npos) << read.Error();
  }
}

TEST_F(DataFilesTest, ADurableWriteReplacesTheNameNotWhatALinkPointsTo) {
  WriteBytes(Path("elsewhere"), "keep me");
  std::filesystem::create_symlink(Path("elsewhere"), Path("out.csv"));
  ASSERT_TRUE(WriteFileDurably(Path("out.csv"), "new text").Ok());
  EXPECT_EQ(ReadBytes(Path("out.csv")), "new text");
  // The name must now be a regular file of its own. Writing through the link would have given the
  // same text on reading but overwritten the file it points to, which the next check rules out.
  EXPECT_FALSE(std::filesystem::is_symlink(Path("out.csv")));
  EXPECT_EQ(ReadBytes(Path("elsewhere")), "keep me");
  // Nothing temporary is left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_)) ++files;
  // The two entries are the untouched target and the new output; a leftover temporary file would
  // make three.
  EXPECT_EQ(files, 2);

  // Missing parent folders are an error, not something the write creates, and the message names
  // the output.
  const Status failed = WriteFileDurably(Path("no/such/folder/out.csv"), "x");
  ASSERT_FALSE(failed.Ok());
  EXPECT_NE(failed.Error().find("out.csv"), std::string::npos) << failed.Error();
}

TEST_F(DataFilesTest, OutputsThatWouldLandOnTheDrawsAreRefused) {
  std::filesystem::create_directories(Path("data/backups"));
  std::filesystem::create_directories(Path("data/recovered"));
  // The protected names follow from this path: its side files, the lock beside it, and the backups
  // and recovered folders next to it.
  const auto store = Path("data/draws.sqlite");
  WriteBytes(store, "the draws");
  WriteBytes(Path("data/backups/draws-20270101T000000Z.sqlite"), "a backup");
  WriteBytes(Path("other.csv"), "an old export");
  std::filesystem::create_symlink(store, Path("link.csv"));
  std::filesystem::create_symlink(Path("other.csv"), Path("good-link.csv"));
  std::filesystem::create_symlink(Path("nowhere.csv"), Path("dangling.csv"));
  std::filesystem::create_symlink(Path("data/backups/draws-20270101T000000Z.sqlite"),
                                  Path("backup-link.csv"));
  // A hard link shares the file itself under another name, so comparing paths would miss it. This
  // one is refused because it is the store's own file.
  std::filesystem::create_hard_link(store, Path("hard.csv"));
  std::filesystem::create_hard_link(Path("data/backups/draws-20270101T000000Z.sqlite"),
                                    Path("backup-hard.csv"));
  std::filesystem::create_symlink(Path("data"), Path("folder-link"));
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = Path("socket").string();
  // The address holds its path in a fixed array, so the length is checked before the copy.
  // Strictly less leaves room for the terminating zero, which the + 1 below copies too.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  // Binding is what creates the socket's entry in the folder; no connection is needed for the
  // case.
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::filesystem::path Target;
    bool Follow;
    const char* Part;  // null: allowed
  };
  // The same link appears with and without following, because the reason changes: link.csv is
  // first refused as a link, then as the draws it leads to. Paths through folder-link show that a
  // link higher up in the path does not hide the real place.
  const Case cases[] = {
      {store, false, "the file of your draws"},
      {Path("link.csv"), false, "is a symbolic link; give --follow"},
      {Path("link.csv"), true, "the file of your draws"},
      {Path("hard.csv"), false, "the file of your draws"},
      {Path("folder-link/draws.sqlite"), false, "the file of your draws"},
      {Path("data/draws.sqlite-wal"), false, "a file the draws depend on"},
      {Path("data/draws.sqlite-journal"), false, "a file the draws depend on"},
      {Path("data/draws.sqlite.owner"), false, "a file the draws depend on"},
      {Path("data/draws.lock"), false, "a file the draws depend on"},
      {Path("data/backups/draws-20270101T000000Z.sqlite"), false, "inside"},
      {Path("data/backups/new.csv"), false, "inside"},
      {Path("folder-link/recovered/x.csv"), false, "inside"},
      {Path("backup-link.csv"), true, "inside"},
      {Path("backup-hard.csv"), false, nullptr},  // a file of its own name, replaced whole
      {Path("data"), false, "is a folder"},
      {Path("fifo"), false, "is a FIFO"},
      {Path("socket"), false, "is a socket"},
      {"/dev/null", false, "is a device"},
      {Path("dangling.csv"), false, "is a symbolic link"},
      {Path("good-link.csv"), false, "is a symbolic link"},
      {Path("good-link.csv"), true, nullptr},
      {Path("data/other.csv"), false, nullptr},
      {Path("out.csv"), false, nullptr},
  };
  for (const Case& c : cases) {
    const auto allowed = CheckOutputTarget(c.Target, store, c.Follow);
    if (c.Part == nullptr) {
      EXPECT_TRUE(allowed.Ok()) << c.Target << ": " << allowed.Error();
    } else {
      ASSERT_FALSE(allowed.Ok()) << c.Target;
      EXPECT_NE(allowed.Error().find(c.Part), std::string::npos) << allowed.Error();
    }
  }
  ::close(sock);
  // Through a followed link the file it points to is replaced, and the link stays.
  ASSERT_TRUE(WriteOutputFile(Path("good-link.csv"), "new", store, true).Ok());
  EXPECT_EQ(ReadBytes(Path("other.csv")), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(Path("good-link.csv")));
  // A refused write changes nothing.
  EXPECT_FALSE(WriteOutputFile(Path("backup-link.csv"), "x", store, true).Ok());
  // The link leads into the backups folder, so even with following allowed the write has to be
  // refused before the backup is touched.
  EXPECT_EQ(ReadBytes(Path("data/backups/draws-20270101T000000Z.sqlite")), "a backup");
}

// A number after the time, as in -2, is accepted. Refused are a folder in front, a date one digit
// short, an extra ending and the empty name.
TEST(BackupNames, OnlyTheNamesBackupsGetAreTaken) {
  EXPECT_TRUE(IsBackupName("draws-20261222T074731Z.sqlite"));
  EXPECT_TRUE(IsBackupName("draws-20261222T074731Z-2.sqlite"));
  for (const char* name :
       {"draws.sqlite", "../draws-20261222T074731Z.sqlite", "backups/draws-20261222T074731Z.sqlite",
        "draws-2026122T074731Z.sqlite", "draws-20261222T074731Z.sqlite.part", ""})
    EXPECT_FALSE(IsBackupName(name)) << name;
}

}  // namespace

namespace {

// A file rewritten while it is read is taken whole in one version or refused, never
// as a mix of two.
TEST_F(DataFilesTest, AFileRewrittenWhileReadIsNeverTakenTorn) {
  const auto file = Path("import.csv");
  // Both versions are 1 MiB long and differ in every byte, so a mix cannot be recognised by its
  // size but shows up in the comparison with either one.
  const std::string first(1u << 20, 'a');
  const std::string second(1u << 20, 'b');
  WriteBytes(file, first);
  std::atomic<bool> done{false};
  std::thread writer([&] {
    // Rewritten in place, as an editor or a download does, in pieces.
    for (int i = 0; !done; ++i) {
      // The file starts as the first version, so the even passes, beginning with pass 0, write the
      // second. Each pass goes out in 16 pieces of 65536 bytes, without truncating, which leaves
      // many moments when the file is mixed.
      const std::string& bytes = i % 2 == 0 ? second : first;
      const int fd = ::open(file.c_str(), O_WRONLY);
      for (std::size_t at = 0; at < bytes.size(); at += 65536)
        static_cast<void>(::pwrite(fd, bytes.data() + at, 65536, static_cast<off_t>(at)));
      ::close(fd);
    }
  });
  int refused = 0;
  for (int i = 0; i < 6; ++i) {
    const auto read = ReadBoundedFile(file, ImportSizeLimit);
    if (!read) {
      // The checks in this loop are the kind that let the test go on. Returning from here would
      // destroy a thread that is still joinable, which ends the whole program.
      EXPECT_NE(read.Error().find("being written"), std::string::npos) << read.Error();
      ++refused;
      continue;
    }
    EXPECT_TRUE(*read == first || *read == second) << "a torn read at try " << i;
  }
  // The writer loops until it sees this flag, so it must be set before the join, or the join would
  // never return.
  done = true;
  writer.join();
  // With the writer running throughout, at least one of the six tries has to meet a change;
  // otherwise the test would not have exercised the refusal.
  EXPECT_GT(refused, 0);
  // Once it rests, the file is read whole.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  const auto read = ReadBoundedFile(file, ImportSizeLimit);
  ASSERT_TRUE(read.Ok()) << read.Error();
  // Either version may be the last. The flag is tested only between passes, so the pass under way
  // is finished and the file is left whole.
  EXPECT_TRUE(*read == first || *read == second);
}

}  // namespace

namespace {

// Readers share the lock with each other and with the program; a writer and a second
// program are refused and told who holds it; a planted link or folder is named with
// what to do.
TEST_F(DataFilesTest, TheLockSharesReadersAndNamesWhatBlocksIt) {
  StoreLock program;
  ASSERT_EQ(program.Acquire(dir_, "pentivo", StoreLock::Kind::Program),
            StoreLock::Outcome::Acquired);
  StoreLock reader;
  EXPECT_EQ(reader.Acquire(dir_, "pentivo-data export", StoreLock::Kind::Reader),
            StoreLock::Outcome::Acquired);
  // A lock of this process's own record lock would not conflict: the second program
  // is another process.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit code alone: 0 when all three conditions hold, otherwise 1.
  // It leaves by _exit so that it does not go on to run the rest of the test as a second copy.
  if (child == 0) {
    StoreLock second;
    const auto asProgram = second.Acquire(dir_, "pentivo", StoreLock::Kind::Program);
    // The opening parenthesis right after the name matters: it tells the program's entry from that
    // of the reader, which also holds the lock and whose name starts with the same word.
    const bool named = second.Holder().starts_with("pentivo (process ");
    StoreLock writer;
    // No kind is given here, which asks for a writer's hold, and that cannot be shared with the
    // program and reader of the parent.
    const auto asWriter = writer.Acquire(dir_, "pentivo-data import");
    ::_exit(asProgram == StoreLock::Outcome::HeldByOther && named &&
                    asWriter == StoreLock::Outcome::HeldByOther
                ? 0
                : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The exit code means something only if the child ended normally, so that is tested first.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  program.Release();
  reader.Release();

  // The name has to be free before the link can be created, as creating a link over an existing
  // entry fails.
  std::filesystem::remove(Path(StoreLockName));
  std::filesystem::create_symlink(Path("elsewhere"), Path(StoreLockName));
  StoreLock planted;
  EXPECT_EQ(planted.Acquire(dir_, "pentivo-data import"), StoreLock::Outcome::Failed);
  EXPECT_NE(planted.Error().find("is a symbolic link, not the lock file"), std::string::npos)
      << planted.Error();
  std::filesystem::remove(Path(StoreLockName));
  std::filesystem::create_directory(Path(StoreLockName));
  // The lock that just failed is used again, so a failed attempt must leave it fit for another,
  // with an error that describes the new obstacle.
  EXPECT_EQ(planted.Acquire(dir_, "pentivo-data import"), StoreLock::Outcome::Failed);
  EXPECT_NE(planted.Error().find("rmdir"), std::string::npos) << planted.Error();
}

}  // namespace
