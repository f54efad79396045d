#include "shell/worker_figures.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "support/live_session.h"
#include "support/shell_fixture.h"

namespace {

class WorkerFigures : public ShellTest {};

// A figure computed beside the window runs behind it: the worker's thread has a lower
// priority than the window's, which keeps its own.
TEST_F(WorkerFigures, AWorkerComputesBehindTheWindowsThread) {
  system.DeliverPosted = true;
  const int window = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  if (window >= 19) GTEST_SKIP() << "the tests run at the lowest priority already";
  WorkerMemo<int> memo;
  const auto none = FigureOnWorker<int>(
      Live(), memo, 1, [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); });
  EXPECT_EQ(none, nullptr);
  memo.Settle();
  const auto worker = memo.Get(1, [] { return 0; });
  ASSERT_NE(worker, nullptr);
  EXPECT_GT(*worker, window);
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), window);
  system.RunPosted();
  system.DeliverPosted = false;
}

}  // namespace
