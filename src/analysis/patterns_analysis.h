#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/draw_history.h"

// The picture of the latest draws: one column per draw, one row per number.

// The number whose row band a left-button press at client height `y` falls in, or
// nothing for a press above the first band or below the last.
std::optional<int> PatternsNumberAt(int y);

// The indicated number in exactly three places, so that a one-digit number written
// over a two-digit one leaves no stray digit: " 7 ", "12 ".
std::string PatternsNumberText(int number);

struct PatternMark {
  int X = 0;       // the column of the draw
  int Top = 0;     // first pixel row of the mark
  int Bottom = 0;  // one past its last pixel row
  bool Indicated = false;
};

// Number n is in the set when [n] is; [0] unused.
using NumberSet = std::bitset<36>;

// One mark per drawn number of every draw; `draws` are the latest draws oldest
// first (column 1 is draws[0]). Only the marks of `numbers`, when given.
std::vector<PatternMark> PatternMarks(std::span<const DrawRow> draws, int indicated);
std::vector<PatternMark> PatternMarks(std::span<const DrawRow> draws, int indicated,
                                      const NumberSet& numbers);

// What the picture shows, as lines of text for a screen reader: the indicated number
// and the draws it was drawn in, counted back from the latest (1 is the latest draw).
std::string PatternsText(std::span<const DrawRow> draws, int indicated);
