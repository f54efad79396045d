#pragma once

#include <cstdint>
#include <functional>

#include "base/worker_memo.h"
#include "platform/window/window_system.h"
#include "shell/session.h"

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
  return memo.Find(version, std::move(compute), [&session] {
    PostToWindowThread([&session] {
      if (TMainWindow* open = session.TopWindow()) open->FigureReady();
    });
  });
}

// The text a line shows in place of its figure until FigureOnWorker has it.
inline constexpr const char* ComputingText = "computing...";
