/*
 * Runs import, undo and backup listing against a real store file in a temporary folder. An import
 * goes in two steps: PreviewImport compares the incoming rows with the open store, and ApplyImport
 * takes that same preview together with a choice. Results are checked twice, by the summary that
 * comes back and by reading the file anew. The fixture's helpers and the tests' own stores share
 * the one path that File() gives.
 */
#include "store/data_operations.h"

#include <gtest/gtest.h>

#include "model/delivered_history.h"
#include "store/store_backups.h"
#include "store_fixture.h"

namespace {

class DataOperationsTest : public TempDir {
 protected:
  // A store of the user's own holding `rows`.
  void Store(const std::vector<DrawRow>& rows) {
    // This store is closed before the helper returns, so the test's own store starts from what is
    // on disk.
    HistoryStore store(File());
    ASSERT_TRUE(store.Load());
    ASSERT_TRUE(store.ReplaceAll(rows));
    ASSERT_TRUE(store.Close());
  }
  // A failed read is recorded as a test failure and gives no rows, so the caller's comparison
  // still runs.
  std::vector<DrawRow> Stored() {
    Result<StoredHistory> read = ReadStore(File());
    EXPECT_TRUE(read);
    return read ? read->Rows : std::vector<DrawRow>();
  }
  std::filesystem::path File() const { return Path("draws.sqlite"); }
};

TEST_F(DataOperationsTest, AddingNewDrawsKeepsTheStoredOnesAReplaceTakesTheFile) {
  const std::vector<DrawRow> stored = RandomDraws(300, 1);
  std::vector<DrawRow> file = stored;
  file[10] = DrawRow{1, 2, 3, 4, 5};  // a draw the file has otherwise
  file.push_back(DrawRow{6, 7, 8, 9, 10});
  file.push_back(DrawRow{11, 12, 13, 14, 15});
  for (ImportChoice choice : {ImportChoice::AddNew, ImportChoice::Replace}) {
    // Written again for each choice: Replace must start from the 300 stored draws, not from the
    // 302 that AddNew left.
    Store(stored);
    HistoryStore store(File());
    ASSERT_TRUE(OpenForOperation(store));
    Result<ImportPreview> preview = PreviewImport(store, file);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->Rewrites());
    // Index 10 differs, and 300 and 301 lie past the stored end: one changed, two added.
    EXPECT_EQ(preview->Diff.Changed, 1);
    EXPECT_EQ(preview->Diff.Added, 2);
    Result<ChangeDone> done = ApplyImport(store, *preview, choice);
    ASSERT_TRUE(done) << done.Error();
    EXPECT_FALSE(done->Backup.empty());
    std::vector<DrawRow> expected = choice == ImportChoice::Replace ? file : stored;
    // AddNew takes over just the last two rows and leaves draw 10 as stored, so both choices end
    // at 302 draws.
    if (choice == ImportChoice::AddNew) expected.insert(expected.end(), file.end() - 2, file.end());
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(done->Draws, expected.size());
    EXPECT_EQ(done->Diff.Changed, choice == ImportChoice::Replace ? 1 : 0);
    EXPECT_EQ(done->Diff.Added, 2);
  }
}

TEST_F(DataOperationsTest, AddingToAFileWithNothingNewWritesNothing) {
  const std::vector<DrawRow> stored = RandomDraws(300, 2);
  Store(stored);
  // The file holds the first 295 of the 300 stored draws. The five it lacks must not count as
  // removals when adding.
  std::vector<DrawRow> file(stored.begin(), stored.end() - 5);
  HistoryStore store(File());
  ASSERT_TRUE(OpenForOperation(store));
  Result<ImportPreview> preview = PreviewImport(store, file);
  ASSERT_TRUE(preview);
  Result<ChangeDone> done = ApplyImport(store, *preview, ImportChoice::AddNew);
  ASSERT_TRUE(done);
  EXPECT_TRUE(done->Diff.Empty());
  EXPECT_TRUE(done->Backup.empty());
  EXPECT_TRUE(ListBackupEntries(File()).empty());
  EXPECT_EQ(Stored(), stored);
}

TEST_F(DataOperationsTest, TheNextUndoNamesWhatAnUndoThenReverts) {
  HistoryStore store(File());
  ASSERT_TRUE(OpenForOperation(store));
  // Two layers: the Result tells whether the log could be read, the optional inside it whether
  // there is anything to undo.
  Result<std::optional<UndoTarget>> none = NextUndo(store);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);

  std::vector<DrawRow> rows = DeliveredHistory();
  for (int i = 0; i < 12; ++i)
    rows.push_back(DrawRow{1, 2, 3, 4, static_cast<std::uint8_t>(5 + i)});
  Result<ImportPreview> preview = PreviewImport(store, rows);
  ASSERT_TRUE(preview);
  ASSERT_TRUE(ApplyImport(store, *preview, ImportChoice::AddNew));
  ASSERT_TRUE(store.Save(static_cast<int>(rows.size()), DrawRow{2, 3, 4, 5, 6}, rows));

  // Undo goes from the newest change back: first the single saved draw, then the import, whose 12
  // draws go as one change.
  for (const auto& [kind, draws] : {std::pair{"new", 1}, std::pair{"import", 12}}) {
    Result<std::optional<UndoTarget>> next = NextUndo(store);
    ASSERT_TRUE(next && *next);
    EXPECT_EQ((*next)->Kind, kind);
    EXPECT_EQ((*next)->Draws, draws);
    Result<std::optional<UndoOutcome>> undone = UndoLastChange(store);
    ASSERT_TRUE(undone && *undone) << (undone ? "" : undone.Error());
    EXPECT_EQ((*undone)->Kind, kind);
    EXPECT_EQ((*undone)->Diff.Removed, draws);
  }
  EXPECT_EQ(Stored(), DeliveredHistory());
  // What is left is two undos, and an undo is never undone itself.
  Result<std::optional<UndoTarget>> left = NextUndo(store);
  ASSERT_TRUE(left);
  EXPECT_FALSE(*left);
  // Each undo backed up what it reverted; the first import had no file to back up.
  const std::vector<BackupEntry> backups = ListBackupEntries(File());
  ASSERT_EQ(backups.size(), 2U);
  ASSERT_TRUE(backups.back().Contents.Ok()) << backups.back().Contents.Error();
  // The first undo started from one draw more. The last backup is therefore that of the second
  // undo, taken when the imported draws were still there.
  EXPECT_EQ(backups.back().Contents->Draws, static_cast<int>(rows.size()));
}

TEST_F(DataOperationsTest, ARestoreReadsOnlyItsOwnBackups) {
  for (const std::string name :
       {"../draws.sqlite", "draws.sqlite", "draws-20260101T000000Z.sqlite"})
    EXPECT_FALSE(ReadBackup(File(), name)) << name;
}

}  // namespace
