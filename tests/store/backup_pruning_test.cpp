// Backups as a safety net nothing wears out: no copy for a change of nothing, one copy
// per distinct history, the one the stored history came from always kept; and an undo
// that takes back exactly what the newest change wrote, or nothing.

#include <gtest/gtest.h>

#include "store/data_operations.h"
#include "store/sqlite_db.h"
#include "store/store_backups.h"
#include "store_fixture.h"

namespace {

class BackupPruningTest : public TempDir {
 protected:
  std::filesystem::path File() const { return Path("draws.sqlite"); }
  std::filesystem::path Folder() const { return BackupFolderOf(File()); }
  std::vector<DrawRow> Stored() {
    Result<StoredHistory> read = ReadStore(File());
    EXPECT_TRUE(read) << read.Error();
    return read ? read->Rows : std::vector<DrawRow>();
  }
  // Replaces the history as pentivo-data import --replace does: with a backup.
  void Import(const std::vector<DrawRow>& rows) {
    HistoryStore store(File());
    ASSERT_TRUE(OpenForOperation(store));
    Result<ImportPreview> preview = PreviewImport(store, rows);
    ASSERT_TRUE(preview) << preview.Error();
    ASSERT_TRUE(ApplyImport(store, *preview, ImportChoice::Replace));
  }
  Result<std::optional<UndoOutcome>> UndoOnce() {
    HistoryStore store(File());
    EXPECT_TRUE(OpenForOperation(store));
    return UndoLastChange(store);
  }
};

TEST_F(BackupPruningTest, UndoWithNothingToUndoKeepsEveryBackup) {
  for (int i = 0; i < 21; ++i) Import(RandomDraws(830 + i, 50));
  // Every change undone, then 25 more tries.
  for (;;) {
    Result<std::optional<UndoOutcome>> undone = UndoOnce();
    ASSERT_TRUE(undone) << undone.Error();
    if (!*undone) break;
  }
  const std::vector<std::string> before = ListBackups(Folder());
  ASSERT_GE(before.size(), 20u);
  const auto stored = Stored();
  for (int i = 0; i < 25; ++i) {
    Result<std::optional<UndoOutcome>> undone = UndoOnce();
    ASSERT_TRUE(undone) << undone.Error();
    EXPECT_FALSE(*undone);
  }
  EXPECT_EQ(ListBackups(Folder()), before);
  EXPECT_EQ(Stored(), stored);
}

TEST_F(BackupPruningTest, PruningKeepsDistinctHistoriesAndTheOneRestored) {
  const auto first = RandomDraws(830, 51);
  const auto second = RandomDraws(840, 52);
  Import(first);
  // The same two histories back and forth, 25 backups: once pruning starts, each
  // history is kept once, not twenty times.
  for (int i = 0; i < 12; ++i) {
    Import(second);
    Import(first);
  }
  std::vector<std::string> names = ListBackups(Folder());
  EXPECT_LT(names.size(), 10u);

  // Restore the oldest, then 25 new histories: it stays.
  for (int i = 0; i < 25; ++i) Import(RandomDraws(850 + i, 53));
  names = ListBackups(Folder());
  ASSERT_EQ(names.size(), 20u);
  const std::string oldest = names.front();
  Result<std::vector<DrawRow>> copy = ReadBackup(File(), oldest);
  ASSERT_TRUE(copy) << copy.Error();
  {
    HistoryStore store(File());
    ASSERT_TRUE(OpenForOperation(store));
    ASSERT_TRUE(RestoreHistory(store, *copy, oldest));
  }
  for (int i = 0; i < 25; ++i) Import(RandomDraws(900 + i, 54));
  names = ListBackups(Folder());
  EXPECT_EQ(names.size(), 21u);
  EXPECT_EQ(names.front(), oldest);
}

TEST_F(BackupPruningTest, ASaveOverDrawsChangedElsewhereIsRefused) {
  Import(RandomDraws(830, 55));
  // The program read 830 draws; an import then added 30 behind its back.
  HistoryStore program(File());
  ASSERT_TRUE(program.Load());
  auto imported = RandomDraws(830, 55);
  const auto more = RandomDraws(860, 56);
  imported.insert(imported.end(), more.begin() + 830, more.end());
  {
    HistoryStore store(File());
    ASSERT_TRUE(OpenForOperation(store));
    Result<ImportPreview> preview = PreviewImport(store, imported);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(ApplyImport(store, *preview, ImportChoice::AddNew));
  }
  auto shown = RandomDraws(830, 55);
  shown.push_back(DrawRow{1, 2, 3, 4, 5});
  const Status saved = program.Save(830, shown.back(), shown);
  ASSERT_FALSE(saved.Ok());
  EXPECT_NE(saved.Error().find("changed by another program"), std::string::npos) << saved.Error();
  EXPECT_FALSE(program.Save(830, shown.back(), shown).Ok());  // and stays refused
  EXPECT_EQ(Stored(), imported);
  // The undo takes back exactly the 30 imported draws.
  Result<std::optional<UndoOutcome>> undone = UndoOnce();
  ASSERT_TRUE(undone) << undone.Error();
  ASSERT_TRUE(*undone);
  EXPECT_EQ((*undone)->Diff.Removed, 30);
  EXPECT_EQ(Stored(), RandomDraws(830, 55));
}

TEST_F(BackupPruningTest, UndoRefusesDrawsTheChangeDidNotWrite) {
  Import(RandomDraws(860, 57));
  const auto stored = Stored();
  {
    // A log row claiming draw 830 was added, as a save over a stale history wrote it:
    // undoing it would remove draw 859, which it never touched.
    Database db(File().string(), Database::Mode::ReadWrite);
    Statement add = db.Prepare(
        "INSERT INTO changes (change, time, kind, idx, old, new) "
        "SELECT max(change) + 1, '2027-01-01T00:00:00Z', 'new', 830, NULL, ?1 FROM changes");
    add.Bind(1, std::string_view(NumbersText(stored[830])));
    add.Step();
  }
  const auto backups = ListBackups(Folder());
  Result<std::optional<UndoOutcome>> undone = UndoOnce();
  ASSERT_FALSE(undone);
  EXPECT_NE(undone.Error().find("does not match its change log at draw 830"), std::string::npos)
      << undone.Error();
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(ListBackups(Folder()), backups);
}

}  // namespace

namespace {

// Past 10,000 rows the log folds its older changes into one line per day; the newest
// changes are still undone one by one, and backups stay small.
TEST_F(BackupPruningTest, TheLogIsCompactedPastTenThousandRows) {
  auto rows = RandomDraws(1020, 90);
  Import(rows);
  for (int i = 0; i < 60; ++i) {
    const auto other = RandomDraws(1020, 91 + static_cast<unsigned>(i));
    for (std::size_t k = 0; k < 200; ++k)
      rows[(k * 5 + static_cast<std::size_t>(i)) % 1020] = other[k];
    HistoryStore store(File());
    ASSERT_TRUE(store.Load());
    ASSERT_TRUE(store.Replace(rows, ChangeKind::Replace));
  }
  HistoryStore store(File());
  ASSERT_TRUE(store.Load());
  const auto log = store.Log();
  ASSERT_TRUE(log) << log.Error();
  EXPECT_LE(log->size(), static_cast<std::size_t>(LogRowsKept));
  EXPECT_GE(log->size(), static_cast<std::size_t>(LogRowsAfterCompaction));
  const auto days = store.CompactedLog();
  ASSERT_TRUE(days) << days.Error();
  ASSERT_EQ(days->size(), 1u);
  std::int64_t folded = 0;
  for (const CompactedDay& day : *days) folded += day.Rows;
  EXPECT_GT(folded, 0);
  // The newest change is undone exactly.
  const auto before = Stored();
  Result<std::optional<UndoOutcome>> undone = UndoOnce();
  ASSERT_TRUE(undone) << undone.Error();
  ASSERT_TRUE(*undone);
  EXPECT_NE(Stored(), before);
  EXPECT_LT(std::filesystem::file_size(File()), 2u << 20);
}

}  // namespace
