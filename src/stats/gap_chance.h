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
  // The 35 gaps as a family: the longest, its lowest number, and the chance that the
  // longest of 35 fair gaps is at least as long.
  int Longest = 0;
  int LongestNumber = 0;
  double LargestAtLeast = 1;
};

// P(the longest of the 35 current gaps >= g): the chance that some number is missing
// from the latest g fair draws. Inclusion-exclusion gives
// sum_k (-1)^(k+1) C(35,k) (C(35-k,5)/C(35,5))^g, whose terms cancel badly for small g;
// it is computed instead from the chance that g draws leave some number unseen, a walk
// over how many numbers have been seen, which adds only positive terms.
double LargestGapAtLeast(int gap);

GapChance AnalyzeGaps(std::span<const DrawRow> history);
