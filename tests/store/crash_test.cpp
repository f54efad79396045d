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

// Numbers that differ from RowFor's in the first place.
DrawRow CorrectionFor(int index) {
  DrawRow row = RowFor(index);
  for (int k = 1; k <= 35; ++k) {
    DrawRow moved = row;
    moved[0] = static_cast<std::uint8_t>(k);
    if (k != row[0] && IsValidDraw(moved)) return moved;
  }
  return row;
}

// A writer killed at random moments never leaves a file that fails its checks, and
// every draw whose commit returned is in it.
TEST_F(CrashTest, KilledWriterLosesNoCommittedDraw) {
  const auto file = Path("draws.sqlite");
  std::vector<DrawRow> base;
  for (int i = 0; i < 220; ++i) base.push_back(RowFor(i));
  ASSERT_TRUE(HistoryStore(file).ReplaceAll(base).Ok());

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
      auto loaded = store.Load();
      if (!loaded.Ok()) ::_exit(3);
      std::vector<DrawRow> rows = loaded->Rows;
      for (int i = static_cast<int>(rows.size()); i < HistoryCapacity; ++i) {
        rows.push_back(RowFor(i));
        // Every third save changes an old draw to numbers it never held before, so an
        // interrupted update would show as a mix.
        if (i % 3 == 0) {
          DrawRow& old = rows[static_cast<std::size_t>(i - 100)];
          old = CorrectionFor(i - 100);
          if (!store.Save(i - 100, old, rows).Ok()) ::_exit(4);
        }
        if (!store.Save(i, rows.back(), rows).Ok()) ::_exit(5);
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
    while (::read(fds[0], &index, sizeof index) == sizeof index)
      committed = std::max(committed, index + 1);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the writer stopped on its own with " << WEXITSTATUS(status) << " (seed " << seed << ")";

    HistoryStore reader(file);
    const auto after = reader.Load();
    ASSERT_TRUE(after.Ok()) << after.Error() << " (seed " << seed << ", round " << round << ")";
    ASSERT_GE(static_cast<int>(after->Rows.size()), committed) << "seed " << seed;
    const int count = static_cast<int>(after->Rows.size());
    for (int i = 0; i < count; ++i) {
      // A draw 100 below a multiple of three was corrected once its follower came in.
      // (Killed between the two saves, the correction of the newest such draw may or may
      // not be in.)
      const DrawRow& got = after->Rows[static_cast<std::size_t>(i)];
      const bool corrects = (i + 100) % 3 == 0 && i + 100 >= 220;
      if (corrects && i + 100 < count)
        ASSERT_EQ(got, CorrectionFor(i)) << "draw " << i << ", seed " << seed;
      else if (corrects && i + 100 == count)
        ASSERT_TRUE(got == CorrectionFor(i) || got == RowFor(i)) << "draw " << i;
      else
        ASSERT_EQ(got, RowFor(i)) << "draw " << i << ", seed " << seed;
    }
  }
}

}  // namespace
