#pragma once

#include <array>
#include <span>

#include "platform/raster/device_context.h"

// The chart over the numbers 1..35 that the frequency, conjunction, OVERDUE and
// frequency chart screens share: a column per number, its label (tens above units)
// under the number axis, its bar rising from above that axis.
namespace NumberChart {
constexpr int LabelX(int n) {
  return 16 * n + 45;
}
constexpr int BarX(int n) {
  return 16 * n + 49;
}
constexpr int BarWidth = 3;
constexpr int TensY = 363;
constexpr int UnitsY = 376;
// The dark green axis the labels stand under and the bars rise from.
constexpr Point AxisFrom{38, 357};
constexpr Point AxisTo{630, 357};
// The count axis rises at x 40 from the number axis to its top: row 5 where the chart
// takes the whole screen, lower where texts stand above it.
constexpr int CountAxisX = 40;
constexpr int CountAxisTop = 5;
}  // namespace NumberChart

// A label colour for each number: [1..35], [0] unused.
using NumberColours = std::array<Rgb, 36>;

// The skeleton of that chart: the red screen box (which wipes the old picture), then
// DrawNumberAxes. Text colour is left at the last label's; the background must be
// light grey already.
void DrawNumberChart(DeviceContext& dc, const NumberColours& labels,
                     int countAxisTop = NumberChart::CountAxisTop);
// The same with every label in `labels` but number `chosen`'s (0: none) in
// `chosenLabel`.
void DrawNumberChart(DeviceContext& dc, Rgb labels, int chosen = 0, Rgb chosenLabel = {});
// The chart without the box, over what is drawn already: the dark green number axis
// with the labels, number n's in `labels[n]`, then the count axis up to
// `countAxisTop`, whose top reaches a row into a text line that ends just above it.
void DrawNumberAxes(DeviceContext& dc, const NumberColours& labels, int countAxisTop);

// One bar of such a chart: number `Number`'s, from the baseline up to row `Top`, and
// where `Guide`, a dotted guide from the count axis to the bar.
struct GuidedBar {
  int Number = 0;
  int Top = 0;
  bool Guide = false;
};

struct GuidedBarStyle {
  int Baseline = 0;
  Rgb BarColour;
  int GuideLeft = 0;
  int GuideAbove = 0;  // a guide runs along row Top - GuideAbove
};

// The bars in the order given, each followed by its magenta guide, as drawing them so
// one by one leaves them, where each guide runs left from its own bar over only the
// bars that come after it (a chart drawn from 35 down): the guides first, then the
// bars together, then each guide again where it crosses its own bar.
void DrawGuidedBars(DeviceContext& dc, std::span<const GuidedBar> bars,
                    const GuidedBarStyle& style);
