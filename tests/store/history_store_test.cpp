/*
 * Runs HistoryStore against real files in a temporary folder and checks what Load reports and what
 * Save leaves on disk. Tests of normal use change the draws in memory first, then hand Save the
 * changed index, its row and the whole DrawHistory, and read the result back through a second
 * store object. Save and ReplaceAll return an empty string on success and a message otherwise.
 * DrawHistory, DrawCount and the ring values are shared by the whole process, so tests that use
 * them load a history first.
 */
#include "store/history_store.h"

#include <sys/stat.h>

#include "model/delivered_history.h"
#include "store/sqlite_db.h"
#include "store_fixture.h"

namespace {

using HistoryStoreTest = TempDir;

TEST_F(HistoryStoreTest, NoFileMeansTheDeliveredHistory) {
  HistoryStore store(Path("draws.sqlite"));
  EXPECT_EQ(store.Load().Status, LoadStatus::NoFile);
}

// Row 209 appends and a lower row such as 100 replaces. The delivered 820 draws plus two appends
// give the 822 expected at the end, and the replacement leaves the count alone.
TEST_F(HistoryStoreTest, NewAndChangedDrawsSurviveAReload) {
  LoadDeliveredHistory();
  HistoryStore store(Path("sub/draws.sqlite"));
  ASSERT_EQ(store.Load().Status, LoadStatus::NoFile);

  // The first save creates the file with the whole current history.
  ASSERT_EQ(StoreDraw(209, DrawRow{1, 2, 3, 4, 5}), StoreOutcome::Stored);
  // StoreDraw has already appended, so the new draw's index is DrawCount - 1, here 820.
  EXPECT_EQ(store.Save(DrawCount - 1, DrawRow{1, 2, 3, 4, 5}, DrawHistory), "");
  ASSERT_EQ(StoreDraw(100, DrawRow{6, 7, 8, 9, 10}), StoreOutcome::Stored);
  EXPECT_EQ(store.Save(RowToIndex(100), DrawRow{6, 7, 8, 9, 10}, DrawHistory), "");
  ASSERT_EQ(StoreDraw(209, DrawRow{11, 12, 13, 14, 15}), StoreOutcome::Stored);
  EXPECT_EQ(store.Save(DrawCount - 1, DrawRow{11, 12, 13, 14, 15}, DrawHistory), "");

  // A fresh store object makes the comparison depend on the file, not on anything the first object
  // holds.
  HistoryStore again(Path("sub/draws.sqlite"));
  const LoadResult loaded = again.Load();
  ASSERT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Problem;
  EXPECT_EQ(loaded.Rows, DrawHistory);
  EXPECT_EQ(loaded.Rows.size(), 822u);
}

// 832 is 4 times 208, so the last ring is completely full: the position ends at 208 after 3
// finished cycles, not at 0 after 4. Slot 1 then holds the oldest of the last 208 draws, index 832
// - 208 = 624.
TEST_F(HistoryStoreTest, AStoreOf832DrawsFillsTheRingExactly) {
  const auto rows = RandomDraws(832, 7);
  HistoryStore store(Path("draws.sqlite"));
  ASSERT_EQ(store.ReplaceAll(rows), "");
  const LoadResult loaded = HistoryStore(Path("draws.sqlite")).Load();
  ASSERT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Problem;
  LoadHistory(loaded.Rows);
  BuildRecentWindow();
  EXPECT_EQ(RingPosition, 208);
  EXPECT_EQ(RingCycles, 3);
  EXPECT_EQ(DrawCount, 832);
  EXPECT_EQ(RecentWindow[1], rows[624]);
}

// Files that must be reported and left exactly as they were.
struct DamagedCase {
  // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* Name;
  std::function<void(const std::filesystem::path&)> Make;
  // Text that must occur somewhere in LoadResult::Problem; the full wording may change around it.
  const char* ProblemPart;
};

// Writes a valid store first and then damages it with extraSql, so that each case differs from a
// good file in one known way. A failed ASSERT here leaves only this helper, not the calling test.
void MakeOurs(const std::filesystem::path& p, const std::string& extraSql, int draws = 300) {
  HistoryStore store(p);
  ASSERT_EQ(store.ReplaceAll(RandomDraws(draws, 3)), "");
  if (!extraSql.empty()) {
    Database db(p.string(), Database::Mode::ReadWrite);
    db.Exec(extraSql);
  }
}

class DamagedStoreTest : public TempDir, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsReportedAndLeftUntouched) {
  const auto file = Path("draws.sqlite");
  GetParam().Make(file);
  // Taken before the store touches the file, so the last comparison covers both the load and the
  // refused save.
  const std::string before = ReadBytes(file);
  HistoryStore store(file);
  const LoadResult loaded = store.Load();
  EXPECT_EQ(loaded.Status, LoadStatus::Damaged);
  EXPECT_NE(loaded.Problem.find(GetParam().ProblemPart), std::string::npos) << loaded.Problem;
  // A save over it is refused and says why.
  const auto rows = RandomDraws(300, 1);
  // The index and rows are valid in themselves, which leaves the state of the file as the reason
  // for the refusal.
  const std::string refusal = store.Save(0, rows[0], rows);
  EXPECT_NE(refusal.find("nothing is saved"), std::string::npos) << refusal;
  EXPECT_EQ(ReadBytes(file), before);
}

// GapInIndices takes out one draw from the middle, while TooFew keeps 0 to 99 without a gap, so
// there only the count of 100 can be at fault.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamagedCase{"NotSqlite", [](const auto& p) { WriteBytes(p, std::string(4096, 'x')); },
                    "not an SQLite database"},
        DamagedCase{"Empty", [](const auto& p) { WriteBytes(p, ""); }, "not a draw store"},
        DamagedCase{"ForeignSqlite",
                    [](const auto& p) {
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
        DamagedCase{"Truncated",
                    [](const auto& p) {
                      MakeOurs(p, "", 2000);
                      // The first half still carries the SQLite header, so this case gets past the
                      // check that NotSqlite fails.
                      const std::string bytes = ReadBytes(p);
                      WriteBytes(p, bytes.substr(0, bytes.size() / 2));
                    },
                    "damaged"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HistoryStoreTest, ReadOnlyFolderReportsAndKeepsTheDrawInMemory) {
  // Root ignores the mode bits, so the save would succeed and the test would prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  LoadDeliveredHistory();
  const auto folder = Path("locked");
  std::filesystem::create_directories(folder);
  ::chmod(folder.c_str(), 0500);
  HistoryStore store(folder / "draws.sqlite");
  ASSERT_EQ(StoreDraw(209, DrawRow{1, 2, 3, 4, 5}), StoreOutcome::Stored);
  const std::string problem = store.Save(DrawCount - 1, DrawRow{1, 2, 3, 4, 5}, DrawHistory);
  EXPECT_FALSE(problem.empty());
  // The draw entered memory before the save, and a failed save must not take it back.
  EXPECT_EQ(DrawHistory.back(), (DrawRow{1, 2, 3, 4, 5}));
}

TEST_F(HistoryStoreTest, ReadOnlyFileReportsInPlainWords) {
  const auto file = Path("draws.sqlite");
  MakeOurs(file, "");
  HistoryStore store(file);
  // Loading happens while the file is still writable; the mode changes between load and save, so
  // Save itself has to notice.
  const LoadResult loaded = store.Load();
  ASSERT_EQ(loaded.Status, LoadStatus::Loaded);
  ::chmod(file.c_str(), 0400);
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
  auto rows = loaded.Rows;
  rows.push_back(DrawRow{1, 2, 3, 4, 5});
  const std::string problem = store.Save(static_cast<int>(rows.size()) - 1, rows.back(), rows);
  EXPECT_NE(problem.find("read-only"), std::string::npos) << problem;
}

TEST_F(HistoryStoreTest, ASaveThatSkipsAheadIsRefused) {
  const auto file = Path("draws.sqlite");
  MakeOurs(file, "");
  HistoryStore store(file);
  auto rows = store.Load().Rows;
  // With 300 rows the next free index is 300; saving at 303 would leave a gap that a later load
  // reports as damage.
  EXPECT_FALSE(store.Save(static_cast<int>(rows.size()) + 3, DrawRow{1, 2, 3, 4, 5}, rows).empty());
  EXPECT_EQ(HistoryStore(file).Load().Rows.size(), rows.size());
}

}  // namespace

namespace {

// Works for every user, root included: the store's folder cannot be made because a
// plain file holds its name.
TEST_F(HistoryStoreTest, UnwritablePlaceReportsAndKeepsTheDrawInMemory) {
  LoadDeliveredHistory();
  WriteBytes(Path("blocker"), "not a folder");
  HistoryStore store(Path("blocker") / "draws.sqlite");
  // A path that runs through a plain file counts as having no store, so the trouble shows only at
  // the first save.
  ASSERT_EQ(store.Load().Status, LoadStatus::NoFile);
  ASSERT_EQ(StoreDraw(209, DrawRow{1, 2, 3, 4, 5}), StoreOutcome::Stored);
  const std::string problem = store.Save(DrawCount - 1, DrawRow{1, 2, 3, 4, 5}, DrawHistory);
  EXPECT_NE(problem.find("cannot be opened or created"), std::string::npos) << problem;
  EXPECT_EQ(DrawHistory.back(), (DrawRow{1, 2, 3, 4, 5}));
  EXPECT_EQ(DrawCount, 821);
}

}  // namespace
