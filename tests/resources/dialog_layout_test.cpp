/*
 * Checks how dialog text is wrapped, placed and judged to fit its control. The wrapping cases come
 * first, since the painting and fitting tests build on WrapText. Painting is compared pixel by
 * pixel with a picture that Reference() draws line by line, and fitting is tried on one-control
 * dialogs from OneTextDialog(). Controls are measured in dialog units and text in pixels, two
 * pixels to a unit, so watch which of the two a number is in.
 */
#include "platform/window/dialog_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/concat.h"
#include "platform/raster/font.h"

namespace {

using DialogLayout::WrapText;
using ScreenFont::TextWidth;

// Brackets make the breaks visible: "ab" gives [ab], "a" and "b" give [a][b], and no lines give an
// empty string, unlike one empty line, which gives [].
std::string Join(const std::vector<std::string_view>& lines) {
  std::string s;
  for (std::string_view l : lines) s += Concat({"[", l, "]"});
  return s;
}

struct WrapCase {
  const char* What;
  std::string_view Text;
  int Width;  // pixels
  std::vector<std::string_view> Lines;
};

// Widths are measured with the font itself, so the cases hold for any metrics.
TEST(DialogLayout, WrapText) {
  // Widths are in pixels. The last case matters for termination: at 1 pixel no character fits, yet
  // each line must still take one.
  const WrapCase cases[] = {
      {"nothing to show", "", 100, {}},
      {"blanks alone show nothing", "   ", 100, {}},
      {"exact fit stays on one line",
       "Up/Dn Buttons",
       TextWidth("Up/Dn Buttons"),
       {"Up/Dn Buttons"}},
      {"one pixel short breaks before the last word",
       "Up/Dn Buttons",
       TextWidth("Up/Dn Buttons") - 1,
       {"Up/Dn", "Buttons"}},
      {"blanks at a break are dropped",
       "Buttons    Buttons",
       TextWidth("Buttons"),
       {"Buttons", "Buttons"}},
      {"a trailing blank does not force a break", "1 Draw ", TextWidth("1 Draw"), {"1 Draw"}},
      {"punctuation without a blank is no break",
       "Ahead,8 Ahead,8",
       TextWidth("Ahead,8"),
       {"Ahead,8", "Ahead,8"}},
      {"many lines", "a b c", TextWidth("a"), {"a", "b", "c"}},
      {"a word wider than a line is split between characters",
       "BracketsBrackets",
       TextWidth("Brackets"),
       {"Brackets", "Brackets"}},
      {"a line narrower than any character still moves on", "ab", 1, {"a", "b"}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(Join(WrapText(c.Text, c.Width)), Join(c.Lines));
  }
}

TEST(DialogLayout, PixelsAreTwiceTheUnits) {
  // The four numbers are left, top, width and height, while the Rect holds edges: right is (6 +
  // 157) * 2 = 326 and bottom (3 + 18) * 2 = 42.
  const DialogControl c{DialogControl::Kind::Text, -1, "x", 6, 3, 157, 18};
  EXPECT_EQ(DialogLayout::PixelRect(c), (Rect{12, 6, 326, 42}));
  // VisibleLines takes pixels and counts whole lines only, so 15 pixels show none.
  EXPECT_EQ(DialogLayout::VisibleLines(36), 2);
  EXPECT_EQ(DialogLayout::VisibleLines(34), 2);  // 17 units: the second line is whole
  EXPECT_EQ(DialogLayout::VisibleLines(18), 1);
  EXPECT_EQ(DialogLayout::VisibleLines(15), 0);
}

// Both differ from the {1, 2, 3} that the framebuffers start with, so an unpainted pixel shows up
// in the comparison.
constexpr Rgb Ink{0, 0, 0};
constexpr Rgb Paper{192, 192, 192};

// What the control must look like: each wrapped line drawn by the font at its place.
Framebuffer Reference(const DialogControl& c, int width, bool centred) {
  // Width is in pixels but the control's height is in units, hence the doubling. The control's own
  // position is not used, so it must sit at 0, 0 for the pictures to agree.
  Framebuffer f(width, c.Height * 2, Rgb{1, 2, 3});
  f.Fill(Paper);
  int y = 0;
  for (std::string_view line : WrapText(c.Text, width)) {
    // An odd remainder rounds down: a 101-pixel line in 180 starts at 79 / 2 = 39.
    const int x = centred ? (width - TextWidth(line)) / 2 : 0;
    ScreenFont::DrawText(f, f.Bounds(), x, y, line, Ink, Paper);
    y += ScreenFont::LineHeight;
  }
  return f;
}

// The size check comes first, so that every pixel read from a is also within b.
bool SamePixels(const Framebuffer& a, const Framebuffer& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!(a.At(x, y) == b.At(x, y))) return false;
  return true;
}

TEST(DialogLayout, PaintTextPlacesEachLine) {
  const std::string_view text = "Select Number to test by Clicking the Left Mouse Button";
  for (DialogControl::Kind kind : {DialogControl::Kind::Text, DialogControl::Kind::CentredText}) {
    const bool centred = kind == DialogControl::Kind::CentredText;
    SCOPED_TRACE(centred ? "centred" : "left-aligned");
    const DialogControl c{kind, -1, text, 0, 0, 90, 27};
    ASSERT_GE(WrapText(text, 180).size(), 2u);  // so line placement is really tested
    // The same 90 by 27 units in pixels. PaintText has to fill the whole background itself, or the
    // starting colour remains.
    Framebuffer got(180, 54, Rgb{1, 2, 3});
    DialogLayout::PaintText(got, c, Ink, Paper);
    EXPECT_TRUE(SamePixels(got, Reference(c, 180, centred)));
  }
}

// The dialog is 40 units high, so a control at 35 with height 9 ends at 44, below the bottom.
DialogResource OneTextDialog(int dialogWidth, DialogControl text) {
  return DialogResource{"t", "t", 0, 0, dialogWidth, 40, {text}};
}

TEST(DialogLayout, TextFitsChecksWidthHeightAndTheDialogEdge) {
  const std::string_view two = "Each Color is attributed to a Particular Number";
  // Rounded up, because 101 pixels need 51 units; 50 would be one pixel short and force a break.
  const int oneLine = (TextWidth(two) + 1) / 2;  // units that hold it on one line
  // Wide enough for the first four words, which leaves the rest for a second line.
  const int half = (TextWidth("Each Color is attributed") + 1) / 2;
  using K = DialogControl::Kind;
  struct Case {
    const char* What;
    int DialogWidth;
    DialogControl Control;
    bool Fits;
  };
  // In the edge cases the text starts at 2 and needs oneLine units. A dialog of oneLine + 2 just
  // holds it, even though the control runs on to oneLine + 12; a dialog of oneLine cuts it.
  // "Correlation" fails despite the spare height, since a word split between characters does not
  // count as fitting.
  const Case cases[] = {
      {"one line in a one-line control", 400, {K::Text, -1, two, 0, 0, oneLine, 9}, true},
      {"two lines in a one-line control", 400, {K::Text, -1, two, 0, 0, half, 9}, false},
      {"two lines in a two-line control", 400, {K::Text, -1, two, 0, 0, half, 16}, true},
      {"two lines in 15 units: the second is cut", 400, {K::Text, -1, two, 0, 0, half, 15}, false},
      {"a control past the dialog's edge whose text stops short of it",
       oneLine + 2,
       {K::Text, -1, two, 2, 0, oneLine + 10, 9},
       true},
      {"the dialog's edge cuts the text", oneLine, {K::Text, -1, two, 2, 0, oneLine, 9}, false},
      {"a control below the dialog's bottom", 400, {K::Text, -1, two, 0, 35, oneLine, 9}, false},
      {"a word wider than its control", 400, {K::Text, -1, "Correlation", 0, 0, 5, 27}, false},
      {"centred text in room", 400, {K::CentredText, -1, two, 0, 0, oneLine + 20, 9}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(DialogLayout::TextFits(OneTextDialog(c.DialogWidth, c.Control), c.Control), c.Fits);
  }
}

}  // namespace
