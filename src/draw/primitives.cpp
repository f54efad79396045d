#include "draw/primitives.h"

#include "platform/raster/palette.h"

void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width,
              Rgb colour) {
  PenGuard pen(dc, Pen{style, width, colour});
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

void DrawLines(DeviceContext& dc, std::span<const std::pair<Point, Point>> lines, PenStyle style,
               int width, Rgb colour) {
  PenGuard pen(dc, Pen{style, width, colour});
  dc.Lines(lines);
}

void DrawBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour) {
  PenGuard pen(dc, Pen{PenStyle::Solid, width, colour});
  BrushGuard brush(dc, Brush{false, Palette::LightGrey});
  dc.Rectangle(left, top, right, bottom);
}

void DrawBoxes(DeviceContext& dc, std::span<const Rect> boxes, int width, Rgb colour) {
  PenGuard pen(dc, Pen{PenStyle::Solid, width, colour});
  BrushGuard brush(dc, Brush{false, Palette::LightGrey});
  // A box one or two pixels across in either direction with a one-pixel border is all
  // border: the rectangle itself in the pen's colour. The runs of those (the patterns'
  // marks) are filled as rectangles, in order with the other boxes.
  const auto allBorder = [width](const Rect& b) {
    return width == 1 && b.Left < b.Right && b.Top < b.Bottom &&
           (b.Right - b.Left <= 2 || b.Bottom - b.Top <= 2);
  };
  for (std::size_t i = 0; i < boxes.size();) {
    std::size_t end = i;
    while (end < boxes.size() && allBorder(boxes[end])) ++end;
    if (end > i) {
      dc.FillRects(boxes.subspan(i, end - i), colour);
      i = end;
      continue;
    }
    const Rect& b = boxes[i++];
    dc.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
  }
}

void DrawFrame(DeviceContext& dc, int left, int top, int right, int bottom, int width, Rgb colour) {
  PenGuard pen(dc, Pen{PenStyle::Solid, width, colour});
  dc.MoveTo(left, top);
  dc.LineTo(right, top);
  dc.LineTo(right, bottom);
  dc.LineTo(left, bottom);
  dc.LineTo(left, top);
}
