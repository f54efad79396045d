#include "platform/raster/line_path.h"

#include <algorithm>

std::int64_t LinePath::Minor(std::int64_t i) const {
  if (major_ == 0) return 0;
  // round(i * minor / major), a tie going up, i.e. away from the start.
  return (2 * i * minor_ + major_) / (2 * major_);
}

Point LinePath::At(std::int64_t i) const {
  if (i == 0) return from_;
  const std::int64_t m = Minor(i);
  const std::int64_t dx = xMajor_ ? i : m;
  const std::int64_t dy = xMajor_ ? m : i;
  return Point{static_cast<int>(from_.X + sx_ * dx), static_cast<int>(from_.Y + sy_ * dy)};
}

// Points whose coordinate start + sign * offset(i) lies in [low, high), where the
// offset is i itself along the longer axis and Minor(i) along the shorter one; both
// never decrease with i, so the range is one run of steps.
LinePath::Range LinePath::Along(std::int64_t start, int sign, std::int64_t low, std::int64_t high,
                                bool major) const {
  // The offsets that qualify: [offLow, offHigh).
  const std::int64_t offLow = sign > 0 ? low - start : start - high + 1;
  const std::int64_t offHigh = sign > 0 ? high - start : start - low + 1;
  if (major) return Range{offLow, offHigh};
  // The first step whose offset reaches `target`, by bisection over 0 .. steps.
  const auto firstReaching = [this](std::int64_t target) {
    std::int64_t lo = 0, hi = steps_;
    if (Minor(hi) < target) return hi + 1;
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (Minor(mid) >= target)
        hi = mid;
      else
        lo = mid + 1;
    }
    return lo;
  };
  return Range{firstReaching(offLow), firstReaching(offHigh)};
}

LinePath::Range LinePath::Crossing(const Rect& area) const {
  const Range rx = Along(from_.X, sx_, area.Left, area.Right, xMajor_);
  const Range ry = Along(from_.Y, sy_, area.Top, area.Bottom, !xMajor_);
  const std::int64_t first = std::max<std::int64_t>({0, rx.First, ry.First});
  const std::int64_t last = std::min<std::int64_t>({steps_, rx.Last, ry.Last});
  return first < last ? Range{first, last} : Range{};
}
