#pragma once

#include <string_view>

#include "platform/raster/framebuffer.h"
#include "platform/raster/geometry.h"

// The one embedded proportional bitmap font of every screen and dialog. Text is laid
// out in lines 16 pixels high; digit and capital ink lies in rows 3 to 12 of a line.
namespace ScreenFont {

constexpr int LineHeight = 16;

// Advance width of one character in pixels (characters outside printable ASCII
// measure as a blank).
int CharWidth(char c);
int TextWidth(std::string_view text);

// Paints the cells of `text` in `background`, then its glyphs in `foreground`, with
// the line's top-left corner at (x, y); nothing outside `clip` changes.
void DrawText(Framebuffer& target, const Rect& clip, int x, int y, std::string_view text,
              Rgb foreground, Rgb background);

}  // namespace ScreenFont
