#pragma once

#include <array>
#include <span>

#include "model/draw_history.h"

// Each number's current gap, the draws since it was last drawn, and how rare a gap at
// least that long is in a fair game. A gap says nothing about the next draw: every
// number keeps its 1 in 7 chance. Pure.

struct GapChance {
  std::array<int, 36> Gap{};         // [1..35]: 0 when in the latest draw; all draws if never
  std::array<double, 36> AtLeast{};  // (6/7)^Gap
};

GapChance AnalyzeGaps(std::span<const DrawRow> history);
