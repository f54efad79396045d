#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "base/worker_memo.h"
#include "platform/window/window_system.h"
#include "shell/session.h"

// Lowers the calling thread's priority (on Linux the nice value is the thread's, and
// the threads it starts inherit it): a figure computed beside the window must never
// hold up a paint, nor the display server showing it, on a machine whose cores the
// simulations would otherwise fill.
inline void YieldToTheWindow() {
  constexpr int BehindTheWindow = 10;  // nice steps below the thread that starts it
  constexpr int Lowest = 19;
  const auto self = static_cast<id_t>(gettid());
  const int now = getpriority(PRIO_PROCESS, self);
  static_cast<void>(setpriority(PRIO_PROCESS, self, std::min(Lowest, now + BehindTheWindow)));
}

// How a screen asks for a figure that takes longer than a paint may: on a platform
// with a message loop the figure is computed on a worker and the answer is null until
// it is ready; then the open screen's FigureReady runs on the window's thread, to draw
// the lines that showed "computing..." for it. On the renderer, the report and the
// tests it is computed in place (or waited for), as nothing would draw it later.
template <typename Result>
typename WorkerMemo<Result>::Answer FigureOnWorker(Session& session, WorkerMemo<Result>& memo,
                                                   std::uint64_t version,
                                                   std::function<Result()> compute) {
  if (!Platform().DeliversPosted()) return memo.Get(version, compute);
  auto behind = [compute = std::move(compute)] {
    YieldToTheWindow();
    return compute();
  };
  return memo.Find(version, std::move(behind), [&session] {
    PostToWindowThread([&session] {
      if (TMainWindow* open = session.TopWindow()) open->FigureReady();
    });
  });
}

// The text a line shows in place of its figure until FigureOnWorker has it.
inline constexpr const char* ComputingText = "computing...";
