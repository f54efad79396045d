/*
 * Kills a writing child process at random moments and checks what is left in the file. The child
 * saves rows and reports each finished save through a pipe; the parent kills it, reads the
 * reports, then loads the file and compares. Each of the twelve rounds continues from the file the
 * last one left.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/history_store.h"
#include "store_fixture.h"

namespace {

using CrashTest = TempDir;

// Depends on the index alone, so child and parent get the same row without passing it between
// them.
DrawRow RowFor(int index) {
  return RandomDraws(1, static_cast<unsigned>(index) * 7919u + 1u)[0];
}

// A writer killed at random moments never leaves a file that fails its checks, and
// every draw whose commit returned is in it.
TEST_F(CrashTest, KilledWriterLosesNoCommittedDraw) {
  const auto file = Path("draws.sqlite");
  std::vector<DrawRow> base;
  for (int i = 0; i < 220; ++i) base.push_back(RowFor(i));
  ASSERT_EQ(HistoryStore(file).ReplaceAll(base), "");

  const unsigned seed = static_cast<unsigned>(::getpid());
  std::mt19937 engine(seed);
  int committed = static_cast<int>(base.size());
  for (int round = 0; round < 12; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      HistoryStore store(file);
      LoadResult loaded = store.Load();
      if (loaded.Status != LoadStatus::Loaded) ::_exit(3);
      std::vector<DrawRow> rows = loaded.Rows;
      for (int i = static_cast<int>(rows.size()); i < HistoryCapacity; ++i) {
        rows.push_back(RowFor(i));
        // Every third save changes an old draw back to its own value, so updates are
        // interrupted too.
        if (i % 3 == 0 &&
            !store.Save(i - 100, rows[static_cast<std::size_t>(i - 100)], rows).empty())
          ::_exit(4);
        if (!store.Save(i, rows.back(), rows).empty()) ::_exit(5);
        // Sent after Save has returned, so the parent counts no row whose commit was cut short.
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(6);
      }
      ::_exit(0);
    }
    ::close(fds[1]);
    ::usleep(static_cast<useconds_t>(engine() % 40000 + 2000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    int index = 0;
    // Ends when the pipe is drained, since no write end is open any more. Index 220 means 221
    // rows.
    while (::read(fds[0], &index, sizeof index) == sizeof index)
      committed = std::max(committed, index + 1);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the writer stopped on its own with " << WEXITSTATUS(status) << " (seed " << seed << ")";

    const LoadResult after = ReadStore(file);
    ASSERT_EQ(after.Status, LoadStatus::Loaded)
        << after.Problem << " (seed " << seed << ", round " << round << ")";
    // More rows are fine: the kill can fall between a commit and its report.
    ASSERT_GE(static_cast<int>(after.Rows.size()), committed) << "seed " << seed;
    for (int i = 0; i < static_cast<int>(after.Rows.size()); ++i)
      ASSERT_EQ(after.Rows[static_cast<std::size_t>(i)], RowFor(i))
          << "draw " << i << ", seed " << seed;
  }
}

}  // namespace
