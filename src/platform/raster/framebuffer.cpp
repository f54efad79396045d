/*
 * Allocates the packed pixels and reads or writes them singly, each access bounds-checked.
 */
#include "platform/raster/framebuffer.h"

#include <algorithm>

// pixels_ is sized from the clamped width_ and height_, so both must stay declared before it.
Framebuffer::Framebuffer(int width, int height, Rgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Pack(fill)) {}

Rgb Framebuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgb{};
  return Unpack(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Framebuffer::Set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = Pack(colour);
}
