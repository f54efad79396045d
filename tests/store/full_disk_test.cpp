#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/history_store.h"
#include "store_fixture.h"

namespace {

using FullDiskTest = TempDir;

// A file-size limit stands in for a full disk: writes past it fail. Saving goes on
// failing with a message, never with a damaged file, and every draw whose save
// returned without a message is in the file afterwards.
TEST_F(FullDiskTest, SavesFailInPlainWordsAndTheFileStaysGood) {
  const auto file = Path("draws.sqlite");
  const auto base = RandomDraws(400, 21);
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(base).Ok());
  const auto size = std::filesystem::file_size(file);

  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{size + 8192, size + 8192};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    HistoryStore store(file);
    std::vector<DrawRow> rows = store.Load()->Rows;
    const auto more = RandomDraws(3000, 22);
    int failures = 0;
    for (std::size_t k = 0; k < more.size(); ++k) {
      const DrawRow& row = more[k];
      rows.push_back(row);
      const Status saved = store.Save(static_cast<int>(rows.size()) - 1, row, rows);
      const std::string& problem = saved.Error();
      if (saved) {
        // A save may succeed again after a failed one (SQLite starts its -wal file
        // over), so the parent is told which of the rows went where.
        const int saved[2] = {static_cast<int>(rows.size()) - 1, static_cast<int>(k)};
        if (::write(fds[1], saved, sizeof saved) != sizeof saved) ::_exit(4);
      } else {
        rows.pop_back();
        if (problem.find("disk") == std::string::npos && problem.find("full") == std::string::npos)
          ::_exit(5);  // not in plain words
        if (++failures == 3) ::_exit(0);
      }
    }
    ::_exit(6);  // the limit was never reached
  }
  ::close(fds[1]);
  std::vector<DrawRow> expected = base;
  const auto more = RandomDraws(3000, 22);
  int saved[2] = {0, 0};
  while (::read(fds[0], saved, sizeof saved) == sizeof saved) {
    ASSERT_EQ(saved[0], static_cast<int>(expected.size()));
    expected.push_back(more[static_cast<std::size_t>(saved[1])]);
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "3: no limit, 5: message not plain, 6: never full";

  HistoryStore reader(file);
  const auto after = reader.Load();
  ASSERT_TRUE(after.Ok()) << after.Error();
  EXPECT_EQ(after->Rows, expected);
}

}  // namespace
