#include "base/worker_memo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// A computation held back until the test lets it go, so the test sees the memo while
// the worker is still on it.
struct Gate {
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  std::atomic<int> computed{0};
  std::function<int()> Compute(int value) {
    return [this, value] {
      opened.wait();
      ++computed;
      return value;
    };
  }
};

}  // namespace

TEST(WorkerMemo, FindNeverWaitsAndTellsWhenTheAnswerIsThere) {
  Gate gate;
  std::atomic<int> told{0};
  WorkerMemo<int> memo;
  EXPECT_EQ(memo.Find(7, gate.Compute(70), [&] { ++told; }), nullptr);
  // Asked again while it is computed: no second worker.
  EXPECT_EQ(memo.Find(7, gate.Compute(70), [&] { ++told; }), nullptr);
  EXPECT_FALSE(memo.Holds(7));
  gate.open.set_value();
  memo.Settle();
  EXPECT_EQ(told.load(), 1);
  EXPECT_EQ(gate.computed.load(), 1);
  ASSERT_TRUE(memo.Holds(7));
  const auto answer = memo.Find(7, gate.Compute(0), [&] { ++told; });
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(*answer, 70);
  EXPECT_EQ(gate.computed.load(), 1);
}

TEST(WorkerMemo, ALateAnswerToAnOlderVersionIsDropped) {
  Gate slow;
  WorkerMemo<int> memo;
  std::atomic<int> told{0};
  EXPECT_EQ(memo.Find(1, slow.Compute(10), [&] { ++told; }), nullptr);
  // The history changed before the first answer came: only the new one is kept.
  const auto second = memo.Get(2, [] { return 20; });
  EXPECT_EQ(*second, 20);
  slow.open.set_value();
  memo.Settle();
  EXPECT_FALSE(memo.Holds(1));
  EXPECT_TRUE(memo.Holds(2));
  EXPECT_EQ(told.load(), 0);  // nothing to draw for a history no longer shown
  // Going back to the first version computes it again.
  EXPECT_EQ(*memo.Get(1, [] { return 11; }), 11);
}

TEST(WorkerMemo, GetWaitsForTheWorkerAlreadyOnItsVersion) {
  Gate gate;
  WorkerMemo<int> memo;
  EXPECT_EQ(memo.Find(3, gate.Compute(30), nullptr), nullptr);
  auto waiting = std::async(std::launch::async, [&] { return *memo.Get(3, [] { return -1; }); });
  EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
  gate.open.set_value();
  EXPECT_EQ(waiting.get(), 30);
  EXPECT_EQ(gate.computed.load(), 1);
}

TEST(WorkerMemo, DestroyedWhileComputingWaitsAndTellsNobody) {
  Gate gate;
  std::atomic<int> told{0};
  std::thread opener;
  {
    WorkerMemo<int> memo;
    memo.Find(5, gate.Compute(50), [&] { ++told; });
    opener = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      gate.open.set_value();
    });
  }
  opener.join();
  EXPECT_EQ(gate.computed.load(), 1);
  EXPECT_EQ(told.load(), 0);
}
