#pragma once

#include <string_view>
#include <vector>

#include "platform/raster/framebuffer.h"
#include "platform/window/dialog_resource.h"

// How a dialog's controls are laid out in pixels with our font. Dialog units are
// doubled both ways; static texts are wrapped at their control's width into 16-pixel
// lines.
namespace DialogLayout {

constexpr int PixelsPerUnit = 2;

constexpr int ToPixels(int units) {
  return units * PixelsPerUnit;
}
Rect PixelRect(const DialogControl& c);

// Breaks `text` into lines no wider than `width` pixels: between words where a word
// would pass the edge, blanks at a break dropped; a word wider than a whole line is
// broken between characters rather than cut off.
std::vector<std::string_view> WrapText(std::string_view text, int width);

// How many whole 16-pixel lines a control of `height` pixels shows.
constexpr int VisibleLines(int height) {
  return height / 16;
}

// True when every wrapped line of the text control `c` of `d` is fully visible: within
// the control and within the dialog, which clips a control that reaches past its edge.
bool TextFits(const DialogResource& d, const DialogControl& c);

// Paints the text control `c` into `target` (the control's own pixels, origin at its
// top-left corner): the background, then the wrapped lines, left-aligned or centred.
void PaintText(Framebuffer& target, const DialogControl& c, Rgb foreground, Rgb background);

}  // namespace DialogLayout
