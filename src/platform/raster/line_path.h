#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/raster/geometry.h"

// The centre path of a line from `from` to `to`: points 0 .. Steps()-1, one per step
// along the longer axis, the other coordinate rounded to nearest with ties away from
// the start. The end point itself (point Steps()) is not part of it. Any point can be
// computed directly, so a caller can start and stop wherever the clip allows.
class LinePath {
 public:
  // Ends beyond this are clamped, so that the arithmetic below stays in 64 bits.
  static constexpr int Limit = 1 << 28;

  // Inline, with Within's first test: a chart's curve is hundreds of lines a pixel or
  // two long, each set up on its own (PaintBacktestOfRules: 6.2 clears out of line,
  // 5.6 inline).
  LinePath(Point from, Point to)
      : from_{Clamp(from.X), Clamp(from.Y)},
        to_{Clamp(to.X), Clamp(to.Y)},
        sx_(to_.X < from_.X ? -1 : 1),
        sy_(to_.Y < from_.Y ? -1 : 1) {
    const std::int64_t adx = std::abs(std::int64_t{to_.X} - from_.X);
    const std::int64_t ady = std::abs(std::int64_t{to_.Y} - from_.Y);
    xMajor_ = adx >= ady;
    major_ = xMajor_ ? adx : ady;
    minor_ = xMajor_ ? ady : adx;
    steps_ = major_;
  }

  std::int64_t Steps() const { return steps_; }
  Point At(std::int64_t i) const;
  // Whether the path is longer along x (a tie counts as x), so that its runs are rows.
  bool XMajor() const { return xMajor_; }

  // The half-open range [First, Last) of the points that lie within `area`
  // (Left..Right-1 by Top..Bottom-1); empty when none does.
  struct Range {
    std::int64_t First = 0;
    std::int64_t Last = 0;
  };
  Range Within(const Rect& area) const {
    if (area.Empty() || steps_ == 0) return Range{};
    // Most lines lie wholly inside: no search for where they enter and leave.
    if (std::min(from_.X, to_.X) >= area.Left && std::max(from_.X, to_.X) < area.Right &&
        std::min(from_.Y, to_.Y) >= area.Top && std::max(from_.Y, to_.Y) < area.Bottom)
      return Range{0, steps_};
    return Crossing(area);
  }

  // The one walk of a line: calls visit(index, first, last) for each run of the points
  // first .. last-1, in order. A run is the points from point `index` (at `first`) to
  // the point at `last` that share their place on the shorter axis: part of a row for
  // a path longer along x, of a column otherwise. A line along an axis is one run,
  // whatever its length. The stepping needs no division per point.
  template <typename Visit>
  void ForEachRun(std::int64_t first, std::int64_t last, Visit&& visit) const {
    if (first >= last) return;
    const Point start = At(first);
    const auto along = [this](Point p, std::int64_t n) {
      return xMajor_ ? Point{static_cast<int>(p.X + sx_ * n), p.Y}
                     : Point{p.X, static_cast<int>(p.Y + sy_ * n)};
    };
    if (minor_ == 0) return visit(first, start, along(start, last - 1 - first));
    const std::int64_t period = 2 * major_;
    // From the start, as most lines are drawn, the remainder needs no division.
    std::int64_t rest = first == 0 ? major_ : (2 * first * minor_ + major_) % period;
    Point runFirst = start;
    std::int64_t runStart = first;
    const auto emit = [&](std::int64_t end) {
      const Point runLast = along(runFirst, end - 1 - runStart);
      visit(runStart, runFirst, runLast);
      // The next run starts one step further on, one place over on the shorter axis.
      runFirst = along(runLast, 1);
      (xMajor_ ? runFirst.Y : runFirst.X) += xMajor_ ? sy_ : sx_;
      runStart = end;
    };
    for (std::int64_t i = first; i + 1 < last; ++i) {
      rest += 2 * minor_;
      if (rest >= period) {
        rest -= period;
        emit(i + 1);
      }
    }
    emit(last);
  }

 private:
  static int Clamp(int v) { return std::clamp(v, -Limit, Limit); }
  // Within for a line that leaves the area.
  Range Crossing(const Rect& area) const;
  std::int64_t Minor(std::int64_t i) const;  // offset along the shorter axis
  Range Along(std::int64_t start, int sign, std::int64_t low, std::int64_t high, bool major) const;

  Point from_;
  Point to_;
  int sx_;
  int sy_;
  bool xMajor_;
  std::int64_t major_;  // |dx| or |dy|, the longer
  std::int64_t minor_;
  std::int64_t steps_;
};
