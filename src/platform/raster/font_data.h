#pragma once

#include <cstdint>

// The embedded font's glyphs, generated from the packaged bitmap font by
// tools/make_font.py. Glyph i is character 32 + i; row r of a glyph is row r of the
// 16-pixel text line, and bit x of a row is ink in column x of the character's cell.
// All ink lies inside the cell (columns 0 to Advance - 1).
namespace ScreenFont {

struct Glyph {
  std::uint8_t Advance;
  std::uint16_t Rows[16];
};

constexpr int FirstGlyph = 32;
constexpr int LastGlyph = 126;
extern const Glyph Glyphs[LastGlyph - FirstGlyph + 1];

}  // namespace ScreenFont
