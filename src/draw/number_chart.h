#pragma once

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
constexpr int TensY = 363;
constexpr int UnitsY = 376;
}  // namespace NumberChart

// The skeleton of that chart: the red screen box (which wipes the old picture), the
// dark green number axis with the labels, then the count axis. Labels are `labels`,
// but number `chosen` (0: none) is `chosenLabel`. Text colour is left at the last
// label's; the background must be light grey already.
void DrawNumberChart(DeviceContext& dc, Rgb labels, int chosen = 0, Rgb chosenLabel = {});
