#include "platform/raster/device_context.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/raster/font.h"
#include "platform/raster/line_path.h"

// Every line is drawn by one walk (LinePath::ForEachRun) and every area by one fill
// (FillPixels, through Framebuffer::FillRect): a line's run of points along its
// longer axis is one rectangle of its pen's squares, so a line along an axis is a
// single rectangle and a slanting one a rectangle per row or column (a dotted pen's
// run is written pixel by pixel in its pattern). The screens' paints keep within
// their budget this way (README, bench/clears.py --budget); the few shortcuts left
// name the benchmark that needs them.

namespace {

// Dotted lines: DotOn pixels in the pen colour, then DotOff in the background colour.
constexpr int DotOn = 2;
constexpr int DotOff = 2;

// How far a square pen of width w reaches from its centre pixel: `before` to the
// left and above, `after` to the right and below.
struct Reach {
  int Before;
  int After;
};

// Before + After + 1 equals the width; an even pen reaches one pixel further left and up. Width 3
// gives 1 and 1, width 4 gives 2 and 1, and widths below 1 count as 1.
Reach ReachOf(int width) {
  const int w = std::max(width, 1);
  return Reach{w / 2, (w - 1) / 2};
}

int Sign(int v) {
  return (v > 0) - (v < 0);
}

int Clamp(int v) {
  return std::clamp(v, -LinePath::Limit, LinePath::Limit);
}

}  // namespace

DeviceContext::DeviceContext(Framebuffer& target) : DeviceContext(target, target.Bounds()) {}

DeviceContext::DeviceContext(Framebuffer& target, const Rect& clip)
    : target_(target), clip_(clip.Intersected(target.Bounds())) {}

void DeviceContext::SetClip(const Rect& clip) {
  // Replaces the old clip instead of narrowing it, so the clip can also grow again.
  clip_ = clip.Intersected(target_.Bounds());
}

void DeviceContext::MoveTo(int x, int y) {
  position_ = Point{x, y};
}

void DeviceContext::FillClipped(const Rect& r, Rgb c) {
  target_.FillRect(r.Intersected(clip_), c);
}

void DeviceContext::LineTo(int x, int y) {
  const LinePath path(position_, Point{x, y});
  position_ = Point{x, y};
  if (pen_.Style == PenStyle::Null || clip_.Empty()) return;
  const bool dotted = pen_.Style == PenStyle::Dotted;
  const Reach reach = ReachOf(dotted ? 1 : pen_.Width);
  // A point matters when its square touches the clip; the rest is not walked, so a
  // line from far outside costs no more than its visible part.
  const Rect area{clip_.Left - reach.After, clip_.Top - reach.After, clip_.Right + reach.Before,
                  clip_.Bottom + reach.Before};
  const LinePath::Range visible = path.Within(area);
  const std::uint32_t ink = Framebuffer::Pack(pen_.Colour), gap = Framebuffer::Pack(bkColour_);
  path.ForEachRun(visible.First, visible.Last, [&](std::int64_t index, Point first, Point last) {
    // A run's squares make one rectangle.
    const auto fill = [&](Point a, Point b, Rgb colour) {
      FillClipped(Rect{std::min(a.X, b.X) - reach.Before, std::min(a.Y, b.Y) - reach.Before,
                       std::max(a.X, b.X) + reach.After + 1, std::max(a.Y, b.Y) + reach.After + 1},
                  colour);
    };
    if (!dotted) return fill(first, last, pen_.Colour);
    // A dotted pen is one pixel wide, so its visible points lie inside the clip: the
    // run pixel by pixel, in its pattern laid out from the run's first point (its
    // place in the pattern is counted from p0).
    std::array<std::uint32_t, DotOn + DotOff> laidOut{};
    for (std::size_t k = 0; k < laidOut.size(); ++k)
      laidOut[k] = (static_cast<std::size_t>(index) + k) % laidOut.size() < DotOn ? ink : gap;
    const std::ptrdiff_t stride = target_.Width();
    const std::ptrdiff_t step = Sign(last.X - first.X) + Sign(last.Y - first.Y) * stride;
    std::uint32_t* p = target_.Data() + first.Y * stride + first.X;
    const auto count =
        static_cast<std::size_t>(std::max(std::abs(last.X - first.X), std::abs(last.Y - first.Y)));
    for (std::size_t k = 0; k <= count; ++k, p += step) *p = laidOut[k % laidOut.size()];
  });
}

void DeviceContext::Lines(std::span<const std::pair<Point, Point>> segments) {
  for (const auto& [from, to] : segments) MoveTo(from.X, from.Y), LineTo(to.X, to.Y);
}

void DeviceContext::PolylineTo(std::span<const Point> points) {
  for (const Point& p : points) LineTo(p.X, p.Y);
}

void DeviceContext::FillRects(std::span<const Rect> rects, Rgb colour) {
  for (const Rect& r : rects) FillClipped(r, colour);
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  left = Clamp(left);
  top = Clamp(top);
  right = Clamp(right);
  bottom = Clamp(bottom);
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  const Rect interior{left, top, right, bottom};
  if (pen_.Style != PenStyle::Solid) {
    if (!brush_.Hollow) FillClipped(interior, brush_.Colour);
    if (pen_.Style == PenStyle::Null) return;
    const Point keep = position_;
    MoveTo(left, top);
    LineTo(right - 1, top);
    LineTo(right - 1, bottom - 1);
    LineTo(left, bottom - 1);
    LineTo(left, top);
    position_ = keep;
    return;
  }
  // The band that the closed polyline through the outer pixels paints, between its
  // outer and inner edges, as four strips; the brush shows only inside the band.
  const Reach r = ReachOf(pen_.Width);
  const Rect outer{left - r.Before, top - r.Before, right + r.After, bottom + r.After};
  const Rect inner{left + r.After + 1, top + r.After + 1, right - 1 - r.Before,
                   bottom - 1 - r.Before};
  // A border in the brush's colour makes the box one rectangle of it, as the tables'
  // cell wipes are (RefreshSkipping).
  if (inner.Empty() || (!brush_.Hollow && brush_.Colour == pen_.Colour))
    return FillClipped(outer, pen_.Colour);
  if (!brush_.Hollow) FillClipped(inner, brush_.Colour);
  FillClipped(Rect{outer.Left, outer.Top, outer.Right, inner.Top}, pen_.Colour);
  FillClipped(Rect{outer.Left, inner.Bottom, outer.Right, outer.Bottom}, pen_.Colour);
  FillClipped(Rect{outer.Left, inner.Top, inner.Left, inner.Bottom}, pen_.Colour);
  FillClipped(Rect{inner.Right, inner.Top, outer.Right, inner.Bottom}, pen_.Colour);
}

void DeviceContext::TextOut(int x, int y, const char* text, int length) {
  // The length is explicit, so the text needs no terminator.
  if (length <= 0 || text == nullptr) return;
  ScreenFont::DrawText(target_, clip_, x, y,
                       std::string_view(text, static_cast<std::size_t>(length)), textColour_,
                       bkColour_);
}

void DeviceContext::BitBlt(int x, int y, const Framebuffer& source) {
  const Rect dest = Rect{x, y, x + source.Width(), y + source.Height()}.Intersected(clip_);
  if (dest.Empty()) return;
  const int width = dest.Right - dest.Left;
  for (int row = dest.Top; row < dest.Bottom; ++row) {
    // Skips the source rows and columns that the clip cut off: with x = -5 and a clip starting at
    // 0, copying starts at source column 5.
    const std::uint32_t* from =
        source.Data() + static_cast<std::size_t>(row - y) * source.Width() + (dest.Left - x);
    std::uint32_t* to =
        target_.Data() + static_cast<std::size_t>(row) * target_.Width() + dest.Left;
    std::copy(from, from + width, to);
  }
}
