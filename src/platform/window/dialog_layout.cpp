/*
 * Turns dialog units into pixels and breaks static text into lines. TextFits and PaintText both
 * wrap through WrapText at the control's pixel width and centre with the same formula, so the
 * check describes what is painted. The lines are views into the caller's text, which must outlive
 * them.
 */
#include "platform/window/dialog_layout.h"

#include "platform/raster/font.h"

namespace DialogLayout {

namespace {

bool IsBlank(char c) {
  return c == ' ';
}

// The longest prefix of `word` (at least one character, so wrapping always moves on)
// that is no wider than `width`.
std::size_t FittingPrefix(std::string_view word, int width) {
  // Starting at 1 takes the first character even if it is wider than the line; a result of 0 would
  // make WrapText loop forever.
  std::size_t n = 1;
  int w = ScreenFont::CharWidth(word[0]);
  while (n < word.size() && w + ScreenFont::CharWidth(word[n]) <= width) {
    w += ScreenFont::CharWidth(word[n]);
    ++n;
  }
  return n;
}

}  // namespace

Rect PixelRect(const DialogControl& c) {
  return Rect{ToPixels(c.X), ToPixels(c.Y), ToPixels(c.X + c.Width), ToPixels(c.Y + c.Height)};
}

std::vector<std::string_view> WrapText(std::string_view text, int width) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    // Only blanks were left, so they produce no line; a text of blanks alone gives an empty
    // result.
    if (pos == text.size()) break;
    const std::size_t start = pos;
    std::size_t end = start;  // end of the last word that fits on this line
    std::size_t scan = start;
    while (scan < text.size()) {
      std::size_t wordEnd = scan;
      while (wordEnd < text.size() && !IsBlank(text[wordEnd])) ++wordEnd;
      // Measured from the line's start, so blanks between words count at their full width. On
      // overflow end still marks the previous word: if "aa bb" fits and "aa bb cc" does not, the
      // line is "aa bb" and "cc" opens the next.
      if (ScreenFont::TextWidth(text.substr(start, wordEnd - start)) > width) break;
      end = wordEnd;
      scan = wordEnd;
      while (scan < text.size() && IsBlank(text[scan])) ++scan;
    }
    // Not even the first word fitted. Its leading part fills this line, and the rest is treated as
    // a new word on the next pass.
    if (end == start) {
      std::size_t wordEnd = start;
      while (wordEnd < text.size() && !IsBlank(text[wordEnd])) ++wordEnd;
      end = start + FittingPrefix(text.substr(start, wordEnd - start), width);
    }
    lines.push_back(text.substr(start, end - start));
    pos = end;
  }
  return lines;
}

bool TextFits(const DialogResource& d, const DialogControl& c) {
  const Rect r = PixelRect(c);
  // Only the part inside the dialog counts, though wrapping still uses the control's full width.
  const Rect visible = r.Intersected(Rect{0, 0, ToPixels(d.Width), ToPixels(d.Height)});
  const std::vector<std::string_view> lines = WrapText(c.Text, r.Right - r.Left);
  for (std::string_view line : lines) {
    const int x = c.Type == DialogControl::Kind::CentredText
                      ? (r.Right - r.Left - ScreenFont::TextWidth(line)) / 2
                      : 0;
    if (x < 0 || r.Left + x + ScreenFont::TextWidth(line) > visible.Right) return false;
  }
  // A partly visible line does not count: 40 visible pixels hold two lines, so a third makes this
  // false.
  return static_cast<int>(lines.size()) <= VisibleLines(visible.Bottom - visible.Top);
}

void PaintText(Framebuffer& target, const DialogControl& c, Rgb foreground, Rgb background) {
  const Rect r = PixelRect(c);
  const int width = r.Right - r.Left;
  target.Fill(background);
  int y = 0;
  for (std::string_view line : WrapText(c.Text, width)) {
    const int x =
        c.Type == DialogControl::Kind::CentredText ? (width - ScreenFont::TextWidth(line)) / 2 : 0;
    // Lines below the target's bottom edge are clipped away here, so the loop needs no height
    // check.
    ScreenFont::DrawText(target, target.Bounds(), x, y, line, foreground, background);
    y += ScreenFont::LineHeight;
  }
}

}  // namespace DialogLayout
