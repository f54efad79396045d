#pragma once

#include <span>
#include <utility>

#include "platform/raster/device_context.h"

// The three drawing helpers every screen uses. Each leaves the device context with
// the pen and brush it had before the call (and its text and background colours,
// which it never touches). Wide pens sit centred on the line, as DeviceContext
// describes; so DrawBox(l, t, r, b) puts its border on the same pixels as
// DrawFrame(l, t, r - 1, b - 1).

// One straight line from (x1, y1) to (x2, y2), its end point left out.
void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width,
              Rgb colour);

// Many lines of one pen, each as DrawLine draws it; a chart's bars, drawn together.
void DrawLines(DeviceContext& dc, std::span<const std::pair<Point, Point>> lines, PenStyle style,
               int width, Rgb colour);

// A rectangle with a solid border of the given width and colour, filled light grey
// over l..r-1 by t..b-1, so it hides whatever was drawn there.
void DrawBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour);

// A run of boxes of one border width and colour, each drawn as DrawBox draws it, with
// the pen and brush selected once for the whole run (the patterns screen draws a
// thousand of them).
void DrawBoxes(DeviceContext& dc, std::span<const Rect> boxes, int width, Rgb colour);

// The outline of a rectangle through its four corners and back to the start, so all
// four corners are drawn; the interior is untouched.
void DrawFrame(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour);
