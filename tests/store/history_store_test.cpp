/*
 * Checks HistoryStore on real files: loading, saving, replacing, its log, and its refusal of files
 * it cannot read or write. Where saved data is checked, a second store reads it back, so the
 * result rests on the file and not on the first store's memory. DrawHistory plays the in-memory
 * side: a draw is stored there first, then its index and the whole history go to Save. Damaged
 * files come from a table of cases that one parameterised test runs through the same steps.
 */
#include "store/history_store.h"

#include <sys/stat.h>

#include <algorithm>

#include "model/delivered_history.h"
#include "store/sqlite_db.h"
#include "store_fixture.h"

namespace {

using HistoryStoreTest = TempDir;

TEST_F(HistoryStoreTest, NoFileMeansTheDeliveredHistory) {
  HistoryStore store(Path("draws.sqlite"));
  const auto loaded = store.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  // A missing file is a normal start, not an error: Load succeeds, and Exists alone tells the
  // delivered rows from stored ones.
  EXPECT_FALSE(loaded->Exists);
  EXPECT_EQ(loaded->Rows, DeliveredHistory());
}

TEST_F(HistoryStoreTest, NewAndChangedDrawsSurviveAReload) {
  DrawHistory draws;
  LoadDeliveredHistory(draws);
  // The folder "sub" does not exist yet, so the first save has to make it as well as the file.
  HistoryStore store(Path("sub/draws.sqlite"));
  ASSERT_FALSE(store.Load()->Exists);

  // The first save creates the file with the whole current history.
  ASSERT_EQ(draws.Store(209, DrawRow{1, 2, 3, 4, 5}), StoreOutcome::Stored);
  // The draw is already in All() at this point, so its index is Count() - 1: 820 after the 820
  // delivered draws.
  EXPECT_TRUE(store.Save(draws.Count() - 1, DrawRow{1, 2, 3, 4, 5}, draws.All()).Ok());
  // Copied before Store overwrites the row, since the log check below needs the old numbers.
  const DrawRow replaced = draws.All()[static_cast<std::size_t>(draws.RowToIndex(100))];
  ASSERT_EQ(draws.Store(100, DrawRow{6, 7, 8, 9, 10}), StoreOutcome::Stored);
  EXPECT_TRUE(store.Save(draws.RowToIndex(100), DrawRow{6, 7, 8, 9, 10}, draws.All()).Ok());
  ASSERT_EQ(draws.Store(209, DrawRow{11, 12, 13, 14, 15}), StoreOutcome::Stored);
  EXPECT_TRUE(store.Save(draws.Count() - 1, DrawRow{11, 12, 13, 14, 15}, draws.All()).Ok());

  HistoryStore again(Path("sub/draws.sqlite"));
  const auto loaded = again.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Rows, std::vector<DrawRow>(draws.All().begin(), draws.All().end()));
  // 820 delivered draws and two new ones; the correction replaces a row and adds none.
  EXPECT_EQ(loaded->Rows.size(), 822u);

  // Each save left one row in the log, with the numbers it replaced.
  const auto log = again.Log();
  ASSERT_TRUE(log.Ok()) << log.Error();
  ASSERT_EQ(log->size(), 3u);
  EXPECT_EQ((*log)[0].Kind, "new");
  EXPECT_EQ((*log)[0].Index, 820);
  EXPECT_FALSE((*log)[0].Old);
  EXPECT_EQ((*log)[1].Kind, "correction");
  EXPECT_EQ((*log)[1].Old, replaced);
  EXPECT_EQ((*log)[1].New, (DrawRow{6, 7, 8, 9, 10}));
  EXPECT_EQ((*log)[2].Index, 821);
}

TEST_F(HistoryStoreTest, AStoreOf832DrawsLoadsWithItsLatestRows) {
  DrawHistory draws;
  const auto rows = RandomDraws(832, 7);
  HistoryStore store(Path("draws.sqlite"));
  ASSERT_TRUE(store.ReplaceAll(rows).Ok());
  const auto loaded = HistoryStore(Path("draws.sqlite")).Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  draws.Load(loaded->Rows);
  EXPECT_EQ(draws.Count(), 832);
  // Rows count from 1 over the newest 208 draws: of 832, row 1 is index 832 - 208 = 624. Row 209,
  // which other tests store to, is the place just after the newest draw.
  EXPECT_EQ(draws.Row(1), rows[624]);
}

// Files that must be reported and left exactly as they were.
struct DamagedCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* Name;
  std::function<void(const std::filesystem::path&)> Make;
  // A piece of the expected message that tells this kind of damage from the others.
  const char* ProblemPart;
};

// Writes a valid store first, then runs extraSql over a plain connection, past the checks
// HistoryStore makes on its own writes. An empty extraSql leaves the store valid.
void MakeOurs(const std::filesystem::path& p, const std::string& extraSql, int draws = 300) {
  HistoryStore store(p);
  ASSERT_TRUE(store.ReplaceAll(RandomDraws(draws, 3)).Ok());
  if (!extraSql.empty()) {
    Database db(p.string(), Database::Mode::ReadWrite);
    db.Exec(extraSql);
  }
}

class DamagedStoreTest : public TempDir, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsReportedAndLeftUntouched) {
  const auto file = Path("draws.sqlite");
  GetParam().Make(file);
  // Read before any store opens the file, so the comparison at the end covers Load as well as the
  // refused writes.
  const std::string before = ReadBytes(file);
  HistoryStore store(file);
  const auto loaded = store.Load();
  ASSERT_FALSE(loaded.Ok());
  EXPECT_NE(loaded.Error().find(GetParam().ProblemPart), std::string::npos) << loaded.Error();
  // Damage must not be reported as a permission problem, which would send the user after the wrong
  // cause.
  EXPECT_EQ(loaded.Error().find("read-only"), std::string::npos) << loaded.Error();
  // A save over it is refused and says why.
  const auto rows = RandomDraws(300, 1);
  // The index and rows are valid in themselves, so the refusal can only come from the state of the
  // file.
  const Status refusal = store.Save(0, rows[0], rows);
  ASSERT_FALSE(refusal.Ok());
  EXPECT_NE(refusal.Error().find("nothing is saved"), std::string::npos) << refusal.Error();
  // Even a replace, which needs nothing from the old contents, must not overwrite a file that
  // could not be read.
  EXPECT_FALSE(store.ReplaceAll(rows).Ok());
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_FALSE(ReadStore(file).Ok());
}

// SQLite takes a file of zero bytes for an empty database, so the Empty case gets as far as "not a
// draw store", while the run of x's fails as no database at all.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamagedCase{"NotSqlite", [](const auto& p) { WriteBytes(p, std::string(4096, 'x')); },
                    "not an SQLite database"},
        DamagedCase{"Empty", [](const auto& p) { WriteBytes(p, ""); }, "not a draw store"},
        DamagedCase{"ForeignSqlite",
                    [](const auto& p) {
                      // A sound database with someone else's table: it opens without trouble and
                      // must still be refused.
                      Database db(p.string(), Database::Mode::Create);
                      db.Exec("CREATE TABLE notes (text TEXT)");
                    },
                    "not a draw store"},
        DamagedCase{"OtherVersion", [](const auto& p) { MakeOurs(p, "PRAGMA user_version = 9"); },
                    "version 9"},
        DamagedCase{"GapInIndices",
                    [](const auto& p) { MakeOurs(p, "DELETE FROM draws WHERE idx = 5"); },
                    "draw 5 is missing"},
        DamagedCase{"TooFew",
                    [](const auto& p) { MakeOurs(p, "DELETE FROM draws WHERE idx >= 100"); },
                    "only 100 draws"},
        DamagedCase{
            "BadRow",
            [](const auto& p) {
              // A file of ours whose table lost its checks (written by some other tool).
              MakeOurs(p,
                       "ALTER TABLE draws RENAME TO old; CREATE TABLE draws (idx INTEGER PRIMARY "
                       "KEY, n1, n2, n3, n4, n5); INSERT INTO draws SELECT * FROM old; DROP TABLE "
                       "old; UPDATE draws SET n2 = n1 WHERE idx = 17");
            },
            "draw 17 does not hold five different numbers"},
        // Only whole numbers count: a table without type checks may hold text or
        // fractions that SQLite would quietly turn into numbers.
        DamagedCase{"FractionInALooseTable",
                    [](const auto& p) {
                      // Columns without a declared type keep 7.9 as a fraction. Read as an integer
                      // it would become 7, a believable number, and the damage would go unseen.
                      MakeOurs(p,
                               "ALTER TABLE draws RENAME TO old; CREATE TABLE draws (idx INTEGER "
                               "PRIMARY KEY, n1, n2, n3, n4, n5); INSERT INTO draws SELECT * FROM "
                               "old; DROP TABLE old; UPDATE draws SET n3 = 7.9 WHERE idx = 12");
                    },
                    "draw 12 holds \"7.9\", not a whole number"},
        DamagedCase{"TextInALooseTable",
                    [](const auto& p) {
                      // SQLite's conversion skips the leading space and stops at the first letter,
                      // so this text would pass as 8.
                      MakeOurs(p,
                               "ALTER TABLE draws RENAME TO old; CREATE TABLE draws (idx INTEGER "
                               "PRIMARY KEY, n1, n2, n3, n4, n5); INSERT INTO draws SELECT * FROM "
                               "old; DROP TABLE old; UPDATE draws SET n1 = ' 8abc' WHERE idx = 3");
                    },
                    "draw 3 holds \" 8abc\", not a whole number"},
        DamagedCase{"Truncated",
                    [](const auto& p) {
                      // The first half keeps the SQLite header, so the file still looks like a
                      // database and fails for its lost pages. More draws than usual give it more
                      // pages to lose.
                      MakeOurs(p, "", 2000);
                      const std::string bytes = ReadBytes(p);
                      WriteBytes(p, bytes.substr(0, bytes.size() / 2));
                    },
                    "damaged"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HistoryStoreTest, ReadOnlyFolderReportsAndKeepsTheDrawInMemory) {
  DrawHistory draws;
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  LoadDeliveredHistory(draws);
  const auto folder = Path("locked");
  std::filesystem::create_directories(folder);
  ::chmod(folder.c_str(), 0500);
  // Mode 0500 lets the owner enter and list the folder but create nothing in it, so the save fails
  // at making the file.
  HistoryStore store(folder / "draws.sqlite");
  ASSERT_EQ(draws.Store(209, DrawRow{1, 2, 3, 4, 5}), StoreOutcome::Stored);
  EXPECT_FALSE(store.Save(draws.Count() - 1, DrawRow{1, 2, 3, 4, 5}, draws.All()).Ok());
  EXPECT_EQ(draws.All().back(), (DrawRow{1, 2, 3, 4, 5}));
}

TEST_F(HistoryStoreTest, ReadOnlyFileReportsInPlainWords) {
  const auto file = Path("draws.sqlite");
  MakeOurs(file, "");
  ::chmod(file.c_str(), 0400);
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
  HistoryStore store(file);
  // Loading needs read access only and must succeed; the missing write permission shows first at
  // the save.
  const auto loaded = store.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  auto rows = loaded->Rows;
  rows.push_back(DrawRow{1, 2, 3, 4, 5});
  const Status problem = store.Save(static_cast<int>(rows.size()) - 1, rows.back(), rows);
  ASSERT_FALSE(problem.Ok());
  EXPECT_NE(problem.Error().find("read-only"), std::string::npos) << problem.Error();
}

TEST_F(HistoryStoreTest, ASaveThatSkipsAheadIsRefused) {
  const auto file = Path("draws.sqlite");
  MakeOurs(file, "");
  HistoryStore store(file);
  auto rows = store.Load()->Rows;
  // With 300 draws the next free index is 300. Taking 303 would leave 300 to 302 empty, a gap that
  // Load reports as damage.
  EXPECT_FALSE(store.Save(static_cast<int>(rows.size()) + 3, DrawRow{1, 2, 3, 4, 5}, rows).Ok());
  EXPECT_EQ(HistoryStore(file).Load()->Rows.size(), rows.size());
}

}  // namespace

namespace {

// Works for every user, root included: the store's folder cannot be made because a
// plain file holds its name.
TEST_F(HistoryStoreTest, UnwritablePlaceReportsAndKeepsTheDrawInMemory) {
  DrawHistory draws;
  LoadDeliveredHistory(draws);
  WriteBytes(Path("blocker"), "not a folder");
  HistoryStore store(Path("blocker") / "draws.sqlite");
  // A path below a plain file counts as no store yet, so the trouble shows first at the save.
  ASSERT_FALSE(store.Load()->Exists);
  ASSERT_EQ(draws.Store(209, DrawRow{1, 2, 3, 4, 5}), StoreOutcome::Stored);
  const Status problem = store.Save(draws.Count() - 1, DrawRow{1, 2, 3, 4, 5}, draws.All());
  ASSERT_FALSE(problem.Ok());
  EXPECT_NE(problem.Error().find("cannot be opened or created"), std::string::npos)
      << problem.Error();
  EXPECT_EQ(draws.All().back(), (DrawRow{1, 2, 3, 4, 5}));
  // The failed save takes nothing back: 820 delivered draws and the new one.
  EXPECT_EQ(draws.Count(), 821);
}

}  // namespace

namespace {

// The same five numbers in another order are the same draw: a replace of a file that
// lists them otherwise changes and logs nothing.
TEST(HistoryDiffTest, DrawsCompareAsSets) {
  const auto rows = RandomDraws(300, 70);
  auto reordered = rows;
  // Each row keeps its five numbers and only their order turns round, so none of these may count
  // as changed.
  for (DrawRow& row : reordered) std::reverse(row.begin(), row.end());
  reordered[7] = DrawRow{1, 2, 3, 4, 5};
  const HistoryDiff diff = DiffHistories(rows, reordered);
  EXPECT_EQ(diff.Changed, 1);
  ASSERT_EQ(diff.Changes.size(), 1u);
  // Only the row with really different numbers is listed, not the 299 that were merely reordered.
  EXPECT_EQ(diff.Changes[0].Index, 7);
}

}  // namespace
