/*
 * Draws lines, rectangles, text and block copies into small framebuffers and compares the
 * resulting pixels. Most shape tests go through a canvas that joins a buffer with a context, and
 * turn the buffer into rows of characters to match against a picture in the source. The clipping
 * tests compare pixel by pixel instead, with an unclipped drawing, with the points of a LinePath
 * or with the untouched background. Four distinct colours keep pen, brush, gap and untouched
 * pixels apart, so a pixel painted by the wrong tool shows up.
 */
#include "platform/raster/device_context.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/raster/font.h"
#include "platform/raster/line_path.h"
#include "platform/raster/picture.h"

namespace {

constexpr Rgb Back{192, 192, 192};  // what the buffer holds before drawing: '.'
constexpr Rgb Ink{255, 0, 0};       // the pen: '#'
constexpr Rgb Fill{0, 0, 255};      // the brush: 'o'
constexpr Rgb Gap{255, 255, 0};     // the context's background colour: '-'
const Legend Colours{{{Back, '.'}, {Ink, '#'}, {Fill, 'o'}, {Gap, '-'}}};

using Rows = std::vector<std::string>;

// A framebuffer with its context, 10 by 10 unless told otherwise, to fit the pictures below. The
// background colour is set to Gap, so that the gaps of a dotted line differ from pixels nobody
// painted.
struct Canvas {
  explicit Canvas(int w = 10, int h = 10) : Fb(w, h, Back), Dc(Fb) { Dc.SetBkColor(Gap); }
  // Draws one line and returns the whole buffer, so stray pixels away from the line fail the
  // comparison, too.
  Rows Line(Point a, Point b, PenStyle style, int width) {
    Dc.SelectPen(Pen{style, width, Ink});
    Dc.MoveTo(a.X, a.Y);
    Dc.LineTo(b.X, b.Y);
    return Picture(Fb, Colours);
  }
  // Has to be declared before Dc: members are initialised in declaration order, and Dc is
  // constructed from this buffer.
  Framebuffer Fb;
  DeviceContext Dc;
};

TEST(DeviceContext, ANewContextStartsWithItsDocumentedState) {
  Framebuffer fb(8, 6);
  DeviceContext dc(fb);
  EXPECT_EQ(dc.TextColor(), (Rgb{0, 0, 0}));
  EXPECT_EQ(dc.BkColor(), (Rgb{255, 255, 255}));
  EXPECT_EQ(dc.CurrentPen(), (Pen{PenStyle::Solid, 1, Rgb{0, 0, 0}}));
  // The first member is the hollow flag, so a new context fills its rectangles with white.
  EXPECT_EQ(dc.CurrentBrush(), (Brush{false, Rgb{255, 255, 255}}));
  EXPECT_EQ(dc.CurrentPosition(), (Point{0, 0}));
  EXPECT_EQ(dc.Clip(), fb.Bounds());
  // A clip reaching outside the framebuffer is cut to it.
  DeviceContext clipped(fb, Rect{-5, 2, 100, 4});
  // The right and bottom edges are exclusive. Left -5 becomes 0 and right 100 becomes 8, the width
  // of the buffer; rows 2 to 4 already lie inside and stay.
  EXPECT_EQ(clipped.Clip(), (Rect{0, 2, 8, 4}));
}

// ---- Lines: end point, width, placement of the extra pixel of even widths.

struct LineCase {
  const char* Name;
  Point From, To;
  PenStyle Style;
  int Width;
  Rows Expected;
};

class LinePixels : public testing::TestWithParam<LineCase> {};

TEST_P(LinePixels, MatchThePicture) {
  const LineCase& c = GetParam();
  Canvas canvas;
  EXPECT_EQ(canvas.Line(c.From, c.To, c.Style, c.Width), c.Expected);
  // The position moves to the end point although that pixel is left out, and also when nothing is
  // drawn, as with the null pen.
  EXPECT_EQ(canvas.Dc.CurrentPosition(), c.To);
}

const Rows Empty(10, "..........");

// The pictures follow from stamping a square on each point but the last. From (0,0) to (8,2), y is
// x/4 rounded, with ties going up: columns 0 and 1 lie on row 0, 2 to 5 on row 1, 6 and 7 on row
// 2. With width 4 a point covers two pixels to the left and above and one to the right and below,
// so points (4,2) to (4,4) fill columns 2 to 5 and rows 0 to 5. Dotted lines ignore the width and
// count their pattern from the start point, hence the reversed case begins with ink at column 8.
INSTANTIATE_TEST_SUITE_P(
    DeviceContext, LinePixels,
    testing::Values(
        LineCase{"EqualEndPointsDrawNothing", {4, 4}, {4, 4}, PenStyle::Solid, 3, Empty},
        LineCase{"LastPointLeftOut",
                 {1, 1},
                 {5, 1},
                 PenStyle::Solid,
                 1,
                 Rows{"..........", ".####.....", "..........", "..........", "..........",
                      "..........", "..........", "..........", "..........", ".........."}},
        LineCase{"DiagonalLastPointLeftOut",
                 {6, 1},
                 {2, 5},
                 PenStyle::Solid,
                 1,
                 Rows{"..........", "......#...", ".....#....", "....#.....", "...#......",
                      "..........", "..........", "..........", "..........", ".........."}},
        LineCase{"ShallowSlopeRoundsToNearest",
                 {0, 0},
                 {8, 2},
                 PenStyle::Solid,
                 1,
                 Rows{"##........", "..####....", "......##..", "..........", "..........",
                      "..........", "..........", "..........", "..........", ".........."}},
        // A line of length 1 with a wide pen: the one square on its start point.
        LineCase{"Width3StubIsOneCentredSquare",
                 {4, 4},
                 {5, 4},
                 PenStyle::Solid,
                 3,
                 Rows{"..........", "..........", "..........", "...###....", "...###....",
                      "...###....", "..........", "..........", "..........", ".........."}},
        LineCase{"Width3VerticalStub",
                 {4, 4},
                 {4, 3},
                 PenStyle::Solid,
                 3,
                 Rows{"..........", "..........", "..........", "...###....", "...###....",
                      "...###....", "..........", "..........", "..........", ".........."}},
        LineCase{"Width3LineSquareEnds",
                 {2, 4},
                 {7, 4},
                 PenStyle::Solid,
                 3,
                 Rows{"..........", "..........", "..........", ".#######..", ".#######..",
                      ".#######..", "..........", "..........", "..........", ".........."}},
        // Even widths: the extra row and column lie to the left and above.
        LineCase{"Width2ExtraPixelAbove",
                 {2, 4},
                 {6, 4},
                 PenStyle::Solid,
                 2,
                 Rows{"..........", "..........", "..........", ".#####....", ".#####....",
                      "..........", "..........", "..........", "..........", ".........."}},
        LineCase{"Width4ExtraPixelsLeftAndAbove",
                 {4, 2},
                 {4, 5},
                 PenStyle::Solid,
                 4,
                 Rows{"..####....", "..####....", "..####....", "..####....", "..####....",
                      "..####....", "..........", "..........", "..........", ".........."}},
        LineCase{"Width5",
                 {4, 4},
                 {5, 4},
                 PenStyle::Solid,
                 5,
                 Rows{"..........", "..........", "..#####...", "..#####...", "..#####...",
                      "..#####...", "..#####...", "..........", "..........", ".........."}},
        // Dotted: two on, two off in the background colour, from the start point on;
        // always one pixel wide.
        LineCase{"DottedPattern",
                 {0, 2},
                 {10, 2},
                 PenStyle::Dotted,
                 1,
                 Rows{"..........", "..........", "##--##--##", "..........", "..........",
                      "..........", "..........", "..........", "..........", ".........."}},
        LineCase{"DottedPatternStartsAtTheStart",
                 {8, 2},
                 {0, 2},
                 PenStyle::Dotted,
                 3,
                 Rows{"..........", "..........", ".--##--##.", "..........", "..........",
                      "..........", "..........", "..........", "..........", ".........."}},
        LineCase{"DottedDiagonal",
                 {0, 0},
                 {6, 6},
                 PenStyle::Dotted,
                 5,
                 Rows{"#.........", ".#........", "..-.......", "...-......", "....#.....",
                      ".....#....", "..........", "..........", "..........", ".........."}},
        LineCase{"NullPenDrawsNothing", {0, 0}, {9, 9}, PenStyle::Null, 3, Empty}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.Name); });

TEST(DeviceContext, PolylineCornersAreDrawnOnce) {
  Canvas canvas;
  canvas.Dc.SelectPen(Pen{PenStyle::Solid, 1, Ink});
  canvas.Dc.MoveTo(1, 1);
  canvas.Dc.LineTo(5, 1);
  // The first line leaves (5,1) out and this one starts there, so the corner is painted once. Its
  // own end point (5,4) stays background.
  canvas.Dc.LineTo(5, 4);
  EXPECT_EQ(Picture(canvas.Fb, Colours),
            (Rows{"..........", ".#####....", ".....#....", ".....#....", "..........",
                  "..........", "..........", "..........", "..........", ".........."}));
}

// ---- Clipping: a clipped line is the unclipped one cut to the clip, and lines from
// far outside cost only their visible part.

TEST(DeviceContext, AClippedLineIsTheWholeLineCutToTheClip) {
  // A new seed for each run covers more lines over time; the trace prints it, so a failing run can
  // be repeated by putting the number in here.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // With the offset of 50, points fall between 10 and 110. The widest pen reaches 2 pixels
  // further, which still fits the 120 by 120 buffer.
  std::uniform_int_distribution<int> coord(-40, 60);
  std::uniform_int_distribution<int> width(1, 5);
  const Rect clip{7, 5, 23, 18};
  for (int round = 0; round < 300; ++round) {
    const Point a{coord(random), coord(random)}, b{coord(random), coord(random)};
    // One round in three is dotted. There the comparison also shows that the pattern counts from
    // the start of the line and not from the edge of the clip.
    const PenStyle style = round % 3 == 0 ? PenStyle::Dotted : PenStyle::Solid;
    const int w = width(random);
    // The whole line, offset into a buffer big enough to hold all of it.
    Framebuffer whole(120, 120, Back);
    DeviceContext all(whole);
    all.SetBkColor(Gap);
    all.SelectPen(Pen{style, w, Ink});
    all.MoveTo(a.X + 50, a.Y + 50);
    all.LineTo(b.X + 50, b.Y + 50);
    Framebuffer part(30, 25, Back);
    DeviceContext cut(part, clip);
    cut.SetBkColor(Gap);
    cut.SelectPen(Pen{style, w, Ink});
    cut.MoveTo(a.X, a.Y);
    cut.LineTo(b.X, b.Y);
    for (int y = 0; y < part.Height(); ++y)
      for (int x = 0; x < part.Width(); ++x) {
        // Inside the clip the pixel has to equal the one of the whole line, moved back by the
        // offset; outside it nothing may be painted, even where the whole line has ink.
        const Rgb expected = clip.Contains(x, y) ? whole.At(x + 50, y + 50) : Back;
        ASSERT_EQ(part.At(x, y), expected) << "line (" << a.X << "," << a.Y << ")-(" << b.X << ","
                                           << b.Y << ") width " << w << " at " << x << "," << y;
      }
  }
}

TEST(DeviceContext, LinesFromFarOutsideMatchTheirPath) {
  // The steep trend and regression lines of real histories run from y -235 to 880.
  struct Case {
    Point From, To;
  };
  // The first two cases are one line in both directions, which may round differently. In the third
  // the ends are 4000000000 apart, more than a 32-bit int can hold.
  for (const Case& c :
       {Case{{9, -235}, {629, 880}}, Case{{629, 880}, {9, -235}},
        Case{{-2000000000, 3}, {2000000000, 5}}, Case{{-300000, -100000}, {400000, 300000}}}) {
    Framebuffer fb(640, 440, Back);
    DeviceContext dc(fb);
    dc.SelectPen(Pen{PenStyle::Solid, 1, Ink});
    dc.MoveTo(c.From.X, c.From.Y);
    dc.LineTo(c.To.X, c.To.Y);
    // Every visible point of the path is drawn, and nothing else.
    const LinePath path(c.From, c.To);
    // A half-open range of point indexes, First included and Last not. The pen is one pixel wide,
    // so a point of the path is exactly one pixel of the drawing.
    const LinePath::Range r = path.Within(fb.Bounds());
    std::vector<Point> expected;
    for (std::int64_t i = r.First; i < r.Last; ++i) expected.push_back(path.At(i));
    std::vector<Point> drawn;
    for (int y = 0; y < fb.Height(); ++y)
      for (int x = 0; x < fb.Width(); ++x)
        if (fb.At(x, y) == Ink) drawn.push_back(Point{x, y});
    // Points of a path are distinct, since each step advances along the longer axis. Equal counts
    // together with ink on every expected point therefore mean that the two sets are the same.
    EXPECT_EQ(drawn.size(), expected.size());
    for (Point p : expected) EXPECT_EQ(fb.At(p.X, p.Y), Ink) << p.X << "," << p.Y;
  }
}

// A guard narrows the clip to the part inside its rectangle, never widens it, and
// puts the clip before it back, nested guards included.
TEST(DeviceContext, AClipGuardNarrowsAndRestores) {
  Framebuffer fb(20, 20, Back);
  const Rect outer{2, 2, 15, 15};
  DeviceContext dc(fb, outer);
  {
    // The guard needs a name: an unnamed temporary would be destroyed at the end of the statement
    // and restore the clip at once.
    const ClipGuard wide(dc, Rect{0, 5, 30, 30});
    // The left edge stays at 2 although the guard asks for 0; only the top moves, from 2 to 5.
    EXPECT_EQ(dc.Clip(), (Rect{2, 5, 15, 15}));
    {
      const ClipGuard narrow(dc, Rect{8, 0, 10, 8});
      // The inner guard narrows the clip already narrowed, not the outer one: its top of 0 is held
      // at 5.
      EXPECT_EQ(dc.Clip(), (Rect{8, 5, 10, 8}));
    }
    EXPECT_EQ(dc.Clip(), (Rect{2, 5, 15, 15}));
  }
  EXPECT_EQ(dc.Clip(), outer);
}

TEST(DeviceContext, EveryPrimitiveKeepsToTheClip) {
  Framebuffer fb(20, 20, Back);
  const Rect clip{5, 6, 12, 14};
  DeviceContext dc(fb, clip);
  // A wide pen, so that the squares of a line can cross the clip edge even where the points
  // themselves lie inside.
  dc.SelectPen(Pen{PenStyle::Solid, 5, Ink});
  dc.SelectBrush(Brush{false, Fill});
  dc.MoveTo(-10, 8);
  dc.LineTo(30, 9);
  dc.MoveTo(8, -30);
  dc.LineTo(9, 50);
  dc.Rectangle(-3, -3, 25, 25);
  dc.TextOut(0, 5, "WWWWWW");
  Framebuffer src(30, 30, Fill);
  // The copy covers the whole buffer and comes last, so the inside of the clip ends up in Fill
  // whatever was drawn there before.
  dc.BitBlt(-4, -4, src);
  for (int y = 0; y < fb.Height(); ++y)
    for (int x = 0; x < fb.Width(); ++x)
      if (!clip.Contains(x, y)) {
        ASSERT_EQ(fb.At(x, y), Back) << x << "," << y;
      }
  // First and last pixel inside the clip: right 12 and bottom 14 are exclusive, so the last one is
  // (11,13). Without these two checks a context that draws nothing would pass.
  EXPECT_EQ(fb.At(5, 6), Fill);
  EXPECT_EQ(fb.At(11, 13), Fill);
}

// ---- Rectangles.

struct RectCase {
  const char* Name;
  Rect R;
  Pen P;
  Brush B;
  Rows Expected;
};

class RectanglePixels : public testing::TestWithParam<RectCase> {};

TEST_P(RectanglePixels, MatchThePicture) {
  const RectCase& c = GetParam();
  Canvas canvas;
  canvas.Dc.SelectPen(c.P);
  canvas.Dc.SelectBrush(c.B);
  // A position other than the initial (0,0), so the check below notices a Rectangle that moves it
  // as well as one that resets it.
  canvas.Dc.MoveTo(3, 7);
  canvas.Dc.Rectangle(c.R.Left, c.R.Top, c.R.Right, c.R.Bottom);
  EXPECT_EQ(Picture(canvas.Fb, Colours), c.Expected);
  EXPECT_EQ(canvas.Dc.CurrentPosition(), (Point{3, 7}));
}

const Pen Solid1{PenStyle::Solid, 1, Ink};
const Brush Filled{false, Fill};

// Right and bottom are exclusive: {2, 1, 8, 6} has its outer pixels in columns 2 and 7 and rows 1
// and 5. The dotted border runs clockwise from the top left, and its pattern starts anew at each
// corner. The top side has seven points, columns 1 to 7, giving ##--##-; column 8 then begins the
// right side with ## instead of going on with the second gap pixel. As with lines, the pen width
// of 3 has no effect on it.
INSTANTIATE_TEST_SUITE_P(
    DeviceContext, RectanglePixels,
    testing::Values(
        RectCase{"Width1CoversLeftToRightMinusOne",
                 {2, 1, 8, 6},
                 Solid1,
                 Filled,
                 Rows{"..........", "..######..", "..#oooo#..", "..#oooo#..", "..#oooo#..",
                      "..######..", "..........", "..........", "..........", ".........."}},
        RectCase{"ReversedEdgesAreSwapped",
                 {8, 6, 2, 1},
                 Solid1,
                 Filled,
                 Rows{"..........", "..######..", "..#oooo#..", "..#oooo#..", "..#oooo#..",
                      "..######..", "..........", "..........", "..........", ".........."}},
        RectCase{"HollowBrushKeepsTheInside",
                 {2, 1, 8, 6},
                 Solid1,
                 Brush{true, Fill},
                 Rows{"..........", "..######..", "..#....#..", "..#....#..", "..#....#..",
                      "..######..", "..........", "..........", "..........", ".........."}},
        RectCase{"NullPenFillsOnly",
                 {2, 1, 8, 6},
                 Pen{PenStyle::Null, 1, Ink},
                 Filled,
                 Rows{"..........", "..oooooo..", "..oooooo..", "..oooooo..", "..oooooo..",
                      "..oooooo..", "..........", "..........", "..........", ".........."}},
        // A one-pixel-wide rectangle is a line: the marks of the patterns chart.
        RectCase{"OnePixelWideIsAVerticalLine",
                 {4, 2, 5, 8},
                 Solid1,
                 Filled,
                 Rows{"..........", "..........", "....#.....", "....#.....", "....#.....",
                      "....#.....", "....#.....", "....#.....", "..........", ".........."}},
        RectCase{"EmptyDrawsNothing", {4, 2, 4, 8}, Solid1, Filled, Empty},
        // Width 3 centred on the outer pixels 2 and 7: one pixel outside, one inside.
        RectCase{"Width3BorderCentredOnTheOuterPixels",
                 {2, 2, 8, 8},
                 Pen{PenStyle::Solid, 3, Ink},
                 Filled,
                 Rows{"..........", ".########.", ".########.", ".########.", ".###oo###.",
                      ".###oo###.", ".########.", ".########.", ".########.", ".........."}},
        // Width 4 on the outer pixels 3 and 8: two pixels to the left and above of
        // each, one to the right and below.
        RectCase{"Width4Border",
                 {3, 3, 9, 9},
                 Pen{PenStyle::Solid, 4, Ink},
                 Brush{true, Fill},
                 Rows{"..........", ".#########", ".#########", ".#########", ".#########",
                      ".####.####", ".#########", ".#########", ".#########", ".#########"}},
        RectCase{"DottedBorder",
                 {1, 1, 9, 6},
                 Pen{PenStyle::Dotted, 3, Ink},
                 Brush{true, Fill},
                 Rows{"..........", ".##--##-#.", ".-......#.", ".-......-.", ".#......-.",
                      ".#-##--##.", "..........", "..........", "..........", ".........."}}),
    [](const testing::TestParamInfo<RectCase>& info) { return std::string(info.param.Name); });

// Ties the rectangle border to the line drawing for widths 1 to 5, so a change to how wide pens
// are placed has to reach both.
TEST(DeviceContext, ASolidRectangleBorderIsTheClosedPolylineThroughItsOuterPixels) {
  for (int w = 1; w <= 5; ++w) {
    Canvas box(20, 20), path(20, 20);
    box.Dc.SelectPen(Pen{PenStyle::Solid, w, Ink});
    // Hollow, because the polyline has no inside; a filled box would differ from it.
    box.Dc.SelectBrush(Brush{true, Fill});
    box.Dc.Rectangle(5, 4, 15, 16);
    path.Dc.SelectPen(Pen{PenStyle::Solid, w, Ink});
    // The rectangle ends before 15 and 16, so its outer pixels are columns 5 and 14 and rows 4 and
    // 15. The last segment leaves out (5,4), which the first one has already painted.
    path.Dc.MoveTo(5, 4);
    for (Point p : {Point{14, 4}, Point{14, 15}, Point{5, 15}, Point{5, 4}})
      path.Dc.LineTo(p.X, p.Y);
    EXPECT_EQ(Picture(box.Fb, Colours), Picture(path.Fb, Colours)) << "width " << w;
  }
}

// ---- Text and block copies.

TEST(DeviceContext, TextOutDrawsExactlyTheGivenLengthInItsColours) {
  Framebuffer fb(60, 20, Back);
  DeviceContext dc(fb);
  dc.SetTextColor(Ink);
  dc.SetBkColor(Gap);
  // The length of 2 cuts the string, so the painted cell is as wide as "12" and the other three
  // characters leave no trace.
  dc.TextOut(2, 1, "12345", 2);
  const int w = ScreenFont::TextWidth("12");
  for (int y = 0; y < fb.Height(); ++y)
    for (int x = 0; x < fb.Width(); ++x) {
      const bool cell = x >= 2 && x < 2 + w && y >= 1 && y < 1 + ScreenFont::LineHeight;
      const Rgb c = fb.At(x, y);
      if (cell) {
        // Text is opaque: a pixel of the cell that is not part of a glyph gets the background
        // colour, and none keeps what was there before.
        EXPECT_TRUE(c == Ink || c == Gap) << x << "," << y;
      } else {
        EXPECT_EQ(c, Back) << x << "," << y;
      }
    }
  // Leading blanks are drawn, too: they paint their cells.
  dc.TextOut(40, 1, "  ", 2);
  EXPECT_EQ(fb.At(40, 1), Gap);
  // The two blanks together are 8 columns wide, 40 to 47, so column 48 is the first one left
  // alone.
  EXPECT_EQ(fb.At(47, 16), Gap);
  EXPECT_EQ(fb.At(48, 16), Back);
}

TEST(DeviceContext, BitBltCopiesTheSourceCutToTheClip) {
  Framebuffer source(3, 2, Fill);
  source.Set(0, 0, Ink);
  Canvas canvas(6, 4);
  canvas.Dc.BitBlt(-1, 1, source);  // its left column falls outside
  canvas.Dc.BitBlt(4, 3, source);   // its bottom row and right column fall outside
  // The first copy loses source column 0, and with it the ink pixel, so two columns of Fill land
  // on rows 1 and 2. The second keeps source row 0 and columns 0 and 1, which puts the ink at
  // (4,3) and Fill at (5,3).
  EXPECT_EQ(Picture(canvas.Fb, Colours), (Rows{"......", "oo....", "oo....", "....#o"}));
}

}  // namespace
