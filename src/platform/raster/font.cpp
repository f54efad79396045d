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
  // Bytes from 128 up become 128..255 here, past LastGlyph, so they get the blank just as control
  // codes do.
  const int code = static_cast<unsigned char>(c);
  if (code < FirstGlyph || code > LastGlyph) return Glyphs[0];  // the blank
  return Glyphs[code - FirstGlyph];
}

// Four bits of a glyph row as the four pixels, paper and ink, that they stand for.
using Expansion = std::array<std::array<std::uint32_t, ExpandBits>, 1 << ExpandBits>;

// Kept for the colours of the last few texts: the chart labels are dozens of texts of
// one or two characters in the same colours, and a table's columns take turns in two
// or three; laying the table out again for each cost as much as drawing them.
const Expansion& ExpansionFor(std::uint32_t ink, std::uint32_t paper) {
  constexpr std::size_t Kept = 4;
  struct Laid {
    std::uint32_t Ink = 0, Paper = 0;  // never both a packed colour: nothing laid yet
    Expansion Table{};
  };
  thread_local std::array<Laid, Kept> laid{};
  thread_local std::size_t next = 0;
  for (const Laid& l : laid)
    if (l.Ink == ink && l.Paper == paper) return l.Table;
  Laid& l = laid[next];
  next = (next + 1) % Kept;
  for (std::size_t bits = 0; bits < l.Table.size(); ++bits)
    for (std::size_t k = 0; k < ExpandBits; ++k) l.Table[bits][k] = (bits >> k) & 1u ? ink : paper;
  l.Ink = ink;
  l.Paper = paper;
  return l.Table;
}

// The rows of a line that any of the glyphs inks, as [First, Last): digits and capitals
// leave the top four and the bottom three of the sixteen blank.
struct InkRows {
  int First = LineHeight;
  int Last = 0;
};

InkRows InkRowsOf(const Glyph& g) {
  // Counted once from the font itself, so no table beside it can disagree with it.
  static const auto rows = [] {
    std::array<InkRows, LastGlyph - FirstGlyph + 1> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (int row = 0; row < LineHeight; ++row) {
        if (Glyphs[i].Rows[row] == 0) continue;
        all[i].First = std::min(all[i].First, row);
        all[i].Last = row + 1;
      }
    }
    return all;
  }();
  return rows[static_cast<std::size_t>(&g - Glyphs)];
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

  // The run's end, and the rows that any of its glyphs inks.
  int end = x;
  InkRows inked{};
  for (char ch : text) {
    const Glyph& g = GlyphOf(ch);
    end += g.Advance;
    const InkRows r = InkRowsOf(g);
    inked.First = std::min(inked.First, r.First);
    inked.Last = std::max(inked.Last, r.Last);
  }
  const int left = std::max(x, c.Left);
  const int right = std::min(end, c.Right);
  if (left >= right) return;

  const std::uint32_t ink = Framebuffer::Pack(foreground);
  const std::uint32_t paper = Framebuffer::Pack(background);
  const Expansion& expand = ExpansionFor(ink, paper);

  // The rows no glyph of the run inks are paper from the first cell to the last: one
  // fill each, with the widest stores, where a glyph row writes four pixels at a time.
  const auto stride = static_cast<std::size_t>(target.Width());
  const int inkTop = std::clamp(y + inked.First, top, bottom);
  const int inkBottom = std::clamp(y + inked.Last, inkTop, bottom);
  const auto paperRow = [&](int row) {
    FillPixels(
        target.Data() + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(left),
        static_cast<std::size_t>(right - left), paper);
  };
  for (int row = top; row < inkTop; ++row) paperRow(row);
  for (int row = inkBottom; row < bottom; ++row) paperRow(row);
  if (inkTop >= inkBottom) return;

  std::uint32_t* firstRow = target.Data() + static_cast<std::size_t>(inkTop) * stride;
  const int rows = inkBottom - inkTop;
  for (char ch : text) {
    if (x >= right) break;
    const Glyph& g = GlyphOf(ch);
    const int cellRight = x + g.Advance;
    const std::uint16_t* glyphRows = g.Rows + (inkTop - y);
    // Every pixel of the cell is written, paper and ink together: a text drawn over
    // an older one at the same place leaves nothing of it inside its cells.
    const int groups = (g.Advance + ExpandBits - 1) / ExpandBits;
    if (x >= left && x + ExpandBits * groups <= right) {
      // Whole groups of four pixels; the part of the last group that runs into the
      // next cell is overwritten by that cell (no cell is narrower than a group's
      // spill, and no spill passes the run's end). One loop per number of groups
      // keeps the rows free of branches.
      std::uint32_t* out = firstRow + x;
      const auto put = [&](int row, int group) {
        const unsigned bits = (glyphRows[row] >> (ExpandBits * group)) & ExpandMask;
        std::memcpy(out + static_cast<std::size_t>(row) * stride + ExpandBits * group,
                    expand[bits].data(), sizeof(expand[0]));
      };
      // Any bit beyond the advance lands in the next cell, which overwrites it.
      switch (groups) {
        case 3:
          for (int row = 0; row < rows; ++row) put(row, 0), put(row, 1), put(row, 2);
          break;
        case 2:
          for (int row = 0; row < rows; ++row) put(row, 0), put(row, 1);
          break;
        default:
          for (int row = 0; row < rows; ++row)
            for (int group = 0; group < groups; ++group) put(row, group);
          break;
      }
    } else if (x >= left && cellRight <= right) {
      // A cell whose last group would run past the end of the run: the whole groups,
      // then the one to three pixels left as single stores.
      std::uint32_t* out = firstRow + x;
      const int whole = g.Advance / ExpandBits;
      const int rest = g.Advance % ExpandBits;
      for (int row = 0; row < rows; ++row, out += stride) {
        const unsigned bits = glyphRows[row];
        for (int group = 0; group < whole; ++group) {
          std::memcpy(out + ExpandBits * group,
                      expand[(bits >> (ExpandBits * group)) & ExpandMask].data(),
                      sizeof(expand[0]));
        }
        if (rest == 0) continue;
        const auto& tail = expand[(bits >> (ExpandBits * whole)) & ExpandMask];
        std::uint32_t* end = out + ExpandBits * whole;
        end[0] = tail[0];
        end[rest / 2] = tail[static_cast<std::size_t>(rest / 2)];
        end[rest - 1] = tail[static_cast<std::size_t>(rest - 1)];
      }
    } else if (cellRight > left) {
      // A cell cut by the clip: pixel by pixel.
      const int from = std::max(x, left), to = std::min(cellRight, right);
      const unsigned cellMask = (1u << g.Advance) - 1u;
      for (int row = 0; row < rows; ++row) {
        const unsigned mask = glyphRows[row] & cellMask;
        std::uint32_t* out = firstRow + static_cast<std::size_t>(row) * stride;
        for (int col = from; col < to; ++col) out[col] = (mask >> (col - x)) & 1u ? ink : paper;
      }
    }
    x = cellRight;
  }
}

}  // namespace ScreenFont
