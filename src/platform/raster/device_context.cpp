/*
 * Draws lines, rectangles, text and bitmaps into a framebuffer, using the selected pen, brush and
 * colours. The clip is cut to the target's bounds whenever it is set, and each drawing path limits
 * itself to the clip, which is what permits direct pixel writes. LineTo starts from the position
 * that MoveTo or the previous LineTo left. Rectangle fills first and then outlines, using LineTo
 * only for a dotted pen.
 */
#include "platform/raster/device_context.h"

#include <algorithm>
#include <utility>

#include "platform/raster/font.h"
#include "platform/raster/line_path.h"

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

}  // namespace

DeviceContext::DeviceContext(Framebuffer& target) : DeviceContext(target, target.Bounds()) {}

DeviceContext::DeviceContext(Framebuffer& target, const Rect& clip)
    : target_(target), clip_(clip.Intersected(target.Bounds())) {}

// Returns the previous pen so that the caller can select it again afterwards.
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
  // Replaces the old clip instead of narrowing it, so the clip can also grow again.
  clip_ = clip.Intersected(target_.Bounds());
}

void DeviceContext::MoveTo(int x, int y) {
  position_ = Point{x, y};
}

void DeviceContext::FillClipped(Rect r, Rgb c) {
  target_.FillRect(r.Intersected(clip_), c);
}

void DeviceContext::LineTo(int x, int y) {
  const Point from = position_;
  // The position moves even when nothing is drawn, so a chain of lines stays connected under a
  // null pen or an empty clip.
  position_ = Point{x, y};
  if (pen_.Style == PenStyle::Null || clip_.Empty()) return;

  const LinePath path(from, Point{x, y});
  const bool dotted = pen_.Style == PenStyle::Dotted;
  // Dotted lines are one pixel wide whatever the pen's width.
  const Reach reach = ReachOf(dotted ? 1 : pen_.Width);
  // A point matters when its square touches the clip.
  const Rect area{clip_.Left - reach.After, clip_.Top - reach.After, clip_.Right + reach.Before,
                  clip_.Bottom + reach.Before};
  // With width 4 (reach 2 and 1) and a clip from 10 to 20, the area runs from 9 to 22: the square
  // at 9 covers 7 to 10 and the one at 21 covers 19 to 22, so both still touch the clip.
  const LinePath::Range visible = path.Within(area);
  if (visible.First >= visible.Last) return;

  std::uint32_t* pixels = target_.Data();
  const auto stride = static_cast<std::size_t>(target_.Width());
  const std::uint32_t ink = Framebuffer::Pack(pen_.Colour);
  if (dotted) {
    const std::uint32_t gap = Framebuffer::Pack(bkColour_);
    // Counting starts at the point's index on the whole line, not at the clip's edge, so a partial
    // repaint meets the dots already there. Index 5 gives 5 % 4 = 1, which is ink.
    std::int64_t i = visible.First;
    path.ForEach(visible.First, visible.Last, [&](Point p) {
      pixels[static_cast<std::size_t>(p.Y) * stride + static_cast<std::size_t>(p.X)] =
          i++ % (DotOn + DotOff) < DotOn ? ink : gap;
    });
    return;
  }
  // With no reach the area equals the clip, so the visible points can be written without another
  // check.
  if (reach.Before == 0 && reach.After == 0) {
    path.ForEach(visible.First, visible.Last, [&](Point p) {
      pixels[static_cast<std::size_t>(p.Y) * stride + static_cast<std::size_t>(p.X)] = ink;
    });
    return;
  }
  if (path.AxisAligned()) {
    // The squares along a straight run make up one rectangle.
    const Point a = path.At(visible.First), b = path.At(visible.Last - 1);
    // The + 1 makes the far edges exclusive. Width 3 over points 5 to 9 at y = 10 fills x from 4
    // to 11 and y from 9 to 12, far edges excluded.
    FillClipped(Rect{std::min(a.X, b.X) - reach.Before, std::min(a.Y, b.Y) - reach.Before,
                     std::max(a.X, b.X) + reach.After + 1, std::max(a.Y, b.Y) + reach.After + 1},
                pen_.Colour);
    return;
  }
  // On a slanted line neighbouring squares overlap, and each one is clipped by itself because its
  // centre may lie outside the clip.
  path.ForEach(visible.First, visible.Last, [&](Point p) {
    const Rect square =
        Rect{p.X - reach.Before, p.Y - reach.Before, p.X + reach.After + 1, p.Y + reach.After + 1}
            .Intersected(clip_);
    for (int y = square.Top; y < square.Bottom; ++y) {
      std::uint32_t* row = pixels + static_cast<std::size_t>(y) * stride;
      for (int x = square.Left; x < square.Right; ++x) row[x] = ink;
    }
  });
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  const auto clamp = [](int v) { return std::clamp(v, -LinePath::Limit, LinePath::Limit); };
  left = clamp(left);
  top = clamp(top);
  right = clamp(right);
  bottom = clamp(bottom);
  // Corners may come in either order. Right and bottom are exclusive after the swap, so the
  // outermost pixels are at right - 1 and bottom - 1.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  if (!brush_.Hollow) FillClipped(Rect{left, top, right, bottom}, brush_.Colour);

  switch (pen_.Style) {
    case PenStyle::Null:
      return;
    case PenStyle::Dotted: {
      // LineTo moves the position, which drawing a rectangle must leave unchanged. The dot pattern
      // restarts at each corner.
      const Point keep = position_;
      MoveTo(left, top);
      LineTo(right - 1, top);
      LineTo(right - 1, bottom - 1);
      LineTo(left, bottom - 1);
      LineTo(left, top);
      position_ = keep;
      return;
    }
    case PenStyle::Solid: {
      // The band that the closed polyline through the outer pixels paints: its
      // outer and inner edges, filled as four strips.
      const Reach r = ReachOf(pen_.Width);
      // For left 10, right 20 and width 3, outer spans 9 to 21 and inner 12 to 18, leaving three
      // pixels on either side.
      const Rect outer{left - r.Before, top - r.Before, right + r.After, bottom + r.After};
      const Rect inner{left + r.After + 1, top + r.After + 1, right - 1 - r.Before,
                       bottom - 1 - r.Before};
      // The pen is so wide, or the rectangle so small, that the strips meet and no interior is
      // left.
      if (inner.Empty()) {
        FillClipped(outer, pen_.Colour);
        return;
      }
      // The top and bottom strips take the full width and the side strips only the height between
      // them, so no pixel is filled twice.
      FillClipped(Rect{outer.Left, outer.Top, outer.Right, inner.Top}, pen_.Colour);
      FillClipped(Rect{outer.Left, inner.Bottom, outer.Right, outer.Bottom}, pen_.Colour);
      FillClipped(Rect{outer.Left, inner.Top, inner.Left, inner.Bottom}, pen_.Colour);
      FillClipped(Rect{inner.Right, inner.Top, outer.Right, inner.Bottom}, pen_.Colour);
      return;
    }
  }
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
