#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/draw_history.h"

// How often each number was drawn from the first draw up to a chosen one, laid out as
// the chart's bars and vertical scale. Heights are exact integer arithmetic: with a
// floating scale, 331 / r * r truncates to 330 for ranges such as 41, and the tallest
// bar would miss its tick.

// The scale in pixels per count, as the fraction Numerator / Denominator: 331 over
// the range, or 1/10 when that would be less (very long histories), or 1 when every
// count is equal and there is no range to spread.
struct ChartScale {
  int Numerator = 1;
  int Denominator = 1;
  double Value() const { return static_cast<double>(Numerator) / Denominator; }
  // trunc(k * scale), exactly.
  int HeightOf(int k) const { return k * Numerator / Denominator; }
};

struct ChartTick {
  int Height = 0;  // pixels above the baseline at y 355
  int Level = 0;   // the count the tick stands for
  bool Labelled = false;
};

struct FrequencyChart {
  std::array<int, 36> Counts{};  // by number; [0] unused
  int Max = 1;
  int Min = 0;
  ChartScale Scale;
  int Step = 1;                  // every Step-th level is labelled
  std::vector<ChartTick> Ticks;  // the drawn ones, lowest first
  std::array<int, 36> BarHeights{};
};

// Counts rows 0..last of `history`.
FrequencyChart ComputeFrequencyChart(std::span<const DrawRow> history, int last);

// What the chart shows, as lines of text for a screen reader: the draws it counts up
// to (`dateCount`, as the screen writes it) and each number with its count.
std::string FrequencyChartText(const FrequencyChart& chart, const std::string& dateCount);
