#pragma once

#include <span>
#include <string>

#include "model/draw_history.h"
#include "platform/raster/device_context.h"

// Small pieces the two chance screens share.

// The threads the screens' simulations of fair histories take: all cores but the one
// the window's thread needs, at least one.
int FamilyThreads();

// Text ending at x `right` (left out).
void DrawRightAligned(DeviceContext& dc, int right, int y, const std::string& text);

namespace AxisLabel {
constexpr int Right = 34;    // labels end here, left of the tick at 35..39
constexpr int Leftmost = 4;  // and start clear of the frame's 3 pixels
constexpr int Above = 8;     // a label's line is centred on its tick
constexpr int InsideX = 44;  // a label too wide for the margin stands right of the axis
constexpr int TickLeft = 35;
constexpr int TickRight = 39;
}  // namespace AxisLabel

// The label of the vertical axis at `y` and its purple tick: in the margin left of the
// axis when it fits there, otherwise just right of the axis, above the tick's height.
void DrawAxisLabel(DeviceContext& dc, int y, const std::string& text);
// Where DrawAxisLabel puts `text`: its left x, and whether it is in the margin.
int AxisLabelX(const std::string& text);
