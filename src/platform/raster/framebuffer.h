#pragma once

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <span>
#include <vector>

#include "platform/raster/geometry.h"
#include "platform/raster/palette.h"

// The one fill of the drawing layer: sets `count` pixels from `first` on to `value`.
// The C library's 32-bit fill runs at memset speed, with the widest stores of the
// machine it runs on; the rows of a chart's bars and of its frames, a few pixels, are
// written here, where a call would cost more than they do.
inline void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t value) {
  static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "wmemset fills 32-bit pixels");
  constexpr std::size_t ShortRun = 16;
  if (count < ShortRun) {
    for (std::size_t i = 0; i < count; ++i) first[i] = value;
    return;
  }
  std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(value), count);
}

// A window's pixels, 32 bits each as 0xFFRRGGBB (the layout of QImage::Format_RGB32),
// row by row from the top. Reads and writes outside the buffer are ignored.
class Framebuffer {
 public:
  Framebuffer(int width, int height, Rgb fill = Palette::LightGrey);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return Rect{0, 0, width_, height_}; }

  Rgb At(int x, int y) const;
  void Set(int x, int y, Rgb colour);
  void Fill(Rgb colour) { FillRect(Bounds(), colour); }
  // The part of `r` inside the framebuffer, row by row with FillPixels.
  void FillRect(const Rect& r, Rgb colour);
  // FillRect on each of `rects` in turn.
  void FillRects(std::span<const Rect> rects, Rgb colour) {
    for (const Rect& r : rects) FillRect(r, colour);
  }

  const std::uint32_t* Data() const { return pixels_.data(); }
  std::uint32_t* Data() { return pixels_.data(); }

  static constexpr std::uint32_t Pack(Rgb c) {
    return 0xFF000000u | (std::uint32_t{c.R} << 16) | (std::uint32_t{c.G} << 8) | c.B;
  }
  static constexpr Rgb Unpack(std::uint32_t v) {
    return Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
               static_cast<std::uint8_t>(v)};
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};
