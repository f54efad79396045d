/*
 * Helpers for placing text and axis labels by their measured width, and the thread count for
 * simulations.
 */
#include "chance/chance_drawing.h"

#include <algorithm>
#include <thread>

#include "draw/primitives.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"

int FamilyThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when the count is unknown; the clamp turns the resulting -1
  // into 1, and 16 cores into 8.
  return std::clamp(cores - 1, 1, 8);
}

void DrawRightAligned(DeviceContext& dc, int right, int y, const std::string& text) {
  dc.TextOut(right - ScreenFont::TextWidth(text), y, text);
}

int AxisLabelX(const std::string& text) {
  const int x = AxisLabel::Right - ScreenFont::TextWidth(text);
  return x >= AxisLabel::Leftmost ? x : AxisLabel::InsideX;
}

void DrawAxisLabel(DeviceContext& dc, int y, const std::string& text) {
  const int x = AxisLabelX(text);
  // InsideX doubles as the sign that the margin was too narrow: a margin label starts at 34 at
  // most, so it can't be mistaken for one at 44.
  const int top = x == AxisLabel::InsideX ? y - ScreenFont::LineHeight : y - AxisLabel::Above;
  dc.TextOut(x, top, text);
  DrawLine(dc, AxisLabel::TickLeft, y, AxisLabel::TickRight, y, PenStyle::Solid, 1,
           Palette::Purple);
}
