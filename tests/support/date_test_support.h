#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/concat.h"
#include "platform/raster/device_context.h"
#include "platform/raster/font.h"

// Checks on a window's pixels that hold whatever font is embedded.

inline std::string Describe(Rgb c) {
  return Concat(
      {"(", std::to_string(c.R), ",", std::to_string(c.G), ",", std::to_string(c.B), ")"});
}

inline void ExpectPixel(const Framebuffer& fb, int x, int y, Rgb want, std::string_view what) {
  const Rgb got = fb.At(x, y);
  EXPECT_EQ(got, want) << what << " at (" << x << ", " << y << "): " << Describe(got)
                       << " instead of " << Describe(want);
}

// True when `fb` shows exactly `text` in `fg` on `bg` with its top-left corner at (x, y):
// drawing the text there again changes no pixel of its cells. `rows` leaves out the
// bottom of the line where a text drawn later covers it.
inline bool ShowsText(const Framebuffer& fb, int x, int y, std::string_view text, Rgb fg, Rgb bg,
                      int rows = ScreenFont::LineHeight) {
  Framebuffer copy = fb;
  DeviceContext dc(copy);
  dc.SetTextColor(fg);
  dc.SetBkColor(bg);
  dc.TextOut(x, y, text);
  const int right = x + ScreenFont::TextWidth(text);
  for (int py = y; py < y + rows; ++py)
    for (int px = x; px < right; ++px)
      if (copy.At(px, py) != fb.At(px, py)) return false;
  return true;
}

// True when any pixel of `r` has colour `c`.
inline bool AnyPixel(const Framebuffer& fb, const Rect& r, Rgb c) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (fb.At(x, y) == c) return true;
  return false;
}
