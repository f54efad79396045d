#pragma once

#include <algorithm>
#include <string_view>

// How deep brackets nest in a message for the user: 1 for "a (b)", 2 for "a (b (c))",
// which reads badly.
inline int BracketDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  for (char c : text) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    deepest = std::max(deepest, depth);
  }
  return deepest;
}
