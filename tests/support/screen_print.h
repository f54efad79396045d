#pragma once

#include <ostream>

#include "shell/screen_state.h"

// Failure messages name a screen by its number, as the state table does.
inline std::ostream& operator<<(std::ostream& os, Screen screen) {
  return os << "screen " << static_cast<int>(screen);
}
