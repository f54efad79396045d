#include "platform/window/window_system.h"

#include <cstdlib>
#include <mutex>

namespace {
WindowSystem* CurrentSystem = nullptr;
// Workers post while the window's thread may be setting the platform (at the end of
// the run): the pointer is read under this.
std::mutex CurrentGuard;
}  // namespace

WindowSystem& Platform() {
  if (CurrentSystem == nullptr) std::abort();  // a start-up order fault, not a user error
  return *CurrentSystem;
}

void SetPlatform(WindowSystem* system) {
  const std::lock_guard<std::mutex> lock(CurrentGuard);
  CurrentSystem = system;
}

void PostToWindowThread(std::function<void()> job) {
  const std::lock_guard<std::mutex> lock(CurrentGuard);
  if (CurrentSystem != nullptr) CurrentSystem->Post(std::move(job));
}
