// What a killed writer, an old build or a moved file leaves behind, and how loading
// recovers it instead of refusing it.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "model/delivered_history.h"
#include "store/data_files.h"
#include "store/history_store.h"
#include "store/sqlite_db.h"
#include "store/store_backups.h"
#include "store/store_owner.h"
#include "store_fixture.h"

namespace {

using StoreRecoveryTest = TempDir;

// Runs `work` in a child; `work` ends it with _exit, closing nothing, as a SIGKILL would.
template <class Work>
void InAKilledChild(Work work) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    work();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
}

std::filesystem::path Side(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path side = file;
  side += suffix;
  return side;
}

// Two saves of a writer that never closed: both live only in the -wal file.
std::vector<DrawRow> SaveTwoAndDie(const std::filesystem::path& file) {
  std::vector<DrawRow> rows = RandomDraws(300, 8);
  EXPECT_TRUE(HistoryStore(file).ReplaceAll(rows).Ok());
  rows.push_back(DrawRow{1, 2, 3, 4, 5});
  rows.push_back(DrawRow{6, 7, 8, 9, 10});
  InAKilledChild([&] {
    HistoryStore store(file);
    if (!store.Load().Ok()) ::_exit(3);
    std::vector<DrawRow> some(rows.begin(), rows.end() - 1);
    if (!store.Save(300, rows[300], some).Ok()) ::_exit(4);
    if (!store.Save(301, rows[301], rows).Ok()) ::_exit(5);
    ::_exit(0);
  });
  return rows;
}

TEST_F(StoreRecoveryTest, SavesLeftInTheWalFileAreReadBack) {
  const auto file = Path("draws.sqlite");
  const auto rows = SaveTwoAndDie(file);
  ASSERT_TRUE(std::filesystem::exists(Side(file, "-wal")));
  HistoryStore store(file);
  const auto loaded = store.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Rows, rows);
  ASSERT_TRUE(store.Close().Ok());
  // Closing folds them into the file itself: nothing is left beside it.
  EXPECT_FALSE(std::filesystem::exists(Side(file, "-wal")));
  EXPECT_FALSE(std::filesystem::exists(Side(file, "-shm")));
}

// The store is moved away while its -wal file stays: the next store made at that
// place must not read the old -wal with it, and the old one must not be lost.
TEST_F(StoreRecoveryTest, SideFilesOfAMovedStoreAreKeptApartFromTheNextOne) {
  const auto file = Path("draws.sqlite");
  const auto rows = SaveTwoAndDie(file);
  std::filesystem::create_directories(Path("moved"));
  std::filesystem::rename(file, Path("moved/draws.sqlite"));

  const auto imported = RandomDraws(400, 9);
  {
    HistoryStore store(file);
    const auto loaded = store.Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_FALSE(loaded->Exists);
    ASSERT_FALSE(loaded->Notes.empty());
    EXPECT_NE(loaded->Notes[0].find("recovered"), std::string::npos) << loaded->Notes[0];
    ASSERT_TRUE(store.Replace(imported, ChangeKind::Import).Ok());
  }
  HistoryStore again(file);
  const auto loaded = again.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Rows, imported);

  // The put-aside -wal file, beside the moved store, gives back both saves.
  std::filesystem::path wal;
  for (const auto& entry : std::filesystem::directory_iterator(Path("recovered")))
    if (entry.path().filename().string().starts_with("draws.sqlite-wal")) wal = entry.path();
  ASSERT_FALSE(wal.empty());
  std::filesystem::rename(wal, Path("moved/draws.sqlite-wal"));
  HistoryStore moved(Path("moved/draws.sqlite"));
  const auto old = moved.Load();
  ASSERT_TRUE(old.Ok()) << old.Error();
  EXPECT_EQ(old->Rows, rows);
}

// An older build switched journal modes and could be killed with a change half
// written to the file: SQLite rolls it back when the file is opened for writing.
TEST_F(StoreRecoveryTest, AHotJournalIsRolledBackNotReportedAsReadOnly) {
  const auto file = Path("draws.sqlite");
  const auto rows = RandomDraws(3000, 10);
  ASSERT_TRUE(CreateStoreFile(file, rows, {}, ChangeKind::Replace, "delete", nullptr).Ok());
  InAKilledChild([&] {
    Database db(file.string(), Database::Mode::ReadWrite);
    // A cache of two pages spills the change into the file before any commit.
    db.Exec("PRAGMA cache_size = 2");
    db.Exec("BEGIN");
    db.Exec("UPDATE draws SET n1 = 31, n2 = 32, n3 = 33, n4 = 34, n5 = 35");
    ::_exit(0);
  });
  ASSERT_GT(std::filesystem::file_size(Side(file, "-journal")), 0u);
  {
    const auto untouched = ReadStore(file);
    EXPECT_FALSE(untouched.Ok() && untouched->Rows == rows) << "the fixture is not hot";
  }
  HistoryStore store(file);
  const auto loaded = store.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Rows, rows);
  EXPECT_FALSE(std::filesystem::exists(Side(file, "-journal")));
  Database db(file.string(), Database::Mode::ReadOnly);
  Statement mode = db.Prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode.Step());
  EXPECT_EQ(mode.Text(0), "wal") << "the store stays in one mode from here on";
}

TEST_F(StoreRecoveryTest, AHotJournalOnAReadOnlyFileSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
  const auto file = Path("draws.sqlite");
  ASSERT_TRUE(
      CreateStoreFile(file, RandomDraws(3000, 10), {}, ChangeKind::Replace, "delete", nullptr)
          .Ok());
  InAKilledChild([&] {
    Database db(file.string(), Database::Mode::ReadWrite);
    db.Exec("PRAGMA cache_size = 2");
    db.Exec("BEGIN");
    db.Exec("UPDATE draws SET n1 = 31, n2 = 32, n3 = 33, n4 = 34, n5 = 35");
    ::_exit(0);
  });
  ::chmod(file.c_str(), 0400);
  const auto loaded = HistoryStore(file).Load();
  ASSERT_FALSE(loaded.Ok());
  EXPECT_NE(loaded.Error().find("must be rolled back"), std::string::npos) << loaded.Error();
}

// Stores written before the change log existed keep their draws and gain the log.
TEST_F(StoreRecoveryTest, AVersionOneStoreIsMigratedWithItsDrawsUntouched) {
  const auto file = Path("draws.sqlite");
  const auto rows = RandomDraws(500, 12);
  {
    Database db(file.string(), Database::Mode::Create);
    db.Exec("PRAGMA application_id = " + std::to_string(StoreApplicationId));
    db.Exec("PRAGMA user_version = 1");
    db.Exec(
        "CREATE TABLE draws (idx INTEGER PRIMARY KEY CHECK (idx >= 0 AND idx < 19055), n1 INTEGER "
        "NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL, n4 INTEGER NOT NULL, n5 INTEGER NOT "
        "NULL) STRICT");
    Transaction t(db);
    Statement insert = db.Prepare("INSERT INTO draws VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      insert.Bind(1, static_cast<std::int64_t>(i));
      for (int j = 0; j < 5; ++j) insert.Bind(j + 2, rows[i][static_cast<std::size_t>(j)]);
      insert.Step();
      insert.Reset();
    }
    t.Commit();
  }
  HistoryStore store(file);
  const auto loaded = store.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Rows, rows);
  ASSERT_TRUE(store.Log().Ok());
  EXPECT_TRUE(store.Log()->empty());
  auto more = rows;
  more.push_back(DrawRow{3, 4, 5, 6, 7});
  ASSERT_TRUE(store.Save(500, more.back(), more).Ok());
  ASSERT_EQ(store.Log()->size(), 1u);
  ASSERT_TRUE(store.Close().Ok());
  Database db(file.string(), Database::Mode::ReadOnly);
  EXPECT_EQ(db.PragmaInteger("user_version"), StoreVersion);
}

// Every kind of change is logged with its numbers and undone in turn, newest first.
TEST_F(StoreRecoveryTest, UndoWalksBackThroughEveryKindOfChange) {
  const auto file = Path("draws.sqlite");
  std::vector<std::vector<DrawRow>> states;
  states.push_back(RandomDraws(300, 13));
  HistoryStore store(file);
  ASSERT_TRUE(store.ReplaceAll(states.back()).Ok());
  auto next = states.back();
  next.push_back(DrawRow{1, 2, 3, 4, 5});
  ASSERT_TRUE(store.Save(300, next.back(), next).Ok());
  states.push_back(next);
  next[17] = next[17] == DrawRow{9, 10, 11, 12, 13} ? DrawRow{9, 10, 11, 12, 14}
                                                    : DrawRow{9, 10, 11, 12, 13};
  ASSERT_TRUE(store.Save(17, next[17], next).Ok());
  states.push_back(next);
  const auto shorter = RandomDraws(250, 14);
  ASSERT_TRUE(store.Replace(shorter, ChangeKind::Replace).Ok());
  states.push_back(shorter);
  const auto longer = RandomDraws(320, 15);
  ASSERT_TRUE(store.Replace(longer, ChangeKind::Restore).Ok());
  states.push_back(longer);

  const char* kinds[] = {"restore", "replace", "correction", "new", "replace"};
  for (std::size_t step = 0; step + 1 < states.size(); ++step) {
    const auto undone = store.Undo();
    ASSERT_TRUE(undone.Ok()) << undone.Error();
    ASSERT_TRUE(undone->has_value()) << "step " << step;
    EXPECT_EQ((*undone)->Kind, kinds[step]);
    EXPECT_EQ(HistoryStore(file).Load()->Rows, states[states.size() - 2 - step]) << step;
  }
  // The first history came from the delivered one, by a replace: it is undone too.
  const auto first = store.Undo();
  ASSERT_TRUE(first.Ok() && first->has_value());
  EXPECT_EQ(HistoryStore(file).Load()->Rows, DeliveredHistory());
  const auto none = store.Undo();
  ASSERT_TRUE(none.Ok());
  EXPECT_FALSE(none->has_value());
  // Every change but the undos is marked undone; the log only grew.
  const auto log = store.Log();
  ASSERT_TRUE(log.Ok());
  for (const LogEntry& e : *log) EXPECT_EQ(e.Undone, e.Kind != "undo") << e.Kind;
}

}  // namespace

namespace {

// Backups are consistent copies, the newest 20 kept, listed oldest first.
TEST_F(StoreRecoveryTest, BackupsKeepTheNewestTwentyCopies) {
  const auto file = Path("draws.sqlite");
  HistoryStore store(file);
  std::vector<std::string> names;
  for (int i = 0; i < 22; ++i) {
    ASSERT_TRUE(store.ReplaceAll(RandomDraws(208 + i, 20)).Ok());
    const auto name = store.BackUp(Path("backups"), BackupsKept);
    ASSERT_TRUE(name.Ok()) << name.Error();
    names.push_back(*name);
  }
  const auto listed = ListBackups(Path("backups"));
  ASSERT_EQ(listed.size(), 20u);
  EXPECT_EQ(listed, std::vector<std::string>(names.begin() + 2, names.end()));
  const auto newest = ReadStore(Path("backups") / listed.back());
  ASSERT_TRUE(newest.Ok()) << newest.Error();
  EXPECT_EQ(newest->Rows, RandomDraws(229, 20));
  // A store that does not exist yet is backed up as the history it stands for.
  HistoryStore none(Path("none/draws.sqlite"));
  const auto delivered = none.BackUp(Path("none-backups"), BackupsKept);
  ASSERT_TRUE(delivered.Ok()) << delivered.Error();
  EXPECT_EQ(ReadStore(Path("none-backups") / *delivered)->Rows, DeliveredHistory());
}

}  // namespace

namespace {

// A read-only store in the rollback mode of older builds cannot be switched to WAL:
// it is still read, and only saving is refused, in plain words.
TEST_F(StoreRecoveryTest, AReadOnlyStoreOfAnOlderBuildIsReadAndNotSavedIn) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
  const auto file = Path("draws.sqlite");
  const auto rows = RandomDraws(400, 30);
  ASSERT_TRUE(CreateStoreFile(file, rows, {}, ChangeKind::Replace, "delete", nullptr).Ok());
  ::chmod(file.c_str(), 0400);
  ::chmod(dir_.c_str(), 0500);
  HistoryStore store(file);
  const auto loaded = store.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Rows, rows);
  auto more = rows;
  more.push_back(DrawRow{1, 2, 3, 4, 5});
  const Status saved = store.Save(400, more.back(), more);
  ASSERT_FALSE(saved.Ok());
  EXPECT_NE(saved.Error().find("read-only"), std::string::npos) << saved.Error();
}

}  // namespace

namespace {

// A writer killed with changes in the -wal file, then a file put at the store's place
// by hand: the next start reads that file exactly, and keeps the -wal in recovered/.
enum class PutInPlace { CopyBackup, MoveBackup, CopyForeignStore };

struct StaleWalCase {
  const char* Name;
  PutInPlace How;
  int ExpectedDraws;
};

class StaleWalTest : public TempDir, public ::testing::WithParamInterface<StaleWalCase> {};

TEST_P(StaleWalTest, NeverReplaysOntoAFilePutAtTheStoresPlace) {
  const auto file = Path("draws.sqlite");
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(RandomDraws(830, 40)).Ok());
  const auto backup = HistoryStore(file).BackUp(Path("backups"), BackupsKept);
  ASSERT_TRUE(backup.Ok()) << backup.Error();
  InAKilledChild([&] {
    HistoryStore store(file);
    if (!store.Load().Ok()) ::_exit(3);
    if (!store.Replace(RandomDraws(865, 40), ChangeKind::Import).Ok()) ::_exit(4);
    ::_exit(0);
  });
  ASSERT_GT(std::filesystem::file_size(Side(file, "-wal")), 0u);
  const auto foreign = Path("elsewhere/draws.sqlite");
  ASSERT_TRUE(HistoryStore(foreign).ReplaceAll(RandomDraws(5820, 41)).Ok());
  const auto copy = std::filesystem::copy_options::overwrite_existing;
  switch (GetParam().How) {
    case PutInPlace::CopyBackup:
      std::filesystem::copy_file(Path("backups") / *backup, file, copy);
      break;
    case PutInPlace::MoveBackup:
      std::filesystem::rename(Path("backups") / *backup, file);
      break;
    case PutInPlace::CopyForeignStore:
      std::filesystem::copy_file(foreign, file, copy);
      break;
  }
  const auto expected =
      GetParam().How == PutInPlace::CopyForeignStore ? RandomDraws(5820, 41) : RandomDraws(830, 40);

  // A reader sees the file alone and moves nothing.
  const auto read = ReadStore(file);
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(read->Rows, expected);
  EXPECT_TRUE(std::filesystem::exists(Side(file, "-wal")));

  HistoryStore store(file);
  const auto loaded = store.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Rows.size(), static_cast<std::size_t>(GetParam().ExpectedDraws));
  EXPECT_EQ(loaded->Rows, expected);
  ASSERT_FALSE(loaded->Notes.empty());
  EXPECT_NE(loaded->Notes[0].find("was written for another file"), std::string::npos)
      << loaded->Notes[0];
  EXPECT_NE(loaded->Notes[0].find("recovered"), std::string::npos) << loaded->Notes[0];
  ASSERT_TRUE(store.Close().Ok());

  // The store stays good, and the next start has nothing more to say.
  HistoryStore again(file);
  const auto reloaded = again.Load();
  ASSERT_TRUE(reloaded.Ok()) << reloaded.Error();
  EXPECT_EQ(reloaded->Rows, expected);
  EXPECT_TRUE(reloaded->Notes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StaleWalTest,
    ::testing::Values(StaleWalCase{"CopiedBackup", PutInPlace::CopyBackup, 830},
                      StaleWalCase{"MovedBackup", PutInPlace::MoveBackup, 830},
                      StaleWalCase{"CopiedForeignStore", PutInPlace::CopyForeignStore, 5820}),
    [](const auto& info) { return std::string(info.param.Name); });

// The store's own -wal, left by a kill, still belongs to it after the owner record.
TEST_F(StoreRecoveryTest, TheStoresOwnWalIsStillReadAfterAKill) {
  const auto file = Path("draws.sqlite");
  const auto rows = SaveTwoAndDie(file);
  ASSERT_TRUE(std::filesystem::exists(OwnerFileOf(file)));
  HistoryStore store(file);
  const auto loaded = store.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Rows, rows);
  EXPECT_TRUE(loaded->Notes.empty());
}

// A writer that makes a new file (an import's replace, a first save) records it as
// the owner of its side files at once, so the program's next start reads the store
// without writing and syncing that record first.
TEST_F(StoreRecoveryTest, ANewStoresWriterRecordsItsOwnerAndTheNextLoadKeepsTheRecord) {
  const auto file = Path("draws.sqlite");
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(RandomDraws(300, 3)).Ok());
  const auto record = OwnerFileOf(file);
  ASSERT_TRUE(std::filesystem::exists(record));
  struct stat before {};
  ASSERT_EQ(::stat(record.c_str(), &before), 0);
  struct stat store {};
  ASSERT_EQ(::stat(file.c_str(), &store), 0);
  const Result<std::string> text = ReadBoundedFile(record, 256);
  ASSERT_TRUE(text) << text.Error();
  EXPECT_TRUE(text->ends_with(" " + std::to_string(store.st_ino) + "\n")) << *text;

  HistoryStore again(file);
  ASSERT_TRUE(again.Load().Ok());
  struct stat after {};
  ASSERT_EQ(::stat(record.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // not removed and written anew
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

}  // namespace

namespace {

// What interrupted backups and store builds leave is removed by the next writer, under
// the lock; nothing else in the folders is touched, and a reader removes nothing.
TEST_F(StoreRecoveryTest, DebrisOfInterruptedBackupsIsRemovedByTheNextWriter) {
  const auto file = Path("draws.sqlite");
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(RandomDraws(300, 80)).Ok());
  std::filesystem::create_directories(Path("backups"));
  const std::vector<std::string> debris = {
      "backups/draws-20270102T101010Z.sqlite.part",
      "backups/draws-20270102T101010Z.sqlite.part-journal",
      "backups/draws-20270102T101011Z-2.sqlite.part-wal",
      "backups/draws-20270102T101011Z-2.sqlite.part-shm",
      "draws.sqlite.new",
      "draws.sqlite.new-journal",
  };
  const std::vector<std::string> kept = {"backups/notes.part", "backups/mine.sqlite-wal",
                                         "draws.sqlite.new.txt"};
  for (const auto& name : debris) WriteBytes(Path(name), "debris");
  for (const auto& name : kept) WriteBytes(Path(name), "the user's");
  ASSERT_TRUE(HistoryStore(file).LoadForReading().Ok());
  for (const auto& name : debris) EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
  HistoryStore store(file);
  ASSERT_TRUE(store.Load().Ok());
  for (const auto& name : debris) EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
}

// A writer killed at random moments while it makes backups: the next writer leaves
// only whole backups, each readable.
TEST_F(StoreRecoveryTest, KillsDuringABackupLeaveNoDebrisAfterTheNextWriter) {
  const auto file = Path("draws.sqlite");
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(RandomDraws(5000, 81)).Ok());
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      HistoryStore store(file);
      if (!store.Load().Ok()) ::_exit(3);
      for (;;) static_cast<void>(store.BackUp(Path("backups"), BackupsKept));
    }
    ::usleep(static_cast<useconds_t>(20000 + round * 7919 % 30000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
  }
  HistoryStore store(file);
  ASSERT_TRUE(store.Load().Ok());
  for (const auto& entry : std::filesystem::directory_iterator(Path("backups"))) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(IsBackupName(name)) << name << " was left";
    if (IsBackupName(name)) {
      EXPECT_TRUE(ReadStore(entry.path()).Ok()) << name;
    }
  }
}

}  // namespace
