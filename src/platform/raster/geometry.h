#pragma once

#include <algorithm>
#include <cstdint>

#include "base/point.h"

// Colours and rectangles of our drawing layer. A Rect's right and bottom edges are
// exclusive: it covers Left..Right-1 by Top..Bottom-1.

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(int x, int y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  constexpr Rect Intersected(const Rect& o) const {
    return Rect{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
                std::min(Bottom, o.Bottom)};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
