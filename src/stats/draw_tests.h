#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/draw_history.h"
#include "stats/change_point.h"
#include "stats/family_simulation.h"

// Nine tests of the draws themselves over the whole history of N draws, with Holm's
// adjustment over the nine: repeats of the draw L back (L = 1..5), the mean sum, the
// mean counts of odd and of low numbers, and a change in any number's rate. Pure; the
// change-point family's law is simulated elsewhere and handed in.

constexpr int DrawTestCount = 9;
constexpr int RepeatLags = 5;
constexpr std::array<std::string_view, DrawTestCount> DrawTestNames = {
    "repeat-lag-1", "repeat-lag-2", "repeat-lag-3", "repeat-lag-4", "repeat-lag-5",
    "sum-mean",     "odd-mean",     "low-mean",     "change-point",
};
constexpr int SumMeanRow = 5;
constexpr int OddMeanRow = 6;
constexpr int LowMeanRow = 7;
constexpr int ChangePointRow = 8;

// Numbers 1..17 are "low"; 18 of the 35 are odd.
constexpr int LowLast = 17;

struct DrawTestRow {
  int Draws = 0;  // the draws (or pairs of draws, for a lag) it is taken over
  double Observed = 0;
  double Expected = 0;
  double Variance = 0;
  double Z = 0;
  double P = 1;
  double PHolm = 1;
};

// The sums of five distinct numbers of 1..35 run from 15 to 165: bins of ten from 10.
constexpr int SumBinFirst = 10;
constexpr int SumBins = 16;

struct DrawTests {
  int Draws = 0;
  std::array<DrawTestRow, DrawTestCount> Rows{};
  // [k]: draws with k odd (k low) numbers, and the exact expected count.
  std::array<int, 6> Odd{};
  std::array<double, 6> OddExpected{};
  std::array<int, 6> Low{};
  std::array<double, 6> LowExpected{};
  std::array<int, SumBins> Sum{};  // [b]: sums SumBinFirst + 10 b .. + 9
  std::array<double, SumBins> SumExpected{};
  // [1..35]: each number's change point and its Kolmogorov p alone.
  std::array<ChangePoint, 36> Change{};
  std::array<double, 36> ChangeP{};
  int ChangeNumber = 0;      // the number with the largest K
  double FamilyLine = 0;     // the largest K that 95 % of fair histories stay under
  bool ChangeKnown = false;  // false until the family's law is handed in
};

// Exact chances of one fair draw: of k odd numbers, of k low numbers, of a sum in bin b.
const std::array<double, 6>& OddChance();
const std::array<double, 6>& LowChance();
const std::array<double, SumBins>& SumBinChance();

// `changeLaw` from SimulateLargestChangePoint for the history's length; empty leaves
// the change-point row's p at 1 and ChangeKnown false.
DrawTests AnalyzeDrawTests(std::span<const DrawRow> history, const SimulatedLaw& changeLaw);

// Puts in the change-point family's law (when not empty) and adjusts the nine again:
// what AnalyzeDrawTests does with it, for a law that comes later.
void ApplyChangeLaw(DrawTests& d, const SimulatedLaw& changeLaw);
