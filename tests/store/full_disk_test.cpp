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
  ASSERT_EQ(HistoryStore(file).ReplaceAll(base), "");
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
    std::vector<DrawRow> rows = store.Load().Rows;
    const auto more = RandomDraws(3000, 22);
    int failures = 0;
    for (const DrawRow& row : more) {
      rows.push_back(row);
      const std::string problem = store.Save(static_cast<int>(rows.size()) - 1, row, rows);
      if (problem.empty()) {
        const int index = static_cast<int>(rows.size()) - 1;
        if (::write(fds[1], &index, sizeof index) != sizeof index) ::_exit(4);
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
  int last = static_cast<int>(base.size()) - 1;
  int index = 0;
  while (::read(fds[0], &index, sizeof index) == sizeof index) last = index;
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "3: no limit, 5: message not plain, 6: never full";

  const LoadResult after = ReadStore(file);
  ASSERT_EQ(after.Status, LoadStatus::Loaded) << after.Problem;
  ASSERT_EQ(static_cast<int>(after.Rows.size()), last + 1);
  const auto more = RandomDraws(3000, 22);
  for (int i = 0; i <= last; ++i)
    EXPECT_EQ(
        after.Rows[static_cast<std::size_t>(i)],
        i < 400 ? base[static_cast<std::size_t>(i)] : more[static_cast<std::size_t>(i - 400)]);
}

}  // namespace
