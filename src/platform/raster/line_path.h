#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/raster/geometry.h"

// The centre path of a line from `from` to `to`: points 0 .. Steps()-1, one per step
// along the longer axis, the other coordinate rounded to nearest with ties away from
// the start. The end point itself (point Steps()) is not part of it. Any point can be
// computed directly, so a caller can start and stop wherever the clip allows.
class LinePath {
 public:
  // Ends beyond this are clamped, so that the arithmetic below stays in 64 bits.
  static constexpr int Limit = 1 << 28;

  LinePath(Point from, Point to);

  std::int64_t Steps() const { return steps_; }
  Point At(std::int64_t i) const;

  // The half-open range [First, Last) of the points that lie within `area`
  // (Left..Right-1 by Top..Bottom-1); empty when none does.
  struct Range {
    std::int64_t First = 0;
    std::int64_t Last = 0;
  };
  Range Within(const Rect& area) const;

  // Whether the line runs along the x or the y axis (then it is a plain rectangle).
  bool AxisAligned() const { return minor_ == 0; }

  // Calls visit(point) for the points first .. last-1 in order, stepping without a
  // division per point.
  template <typename Visit>
  void ForEach(std::int64_t first, std::int64_t last, Visit&& visit) const {
    if (first >= last) return;
    Point p = At(first);
    if (major_ == 0) return visit(p);
    const std::int64_t period = 2 * major_;
    // From the start, as most lines are drawn, the remainder needs no division.
    std::int64_t rest = first == 0 ? major_ : (2 * first * minor_ + major_) % period;
    for (std::int64_t i = first;;) {
      visit(p);
      if (++i == last) return;
      (xMajor_ ? p.X : p.Y) += xMajor_ ? sx_ : sy_;
      rest += 2 * minor_;
      if (rest >= period) {
        rest -= period;
        (xMajor_ ? p.Y : p.X) += xMajor_ ? sy_ : sx_;
      }
    }
  }

  // For a path longer along x: calls visit(y, xFirst, xLast) once for each row of the
  // points first .. last-1, in order, the row's points running from xFirst to xLast.
  // A row costs one division however many points it has, where ForEach steps through
  // every point. False, visiting nothing, for a path longer along y.
  template <typename Visit>
  bool ForEachRow(std::int64_t first, std::int64_t last, Visit&& visit) const {
    if (!xMajor_) return false;
    if (first >= last) return true;
    const Point p = At(first);
    if (minor_ == 0) {
      visit(p.Y, p.X, static_cast<int>(p.X + sx_ * (last - 1 - first)));
      return true;
    }
    const std::int64_t period = 2 * major_;
    std::int64_t rest = first == 0 ? major_ : (2 * first * minor_ + major_) % period;
    std::int64_t x = p.X, y = p.Y;
    for (std::int64_t i = first; i < last;) {
      // The points of this row: until the step whose remainder reaches the period.
      const std::int64_t run = std::min((period - rest + 2 * minor_ - 1) / (2 * minor_), last - i);
      visit(static_cast<int>(y), static_cast<int>(x), static_cast<int>(x + sx_ * (run - 1)));
      i += run;
      x += sx_ * run;
      y += sy_;
      rest += run * 2 * minor_ - period;
    }
    return true;
  }

 private:
  std::int64_t Minor(std::int64_t i) const;  // offset along the shorter axis
  Range Along(std::int64_t start, int sign, std::int64_t low, std::int64_t high, bool major) const;

  Point from_;
  Point to_;
  bool xMajor_;
  int sx_;
  int sy_;
  std::int64_t major_;  // |dx| or |dy|, the longer
  std::int64_t minor_;
  std::int64_t steps_;
};

// The points of LinePath(from, to) in order, without its set-up, for ends well inside
// the range where coordinates are clamped (the short steps of a chart's curve): the
// same stepping as LinePath::ForEach from the start.
template <typename Visit>
void ForEachPathPoint(Point from, Point to, Visit&& visit) {
  const int dx = to.X - from.X, dy = to.Y - from.Y;
  const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const int major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  Point p = from;
  int rest = major;
  for (int i = 0; i < major; ++i) {
    visit(p);
    (xMajor ? p.X : p.Y) += xMajor ? sx : sy;
    rest += 2 * minor;
    if (rest >= 2 * major) {
      rest -= 2 * major;
      (xMajor ? p.Y : p.X) += xMajor ? sy : sx;
    }
  }
}
