#include "platform/window/window_system.h"

#include <cstdlib>

namespace {
WindowSystem* CurrentSystem = nullptr;
}

WindowSystem& Platform() {
  if (CurrentSystem == nullptr) std::abort();  // a start-up order fault, not a user error
  return *CurrentSystem;
}

void SetPlatform(WindowSystem* system) {
  CurrentSystem = system;
}
