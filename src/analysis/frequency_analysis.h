#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/draw_history.h"

// How often each number was drawn in the latest draws of one span, and the bar chart
// that shows it: extremes, scale, label step, ticks and bars in screen pixels. Pure:
// it reads only what it is given and draws nothing.

// The chart's fixed frame of reference.
namespace FrequencyAxis {
constexpr int BaselineY = 355;      // height 0: the least count
constexpr int ZeroBarTop = 356;     // a zero-height bar leaves a one-pixel stub
constexpr int ScaleRange = 331;     // pixels the span of counts may take
constexpr int TickLimit = 350;      // ticks are generated below this height
constexpr int TickDrawLimit = 335;  // and drawn only below this one
}  // namespace FrequencyAxis

struct FrequencyTick {
  int Height = 0;         // pixels above the baseline
  int Value = 0;          // the count the tick stands for
  bool Labelled = false;  // a long tick with its value beside it
};

struct FrequencyBar {
  int Number = 0;      // 1..35
  int Top = 0;         // y of the bar's top; the bar runs up from the baseline
  bool Guide = false;  // a dotted guide line from the axis: the count exceeds min
};

struct FrequencyResult {
  std::array<std::int16_t, 36> Counts{};  // [1..35]; [0] unused
  int Max = 1;                            // never below 1
  int Min = 0;
  int Scale = 1;                     // whole pixels per count unit
  int Step = 1;                      // every Step-th count is labelled
  std::vector<FrequencyTick> Ticks;  // only those drawn, lowest first
  std::vector<FrequencyBar> Bars;    // numbers 35 down to 1, the order they are drawn in
  std::string_view Heading;          // empty for a span code outside 1..5
};

// Counts of each number 1..35 over `rows`; anything outside 1..35 is not counted.
std::array<std::int16_t, 36> CountNumbers(std::span<const DrawRow> rows);

// Whole pixels per count unit for counts from `min` to `max`. A range of zero (all
// counts equal) or one too wide for the chart gives 1, so no bar needs a division by
// zero and every bar of equal counts stands at the baseline.
int FrequencyScale(int max, int min);

// Labels are at least 16 pixels apart.
int FrequencyLabelStep(int scale);

// The heading of span code 1..5; empty otherwise.
std::string_view FrequencyHeading(int spanCode);

// The chart for span code `spanCode` over `latest` (the latest draws oldest first, as
// LatestDraws() gives them). A code outside 1..5 counts no rows and has no heading.
FrequencyResult AnalyzeFrequency(std::span<const DrawRow> latest, int spanCode);

// What the chart shows, as lines of text for a screen reader: the span and each
// number with its count.
std::string FrequencyText(const FrequencyResult& r);
