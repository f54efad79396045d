/*
 * Checks the screen font's metrics and drawing by painting text into small framebuffers and
 * reading the pixels back. Each buffer starts in a known colour, and ink and paper have colours of
 * their own, so a pixel tells whether it was inked, painted as background or left alone. The cases
 * go from single glyphs to whole strings, clipping and overwriting; together they pin the rule
 * that text paints its full cells, blanks included.
 */
#include "platform/raster/font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr Rgb Paper{192, 192, 192};
constexpr Rgb Ink{0, 0, 255};
constexpr Rgb Old{255, 0, 0};

// Rows of the 16-pixel line that hold ink when `c` is drawn alone at (0, 0).
std::pair<int, int> InkRows(char c) {
  // Both rows stay -1 when nothing is inked, so a lower bound of 0 or 3 on the first row also
  // fails for an empty glyph.
  Framebuffer fb(20, ScreenFont::LineHeight, Old);
  ScreenFont::DrawText(fb, fb.Bounds(), 0, 0, std::string(1, c), Ink, Paper);
  int first = -1, last = -1;
  for (int y = 0; y < fb.Height(); ++y)
    for (int x = 0; x < fb.Width(); ++x)
      if (fb.At(x, y) == Ink) {
        if (first < 0) first = y;
        last = y;
      }
  return {first, last};
}

TEST(ScreenFont, DigitAndCapitalInkLiesInRows3To12) {
  std::string chars = "0123456789";
  for (char c = 'A'; c <= 'Z'; ++c) chars += c;
  for (char c : chars) {
    if (c == 'Q') continue;  // its tail is a descender
    const auto [first, last] = InkRows(c);
    EXPECT_GE(first, 3) << c;
    EXPECT_EQ(last, 12) << c << " stands on the baseline";
  }
  // Descenders and accents still stay inside the line.
  for (char c : std::string("gjpqy(),;_`Q|")) {
    const auto [first, last] = InkRows(c);
    EXPECT_GE(first, 0) << c;
    EXPECT_LE(last, ScreenFont::LineHeight - 1) << c;
  }
}

TEST(ScreenFont, WidthsAreProportionalWithNarrowBlanks) {
  EXPECT_EQ(ScreenFont::CharWidth(' '), 4);
  for (char d = '0'; d <= '9'; ++d) EXPECT_EQ(ScreenFont::CharWidth(d), 7) << d;
  EXPECT_LT(ScreenFont::CharWidth('i'), ScreenFont::CharWidth('W'));
  EXPECT_EQ(ScreenFont::TextWidth(""), 0);
  EXPECT_EQ(ScreenFont::TextWidth(" 12 "), 4 + 7 + 7 + 4);
  // Outside printable ASCII a character measures and draws as a blank.
  for (char c : {'\0', '\t', '\x7f', static_cast<char>(0xE9)})
    EXPECT_EQ(ScreenFont::CharWidth(c), ScreenFont::CharWidth(' ')) << int(c);
}

TEST(ScreenFont, EveryGlyphsInkStaysInsideItsCell) {
  for (int code = 33; code <= 126; ++code) {
    const char c = static_cast<char>(code);
    const int w = ScreenFont::CharWidth(c);
    // Drawing at x 4 in a buffer 8 pixels wider than the cell leaves a 4-pixel margin on both
    // sides, so ink that spills sideways lands on checked pixels instead of being clipped away.
    Framebuffer fb(w + 8, ScreenFont::LineHeight, Old);
    ScreenFont::DrawText(fb, fb.Bounds(), 4, 0, std::string(1, c), Ink, Paper);
    bool inked = false;
    for (int y = 0; y < fb.Height(); ++y)
      for (int x = 0; x < fb.Width(); ++x) {
        const bool inCell = x >= 4 && x < 4 + w;
        if (inCell) {
          EXPECT_NE(fb.At(x, y), Old) << c << " leaves old pixels in its cell";
        } else {
          EXPECT_EQ(fb.At(x, y), Old) << c << " at " << x << "," << y;
        }
        inked = inked || fb.At(x, y) == Ink;
      }
    EXPECT_TRUE(inked) << c;
  }
}

TEST(ScreenFont, TextPaintsTheWholeLineOfItsCellsAndNothingElse) {
  Framebuffer fb(40, 20, Old);
  ScreenFont::DrawText(fb, fb.Bounds(), 3, 2, "  ", Ink, Paper);  // two blanks: 8 px
  for (int y = 0; y < fb.Height(); ++y)
    for (int x = 0; x < fb.Width(); ++x) {
      // The blanks end before x 3 + 8 = 11, and the 16-pixel line ends before y 2 + 16 = 18.
      const bool inside = x >= 3 && x < 11 && y >= 2 && y < 18;
      EXPECT_EQ(fb.At(x, y), inside ? Paper : Old) << x << "," << y;
    }
}

TEST(ScreenFont, DrawingClipsToTheClipRectangleAndTheFramebuffer) {
  Framebuffer fb(30, 20, Old);
  const Rect clip{5, 4, 12, 9};
  ScreenFont::DrawText(fb, clip, 0, 0, "MMMM", Ink, Paper);
  for (int y = 0; y < fb.Height(); ++y)
    for (int x = 0; x < fb.Width(); ++x)
      if (!clip.Contains(x, y)) {
        EXPECT_EQ(fb.At(x, y), Old) << x << "," << y;
      }
  // Far outside the buffer, on any side, nothing happens and nothing breaks.
  for (Point p : {Point{-1000, 0}, Point{1000, 0}, Point{0, -1000}, Point{0, 1000}, Point{-5, -5}})
    ScreenFont::DrawText(fb, fb.Bounds(), p.X, p.Y, "Wipe", Ink, Paper);
  // The draw at (-5, -5) may reach into the buffer, but its rows end at y 10, so row 15 keeps the
  // old colour.
  EXPECT_EQ(fb.At(25, 15), Old);
}

TEST(ScreenFont, APaddedTextWipesAnOlderNarrowerOneCompletely) {
  Framebuffer fb(60, 16, Paper);
  ScreenFont::DrawText(fb, fb.Bounds(), 0, 0, "8888", Ink, Paper);     // 28 px
  // Old is the ink of the newer text here, so any Ink still found belongs to the older one. One
  // 7-pixel digit and six 4-pixel blanks reach x 30, past the older text's last column, 27.
  ScreenFont::DrawText(fb, fb.Bounds(), 0, 0, "1      ", Old, Paper);  // 31 px
  for (int y = 0; y < fb.Height(); ++y)
    for (int x = 0; x < fb.Width(); ++x) EXPECT_NE(fb.At(x, y), Ink) << x << "," << y;
}

}  // namespace
