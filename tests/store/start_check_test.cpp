// How much of the store's structure a start checks: only the header after a clean
// end, the draws' table after an unclean one, the whole file on demand.

#include <sys/wait.h>
#include <unistd.h>

#include "store/history_store.h"
#include "store/sqlite_db.h"
#include "store_fixture.h"

namespace {

using StartCheckTest = TempDir;

}  // namespace

TEST_F(StartCheckTest, OnlyAnUncleanEndChecksTheDrawsBeforeTheyAreRead) {
  const auto file = Path("draws.sqlite");
  const std::vector<DrawRow> rows = RandomDraws(400, 21);
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(rows).Ok());
  {
    HistoryStore store(file);
    const auto loaded = store.Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded->Checked, StoreCheck::Header);
    EXPECT_EQ(loaded->Rows, rows);
    EXPECT_TRUE(EndedUncleanly(file));  // while it is open
    ASSERT_TRUE(store.Close().Ok());
  }
  EXPECT_FALSE(EndedUncleanly(file));
  // A writer that dies without closing leaves its -wal file: the next start checks.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HistoryStore store(file);
    ::_exit(store.Load().Ok() && store.Save(400, DrawRow{1, 2, 3, 4, 5}, {}).Ok() ? 0 : 3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(EndedUncleanly(file));
  HistoryStore store(file);
  const auto loaded = store.Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(loaded->Checked, StoreCheck::Quick);
  EXPECT_EQ(loaded->Rows.size(), 401u);
  ASSERT_TRUE(store.Close().Ok());
  EXPECT_EQ(HistoryStore(file).Load()->Checked, StoreCheck::Header);
}

TEST_F(StartCheckTest, TheCheckOnDemandLooksAtTheWholeFile) {
  const auto file = Path("draws.sqlite");
  EXPECT_FALSE(CheckStore(file).Ok());  // no store yet
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(RandomDraws(300, 5)).Ok());
  const auto good = CheckStore(file);
  ASSERT_TRUE(good.Ok()) << good.Error();
  EXPECT_EQ(*good, 300);
  // The log's first page damaged, which no start reads: only the whole check finds it.
  std::int64_t root = 0, pageSize = 0;
  {
    Database db(file.string(), Database::Mode::ReadOnly);
    Statement page = db.Prepare("SELECT rootpage FROM sqlite_master WHERE name = 'changes'");
    ASSERT_TRUE(page.Step());
    root = page.Integer(0);
    pageSize = db.PragmaInteger("page_size");
  }
  ASSERT_GT(root, 1);
  std::string bytes = ReadBytes(file);
  bytes[static_cast<std::size_t>((root - 1) * pageSize)] = '\x01';  // no page type
  WriteBytes(file, bytes);
  const auto started = HistoryStore(file).Load();
  ASSERT_TRUE(started.Ok()) << started.Error();
  const auto damaged = CheckStore(file);
  ASSERT_FALSE(damaged.Ok());
  EXPECT_NE(damaged.Error().find("damaged"), std::string::npos) << damaged.Error();
  WriteBytes(Path("other.sqlite"), std::string(4096, 'x'));
  EXPECT_FALSE(CheckStore(Path("other.sqlite")).Ok());
}
