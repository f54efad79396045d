#include "platform/raster/device_context.h"

#include <cstdlib>

#include "platform/raster/font.h"

DeviceContext::DeviceContext(Framebuffer& target) : DeviceContext(target, target.Bounds()) {}

DeviceContext::DeviceContext(Framebuffer& target, const Rect& clip)
    : target_(target), clip_(clip.Intersected(target.Bounds())) {}

Pen DeviceContext::SelectPen(const Pen& pen) {
  Pen old = pen_;
  pen_ = pen;
  return old;
}

Brush DeviceContext::SelectBrush(const Brush& brush) {
  Brush old = brush_;
  brush_ = brush;
  return old;
}

void DeviceContext::SetClip(const Rect& clip) {
  clip_ = clip.Intersected(target_.Bounds());
}

void DeviceContext::MoveTo(int x, int y) {
  position_ = Point{x, y};
}

void DeviceContext::Plot(int x, int y, Rgb c) {
  if (clip_.Contains(x, y)) target_.Set(x, y, c);
}

void DeviceContext::LineTo(int x, int y) {
  // Provisional width-1 line; the full pen model replaces it.
  int x0 = position_.X, y0 = position_.Y;
  const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (!(x0 == x && y0 == y)) {
    if (pen_.Style != PenStyle::Null) Plot(x0, y0, pen_.Colour);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  position_ = Point{x, y};
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  const Rect r{left, top, right, bottom};
  if (!brush_.Hollow) target_.FillRect(r.Intersected(clip_), brush_.Colour);
  if (pen_.Style == PenStyle::Null) return;
  const Point keep = position_;
  MoveTo(left, top);
  LineTo(right - 1, top);
  LineTo(right - 1, bottom - 1);
  LineTo(left, bottom - 1);
  LineTo(left, top);
  position_ = keep;
}

void DeviceContext::TextOut(int x, int y, const char* text, int length) {
  if (length <= 0 || text == nullptr) return;
  ScreenFont::DrawText(target_, clip_, x, y, std::string_view(text, length), textColour_,
                       bkColour_);
}

void DeviceContext::BitBlt(int x, int y, const Framebuffer& source) {
  for (int sy = 0; sy < source.Height(); ++sy)
    for (int sx = 0; sx < source.Width(); ++sx) Plot(x + sx, y + sy, source.At(sx, sy));
}
