/*
 * Measures and paints text with the embedded glyph table. Measuring and drawing share GlyphOf and
 * the same Advance, so TextWidth gives exactly the distance DrawText moves its pen, which wrapping
 * and centring depend on. No state is kept between calls.
 */
#include "platform/raster/font.h"

#include <algorithm>
#include <cstdint>

#include "platform/raster/font_data.h"

namespace ScreenFont {
namespace {

const Glyph& GlyphOf(char c) {
  // Bytes from 128 up become 128..255 here, past LastGlyph, so they get the blank just as control
  // codes do.
  const int code = static_cast<unsigned char>(c);
  if (code < FirstGlyph || code > LastGlyph) return Glyphs[0];  // the blank
  return Glyphs[code - FirstGlyph];
}

}  // namespace

int CharWidth(char c) {
  return GlyphOf(c).Advance;
}

int TextWidth(std::string_view text) {
  int w = 0;
  for (char c : text) w += CharWidth(c);
  return w;
}

void DrawText(Framebuffer& target, const Rect& clip, int x, int y, std::string_view text,
              Rgb foreground, Rgb background) {
  const Rect c = clip.Intersected(target.Bounds());
  const int top = std::max(y, c.Top);
  const int bottom = std::min(y + LineHeight, c.Bottom);
  if (top >= bottom) return;
  const std::uint32_t ink = Framebuffer::Pack(foreground);
  const std::uint32_t paper = Framebuffer::Pack(background);
  std::uint32_t* pixels = target.Data();
  const int stride = target.Width();
  for (char ch : text) {
    // x never decreases, so once it passes the clip's right edge no later character can be
    // visible.
    if (x >= c.Right) break;
    const Glyph& g = GlyphOf(ch);
    const int left = std::max(x, c.Left);
    const int right = std::min(x + g.Advance, c.Right);
    if (left < right) {
      // The whole cell, paper and ink together: a text drawn over an older one at
      // the same place leaves nothing of it inside its cells.
      for (int row = top; row < bottom; ++row) {
        // The clamped bounds keep row - y in 0..15 and col - x inside the cell; with x = 10,
        // column 13 tests bit 3.
        const std::uint32_t mask = g.Rows[row - y];
        std::uint32_t* out = pixels + static_cast<std::size_t>(row) * stride;
        for (int col = left; col < right; ++col) out[col] = (mask >> (col - x)) & 1u ? ink : paper;
      }
    }
    x += g.Advance;
  }
}

}  // namespace ScreenFont
