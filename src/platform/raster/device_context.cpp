#include "platform/raster/device_context.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "platform/raster/font.h"
#include "platform/raster/line_path.h"

namespace {

// Dotted lines: DotOn pixels in the pen colour, then DotOff in the background colour.
constexpr int DotOn = 2;
constexpr int DotOff = 2;
static_assert(DotOn + DotOff == 4, "a horizontal dotted run is written one period at a time");

// A run of a wide line at least this wide is filled as a rectangle of the framebuffer.
constexpr int WideRun = 16;
// A wide line of at most this many steps, its ends well inside the range where
// coordinates are clamped, is stepped along without a path.
constexpr std::size_t ShortLineSteps = 64;
constexpr int NearLimit = 1 << 20;
constexpr bool IsNear(Point q) {
  return q.X >= -NearLimit && q.X <= NearLimit && q.Y >= -NearLimit && q.Y <= NearLimit;
}
// A rising polyline at most this many columns wide is drawn column by column.
constexpr int MostRisingColumns = 1 << 16;

// How far a square pen of width w reaches from its centre pixel: `before` to the
// left and above, `after` to the right and below.
struct Reach {
  int Before;
  int After;
};

Reach ReachOf(int width) {
  const int w = std::max(width, 1);
  return Reach{w / 2, (w - 1) / 2};
}

// The visible points of a dotted line: DotOn in `ink`, then DotOff in `gap`, from p0.
void DrawDotted(Framebuffer& target, const LinePath& path, LinePath::Range visible,
                std::uint32_t ink, std::uint32_t gap) {
  std::uint32_t* pixels = target.Data();
  const auto stride = static_cast<std::size_t>(target.Width());
  // Point i of the path takes the colour of its place in the pattern, counted from p0.
  const auto colourOf = [&](std::int64_t i) { return i % (DotOn + DotOff) < DotOn ? ink : gap; };
  const Point first = path.At(visible.First);
  if (!path.AxisAligned() || path.At(visible.Last - 1).Y != first.Y) {
    std::int64_t i = visible.First;
    path.ForEach(visible.First, visible.Last, [&](Point p) {
      pixels[static_cast<std::size_t>(p.Y) * stride + static_cast<std::size_t>(p.X)] =
          colourOf(i++);
    });
    return;
  }
  // A horizontal run, written left to right four pixels at a time from one period of
  // the pattern laid out as it falls on the row.
  const Point last = path.At(visible.Last - 1);
  const bool rightward = last.X >= first.X;
  const int left = std::min(first.X, last.X);
  const auto count = static_cast<std::size_t>(visible.Last - visible.First);
  // The step index of the pixel at `left`; the index falls by one per pixel to the
  // right on a leftward line.
  const std::int64_t start = rightward ? visible.First : visible.Last - 1;
  constexpr std::size_t Period = DotOn + DotOff;
  std::array<std::uint32_t, Period> laidOut{};
  for (std::size_t k = 0; k < Period; ++k) {
    const auto offset = static_cast<std::int64_t>(k);
    // One period added on the leftward side keeps the index from going below zero.
    laidOut[k] = colourOf(rightward ? start + offset : start - offset + std::int64_t{Period});
  }
  std::uint32_t* row =
      pixels + static_cast<std::size_t>(first.Y) * stride + static_cast<std::size_t>(left);
  std::size_t k = 0;
  for (; k + Period <= count; k += Period) std::memcpy(row + k, laidOut.data(), sizeof(laidOut));
  for (; k < count; ++k) row[k] = laidOut[k % Period];
}

// A thin solid or dotted line whose ends both lie inside the clip, so every point
// between them does too: the path's own stepping (see LinePath::ForEach) on a pixel
// pointer. Inline, so that a polyline's segments share one set-up.
inline void StepThin(std::uint32_t* pixels, std::ptrdiff_t stride, Point from, Point to,
                     std::uint32_t ink, std::uint32_t gap, bool dotted) {
  const int dx = to.X - from.X, dy = to.Y - from.Y;
  const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const int major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  if (major == 0) return;
  const std::ptrdiff_t stepX = dx < 0 ? -1 : 1, stepY = dy < 0 ? -stride : stride;
  const std::ptrdiff_t alongMajor = xMajor ? stepX : stepY, alongMinor = xMajor ? stepY : stepX;
  std::uint32_t* p = pixels + static_cast<std::ptrdiff_t>(from.Y) * stride + from.X;
  const int period = 2 * major;
  int rest = major;
  for (int i = 0; i < major; ++i) {
    *p = dotted && i % (DotOn + DotOff) >= DotOn ? gap : ink;
    p += alongMajor;
    rest += 2 * minor;
    if (rest >= period) rest -= period, p += alongMinor;
  }
}

// The x range of a wide line's centre path on one row.
struct CentreRow {
  int Y;
  int Low;
  int High;
};

// Takes point p of a path into its rows: the x range of the row it is on, or a new row.
inline void AddCentrePoint(CentreRow* rows, std::size_t& count, Point p) {
  if (count > 0 && rows[count - 1].Y == p.Y) {
    rows[count - 1].Low = std::min(rows[count - 1].Low, p.X);
    rows[count - 1].High = std::max(rows[count - 1].High, p.X);
    return;
  }
  rows[count++] = CentreRow{p.Y, p.X, p.X};
}

// Fills, row by row, the union of the pen's squares on a path whose rows, one apart,
// are `centre` (in either order; reordered here).
void FillCentreRows(Framebuffer& target, const Rect& clip, std::uint32_t ink, CentreRow* centre,
                    std::size_t count, Reach reach) {
  if (count == 0) return;
  if (centre[0].Y > centre[count - 1].Y) std::reverse(centre, centre + count);
  std::uint32_t* pixels = target.Data();
  const auto stride = static_cast<std::size_t>(target.Width());
  const int firstY = centre[0].Y;
  const int lastRow = static_cast<int>(count) - 1;
  const int top = std::max(firstY - reach.Before, clip.Top);
  const int bottom = std::min(centre[count - 1].Y + reach.After + 1, clip.Bottom);
  for (int y = top; y < bottom; ++y) {
    // The centre rows y - After .. y + Before; x runs one way along them, so the
    // span's ends come from the first and last of them.
    const CentreRow& a = centre[static_cast<std::size_t>(std::max(y - reach.After - firstY, 0))];
    const CentreRow& b =
        centre[static_cast<std::size_t>(std::min(y + reach.Before - firstY, lastRow))];
    const int left = std::max(std::min(a.Low, b.Low) - reach.Before, clip.Left);
    const int right = std::min(std::max(a.High, b.High) + reach.After + 1, clip.Right);
    if (left >= right) continue;
    FillPixels(pixels + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(left),
               static_cast<std::size_t>(right - left), ink);
  }
}

// A short wide solid line of `width`; false when it is not short (nothing drawn then).
bool DrawWideShort(Framebuffer& target, const Rect& clip, std::uint32_t ink, int width, Point from,
                   Point to) {
  // The few steps of a chart's wide curve, its rows collected on the stack; the rows
  // then as for any wide line, clipped one by one.
  if (!IsNear(from) || !IsNear(to)) return false;
  if (std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)) > static_cast<int>(ShortLineSteps))
    return false;
  std::array<CentreRow, ShortLineSteps> centre;
  std::size_t count = 0;
  ForEachPathPoint(from, to, [&](Point p) { AddCentrePoint(centre.data(), count, p); });
  FillCentreRows(target, clip, ink, centre.data(), count, ReachOf(width));
  return true;
}

// Fills, for each column from `left` on, the rows [first, second) of its span. Four
// neighbouring columns share most of their rows on a curve drawn with a wide pen:
// the rows all four take are written as one 16-byte store each, the rest pixel by
// pixel.
void FillColumnSpans(std::uint32_t* pixels, std::size_t stride, int left,
                     std::span<const std::pair<int, int>> spans, std::uint32_t ink) {
  const auto column = [&](int x, int top, int bottom) {
    std::uint32_t* p =
        pixels + static_cast<std::size_t>(top) * stride + static_cast<std::size_t>(x);
    for (int y = top; y < bottom; ++y, p += stride) *p = ink;
  };
  constexpr std::size_t Four = 4;
  const std::array<std::uint32_t, Four> four{ink, ink, ink, ink};
  std::size_t i = 0;
  for (; i + Four <= spans.size(); i += Four) {
    const int x = left + static_cast<int>(i);
    int top = spans[i].first, bottom = spans[i].second;
    for (std::size_t k = 1; k < Four; ++k) {
      top = std::max(top, spans[i + k].first);
      bottom = std::min(bottom, spans[i + k].second);
    }
    if (top >= bottom) {
      for (std::size_t k = 0; k < Four; ++k)
        column(x + static_cast<int>(k), spans[i + k].first, spans[i + k].second);
      continue;
    }
    std::uint32_t* p =
        pixels + static_cast<std::size_t>(top) * stride + static_cast<std::size_t>(x);
    for (int y = top; y < bottom; ++y, p += stride) std::memcpy(p, four.data(), sizeof(four));
    for (std::size_t k = 0; k < Four; ++k) {
      const auto [first, second] = spans[i + k];
      column(x + static_cast<int>(k), first, top);
      column(x + static_cast<int>(k), bottom, second);
    }
  }
  for (; i < spans.size(); ++i) column(left + static_cast<int>(i), spans[i].first, spans[i].second);
}

}  // namespace

DeviceContext::DeviceContext(Framebuffer& target) : DeviceContext(target, target.Bounds()) {}

DeviceContext::DeviceContext(Framebuffer& target, const Rect& clip)
    : target_(target), clip_(clip.Intersected(target.Bounds())) {}

void DeviceContext::SetClip(const Rect& clip) {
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
  position_ = Point{x, y};
  if (pen_.Style == PenStyle::Null || clip_.Empty()) return;
  // The curves of the charts are hundreds of lines a pixel or two long, and the
  // frames and bars straight ones: both are drawn without the set-up of a path.
  if (pen_.Style == PenStyle::Solid && (from.X == x || from.Y == y))
    return DrawStraight(from, {x, y});
  // A long horizontal dotted line keeps the path below, which writes a period at a time.
  const bool longDottedRow = from.Y == y && std::abs(x - from.X) >= WideRun;
  if ((pen_.Style == PenStyle::Dotted || pen_.Width <= 1) && !longDottedRow &&
      clip_.Contains(from.X, from.Y) && clip_.Contains(x, y))
    return DrawThinInside(from, {x, y});

  if (pen_.Style == PenStyle::Solid && pen_.Width > 1 &&
      DrawWideShort(target_, clip_, Framebuffer::Pack(pen_.Colour), pen_.Width, from, {x, y}))
    return;

  const LinePath path(from, Point{x, y});
  if (path.Steps() == 0) return;
  const bool dotted = pen_.Style == PenStyle::Dotted;
  const Reach reach = ReachOf(dotted ? 1 : pen_.Width);
  // Straight once its ends are clamped: ends far outside that differ only there.
  if (!dotted && path.AxisAligned()) return DrawStraight(from, {x, y});
  // A point matters when its square touches the clip.
  const Rect area{clip_.Left - reach.After, clip_.Top - reach.After, clip_.Right + reach.Before,
                  clip_.Bottom + reach.Before};
  const LinePath::Range visible = path.Within(area);
  if (visible.First >= visible.Last) return;

  std::uint32_t* pixels = target_.Data();
  const auto stride = static_cast<std::size_t>(target_.Width());
  const std::uint32_t ink = Framebuffer::Pack(pen_.Colour);
  if (dotted) {
    DrawDotted(target_, path, visible, ink, Framebuffer::Pack(bkColour_));
    return;
  }
  if (reach.Before == 0 && reach.After == 0) {
    path.ForEach(visible.First, visible.Last, [&](Point p) {
      pixels[static_cast<std::size_t>(p.Y) * stride + static_cast<std::size_t>(p.X)] = ink;
    });
    return;
  }
  // Row by row: a row takes the squares of the points within reach of it above and
  // below, and since the path moves at most one pixel sideways per point, their union
  // is one span, written once however many squares overlap in it. First the path's
  // x range on each of its rows, which follow each other one apart.
  thread_local std::vector<CentreRow> centre;
  // A row for every step at the most, so the rows are kept in place as they grow.
  centre.resize(static_cast<std::size_t>(visible.Last - visible.First));
  std::size_t count = 0;
  // A path longer along x a row at a time, each row its own.
  const bool byRows = path.ForEachRow(visible.First, visible.Last, [&](int y, int x0, int x1) {
    centre[count++] = CentreRow{y, std::min(x0, x1), std::max(x0, x1)};
  });
  if (!byRows) {
    path.ForEach(visible.First, visible.Last,
                 [&](Point p) { AddCentrePoint(centre.data(), count, p); });
  }
  FillCentreRows(target_, clip_, ink, centre.data(), count, reach);
}

void DeviceContext::DrawThinInside(Point from, Point to) {
  StepThin(target_.Data(), static_cast<std::ptrdiff_t>(target_.Width()), from, to,
           Framebuffer::Pack(pen_.Colour), Framebuffer::Pack(bkColour_),
           pen_.Style == PenStyle::Dotted);
}

Rect DeviceContext::StraightRect(Point from, Point to) const {
  // The squares along a straight run make one rectangle, from p0 to the point before
  // the end.
  const auto clamp = [](int v) { return std::clamp(v, -LinePath::Limit, LinePath::Limit); };
  const Point a{clamp(from.X), clamp(from.Y)}, end{clamp(to.X), clamp(to.Y)};
  if (end == a) return Rect{};
  // One pixel back from the end towards the start.
  const auto back = [](int e, int start) { return e == start ? e : e > start ? e - 1 : e + 1; };
  const Point b{back(end.X, a.X), back(end.Y, a.Y)};
  const Reach reach = ReachOf(pen_.Width);
  return Rect{std::min(a.X, b.X) - reach.Before, std::min(a.Y, b.Y) - reach.Before,
              std::max(a.X, b.X) + reach.After + 1, std::max(a.Y, b.Y) + reach.After + 1};
}

void DeviceContext::DrawStraight(Point from, Point to) {
  const Rect r = StraightRect(from, to);
  if (!r.Empty()) FillClipped(r, pen_.Colour);
}

void DeviceContext::FillRects(std::span<const Rect> rects, Rgb colour) {
  for (const Rect& r : rects) FillClipped(r, colour);
}

void DeviceContext::PolylineTo(std::span<const Point> points) {
  if (points.empty()) return;
  // A thin or dotted polyline wholly inside the clip: each segment straight onto the
  // pixels, in order, as LineTo would draw it there.
  const bool thin =
      pen_.Style == PenStyle::Dotted || (pen_.Style == PenStyle::Solid && pen_.Width <= 1);
  if (thin && clip_.Contains(position_.X, position_.Y) &&
      std::all_of(points.begin(), points.end(),
                  [this](const Point& p) { return clip_.Contains(p.X, p.Y); })) {
    std::uint32_t* pixels = target_.Data();
    const auto stride = static_cast<std::ptrdiff_t>(target_.Width());
    const std::uint32_t ink = Framebuffer::Pack(pen_.Colour), gap = Framebuffer::Pack(bkColour_);
    const bool dotted = pen_.Style == PenStyle::Dotted;
    Point from = position_;
    for (const Point& to : points) StepThin(pixels, stride, from, to, ink, gap, dotted), from = to;
    position_ = points.back();
    return;
  }
  if (pen_.Style == PenStyle::Solid && !clip_.Empty() && DrawRisingInX(points)) {
    position_ = points.back();
    return;
  }
  for (const Point& p : points) LineTo(p.X, p.Y);
}

bool DeviceContext::DrawRisingInX(std::span<const Point> points) {
  // Same colour everywhere, so the squares of all the segments' points can be laid
  // down in any order: a curve over time (x one further per draw) is drawn a column at
  // a time. Its points move at most one pixel at a step and never back in x, so a
  // column holds one run of them, and the squares around a column's runs make one
  // span of it.
  Point last = position_;
  if (!IsNear(last)) return false;
  for (const Point& p : points) {
    if (!IsNear(p) || p.X < last.X) return false;
    last = p;
  }
  const int firstX = position_.X;
  // Both ends are near, so the width fits an int.
  const int width = last.X - firstX + 1;
  if (width > MostRisingColumns) return false;
  const auto columns = static_cast<std::size_t>(width);

  // The y run of the centre path in each column, from every segment's points but its
  // end (the next one starts there; the last end is left out, as LineTo leaves it).
  thread_local std::vector<std::pair<int, int>> runs;
  runs.assign(columns, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()});
  Point from = position_;
  for (const Point& to : points) {
    ForEachPathPoint(from, to, [&](Point p) {
      auto& [low, high] = runs[static_cast<std::size_t>(p.X - firstX)];
      low = std::min(low, p.Y);
      high = std::max(high, p.Y);
    });
    from = to;
  }

  const Reach reach = ReachOf(pen_.Width);
  const std::uint32_t ink = Framebuffer::Pack(pen_.Colour);
  const auto stride = static_cast<std::size_t>(target_.Width());
  const int left = std::max(firstX - reach.Before, clip_.Left);
  const int right = std::min(last.X + reach.After + 1, clip_.Right);
  if (left >= right) return true;
  // The span of rows each column takes, empty where it takes none.
  thread_local std::vector<std::pair<int, int>> spans;
  spans.resize(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x) {
    // Column x takes the squares of the path's columns x - After .. x + Before.
    int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
    const int from = std::max(x - reach.After, firstX), to = std::min(x + reach.Before, last.X);
    for (int c = from; c <= to; ++c) {
      const auto& run = runs[static_cast<std::size_t>(c - firstX)];
      low = std::min(low, run.first);
      high = std::max(high, run.second);
    }
    auto& span = spans[static_cast<std::size_t>(x - left)];
    span = low > high ? std::pair{0, 0}
                      : std::pair{std::max(low - reach.Before, clip_.Top),
                                  std::min(high + reach.After + 1, clip_.Bottom)};
  }
  FillColumnSpans(target_.Data(), stride, left, spans, ink);
  return true;
}

void DeviceContext::Lines(std::span<const std::pair<Point, Point>> segments) {
  if (segments.empty()) return;
  if (pen_.Style != PenStyle::Solid || clip_.Empty()) {
    for (const auto& [from, to] : segments) MoveTo(from.X, from.Y), LineTo(to.X, to.Y);
    return;
  }
  // One colour, so the order of the lines does not matter and the straight ones (the
  // bars of a chart) can share one pass down the rows.
  constexpr std::size_t Batch = 64;
  std::array<Rect, Batch> rects{};
  std::size_t count = 0;
  const auto flush = [&] {
    target_.FillRects(std::span<const Rect>(rects.data(), count), pen_.Colour);
    count = 0;
  };
  for (const auto& [from, to] : segments) {
    if (from.X != to.X && from.Y != to.Y) {
      MoveTo(from.X, from.Y);
      LineTo(to.X, to.Y);
      continue;
    }
    const Rect r = StraightRect(from, to).Intersected(clip_);
    if (r.Empty()) continue;
    rects[count++] = r;
    if (count == Batch) flush();
  }
  flush();
  position_ = segments.back().second;
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  const auto clamp = [](int v) { return std::clamp(v, -LinePath::Limit, LinePath::Limit); };
  left = clamp(left);
  top = clamp(top);
  right = clamp(right);
  bottom = clamp(bottom);
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  const Rect interior{left, top, right, bottom};
  switch (pen_.Style) {
    case PenStyle::Null:
      if (!brush_.Hollow) FillClipped(interior, brush_.Colour);
      return;
    case PenStyle::Dotted: {
      if (!brush_.Hollow) FillClipped(interior, brush_.Colour);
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
      // outer and inner edges, filled as four strips. The brush shows only inside
      // the band, so only that part is filled, each pixel written once.
      const Reach r = ReachOf(pen_.Width);
      const Rect outer{left - r.Before, top - r.Before, right + r.After, bottom + r.After};
      const Rect inner{left + r.After + 1, top + r.After + 1, right - 1 - r.Before,
                       bottom - 1 - r.Before};
      // A border in the brush's colour makes the box one rectangle of it, as the
      // tables' cell wipes are.
      if (inner.Empty() || (!brush_.Hollow && brush_.Colour == pen_.Colour)) {
        FillClipped(outer, pen_.Colour);
        return;
      }
      FillClipped(Rect{outer.Left, outer.Top, outer.Right, inner.Top}, pen_.Colour);
      FillClipped(Rect{outer.Left, inner.Bottom, outer.Right, outer.Bottom}, pen_.Colour);
      const Rect left = Rect{outer.Left, inner.Top, inner.Left, inner.Bottom}.Intersected(clip_);
      const Rect right = Rect{inner.Right, inner.Top, outer.Right, inner.Bottom}.Intersected(clip_);
      if (brush_.Hollow) {
        FillClipped(left, pen_.Colour);
        FillClipped(right, pen_.Colour);
        return;
      }
      // The sides and the interior share their rows: each row written whole while it
      // is at hand, rather than each side afterwards down its own column.
      const Rect middle = inner.Intersected(clip_);
      const int top = std::max(inner.Top, clip_.Top), bottom = std::min(inner.Bottom, clip_.Bottom);
      const std::uint32_t ink = Framebuffer::Pack(pen_.Colour);
      const std::uint32_t fill = Framebuffer::Pack(brush_.Colour);
      const auto stride = static_cast<std::size_t>(target_.Width());
      const auto span = [](std::uint32_t* row, const Rect& r, std::uint32_t v) {
        if (r.Left < r.Right)
          FillPixels(row + r.Left, static_cast<std::size_t>(r.Right - r.Left), v);
      };
      if (clip_.Left <= outer.Left && outer.Right <= clip_.Right) {
        // Rows the framebuffer fills as a single run (a screen's background box): that
        // one fill, then the sides.
        if (const Rect rows{outer.Left, top, outer.Right, bottom}; target_.FillsAsOneRun(rows)) {
          target_.FillRect(rows, brush_.Colour);
          for (int y = top; y < bottom; ++y) {
            std::uint32_t* row = target_.Data() + static_cast<std::size_t>(y) * stride;
            span(row, left, ink);
            span(row, right, ink);
          }
          return;
        }
        // The whole row at once in the brush's colour, then its two sides over it, in
        // lines the fill has just brought in: one fill a row, no stall on a side's
        // first store.
        for (int y = top; y < bottom; ++y) {
          std::uint32_t* row = target_.Data() + static_cast<std::size_t>(y) * stride;
          FillPixels(row + outer.Left, static_cast<std::size_t>(outer.Right - outer.Left), fill);
          span(row, left, ink);
          span(row, right, ink);
        }
        return;
      }
      for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = target_.Data() + static_cast<std::size_t>(y) * stride;
        span(row, left, ink);
        span(row, middle, fill);
        span(row, right, ink);
      }
      return;
    }
  }
}

void DeviceContext::TextOut(int x, int y, const char* text, int length) {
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
    const std::uint32_t* from =
        source.Data() + static_cast<std::size_t>(row - y) * source.Width() + (dest.Left - x);
    std::uint32_t* to =
        target_.Data() + static_cast<std::size_t>(row) * target_.Width() + dest.Left;
    std::copy(from, from + width, to);
  }
}
