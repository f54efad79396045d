#pragma once

#include <array>
#include <span>

#include "model/draw_history.h"
#include "stats/fair_game.h"

// How often each other number shares a draw with one chosen number, against the band
// of a fair game: given the chosen number is in m draws, another's shared count is
// Binomial(m, 4/34). Pure.

struct PairChance {
  int Number = 0;
  int Trials = 0;       // draws of the rows holding Number
  double Expected = 0;  // Trials * 4/34
  CountBand Band;
  std::array<int, 36> Count{};  // [with]; Count[Number] stays 0

  bool IsOutside(int with) const { return Band.Outside(Count[static_cast<std::size_t>(with)]); }
};

PairChance AnalyzePairs(std::span<const DrawRow> rows, int number);
