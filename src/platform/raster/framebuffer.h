#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/raster/geometry.h"
#include "platform/raster/palette.h"

// A run this short is written with a few overlapping stores.
constexpr std::size_t ShortRun = 16;

// Sets `count` pixels (at least ShortRun) from `first` on to `value`.
void FillLongPixels(std::uint32_t* first, std::size_t count, std::uint32_t value);

// Sets `count` pixels from `first` on to `value`, at the speed of memset. A short run
// is written here without a loop: as two or four 16-byte stores that may overlap, or
// three single ones, so that runs of changing length (the rows of a slanting wide
// line) cost no mispredicted loop exit each.
inline void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t value) {
  if (count >= ShortRun) return FillLongPixels(first, count, value);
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
  void Fill(Rgb colour);
  void FillRect(const Rect& r, Rgb colour);
  // Whether FillRect fills `r` (inside the framebuffer) as one run from its first row's
  // start to its last row's end, as it does whole rows and rows nearly as wide.
  bool FillsAsOneRun(const Rect& r) const;
  // Fills each of `rects` in `colour`, as FillRect on each in turn would.
  void FillRects(std::span<const Rect> rects, Rgb colour);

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
