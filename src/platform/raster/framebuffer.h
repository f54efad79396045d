#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <span>
#include <vector>

#include "platform/raster/geometry.h"
#include "platform/raster/palette.h"

// The one fill of the drawing layer: sets `count` pixels from `first` on to `value`.
// A long run takes the C library's 32-bit fill, which runs at memset speed with the
// widest stores of the machine it runs on. A short one (the rows of a chart's bars, a
// frame's sides, a table's cells) is written here without a loop, where a call would
// cost more than it does: as two or four 16-byte stores that may overlap, or three
// single ones, so that runs of changing length cost no mispredicted loop exit each
// (RefreshSkipping 0.87 clears with a plain loop, 0.72 so; PaintConjunction 3.9, 3.4).
inline void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t value) {
  static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "wmemset fills 32-bit pixels");
  constexpr std::size_t LongRun = 16;
  if (count >= LongRun) {
    std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(value), count);
    return;
  }
  const std::array<std::uint32_t, 4> four{value, value, value, value};
  if (count >= four.size()) {
    if (count > 2 * four.size()) {
      std::memcpy(first + four.size(), four.data(), sizeof(four));
      std::memcpy(first + count - 2 * four.size(), four.data(), sizeof(four));
    }
    std::memcpy(first, four.data(), sizeof(four));
    std::memcpy(first + count - four.size(), four.data(), sizeof(four));
    return;
  }
  if (count == 0) return;
  first[0] = value;
  first[count / 2] = value;
  first[count - 1] = value;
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
  // The part of `r` inside the framebuffer, row by row with FillPixels. Inline, as a
  // slanting line fills a rectangle for each of its rows or columns.
  void FillRect(const Rect& r, Rgb colour) {
    const Rect c = r.Intersected(Bounds());
    if (c.Empty()) return;
    const auto width = static_cast<std::size_t>(c.Right - c.Left);
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(c.Top) * Stride() +
                         static_cast<std::size_t>(c.Left);
    for (int y = c.Top; y < c.Bottom; ++y, row += Stride()) FillPixels(row, width, Pack(colour));
  }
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
  std::size_t Stride() const { return static_cast<std::size_t>(width_); }

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};
