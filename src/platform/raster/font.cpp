#include "platform/raster/font.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/raster/font_data.h"

namespace ScreenFont {
namespace {

constexpr int ExpandBits = 4;
constexpr unsigned ExpandMask = (1u << ExpandBits) - 1u;

const Glyph& GlyphOf(char c) {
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
  // Clipped once for the whole run: the rows of the line and the columns of its cells
  // that lie inside.
  const Rect c = clip.Intersected(target.Bounds());
  const int top = std::max(y, c.Top);
  const int bottom = std::min(y + LineHeight, c.Bottom);
  if (top >= bottom || x >= c.Right) return;
  const long end = static_cast<long>(x) + TextWidth(text);
  const int left = std::max(x, c.Left);
  const int right = static_cast<int>(std::min<long>(end, c.Right));
  if (left >= right) return;

  // The cells' paper as one rectangle: a text drawn over an older one at the same
  // place leaves nothing of it inside its cells. Then only the rows with ink.
  target.FillRect(Rect{left, top, right, bottom}, background);
  const std::uint32_t ink = Framebuffer::Pack(foreground);
  const std::uint32_t paper = Framebuffer::Pack(background);
  // Four bits of a glyph row as the four pixels they stand for.
  std::array<std::array<std::uint32_t, ExpandBits>, 1 << ExpandBits> expand{};
  for (std::size_t bits = 0; bits < expand.size(); ++bits)
    for (std::size_t k = 0; k < ExpandBits; ++k) expand[bits][k] = (bits >> k) & 1u ? ink : paper;

  std::uint32_t* pixels = target.Data();
  const auto stride = static_cast<std::size_t>(target.Width());
  for (char ch : text) {
    if (x >= right) break;
    const Glyph& g = GlyphOf(ch);
    const int cellRight = x + g.Advance;
    if (cellRight > left) {
      // Ink beyond the cell would be overwritten by the next cell, but not past the
      // end of the run; the font keeps none there anyway.
      const unsigned cellMask = (1u << g.Advance) - 1u;
      const int from = std::max(x, left);
      for (int row = top; row < bottom; ++row) {
        const unsigned mask = g.Rows[row - y] & cellMask;
        if (mask == 0) continue;
        std::uint32_t* out = pixels + static_cast<std::size_t>(row) * stride;
        int col = x;
        // Whole groups of four pixels while they start inside the run and end before
        // its right edge; a group that runs into the next cell is overwritten by it.
        if (col >= left)
          for (; col + ExpandBits <= right && col < cellRight; col += ExpandBits)
            std::memcpy(out + col, expand[(mask >> (col - x)) & ExpandMask].data(),
                        sizeof(expand[0]));
        for (col = std::max(col, from); col < std::min(cellRight, right); ++col)
          out[col] = (mask >> (col - x)) & 1u ? ink : paper;
      }
    }
    x = cellRight;
  }
}

}  // namespace ScreenFont
