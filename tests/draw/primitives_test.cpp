/*
 * Draws lines, frames and boxes into small framebuffers and compares the pixels that come out with
 * expected colours or with pictures written as text, one string per row. The checks pin down which
 * pixels a shape covers at its ends, at its corners and inside for several pen widths, and that
 * the context's pen, brush and colours survive a call. The last test turns to padding numbers as
 * text.
 */
#include "draw/primitives.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "platform/raster/palette.h"
#include "platform/raster/picture.h"

namespace {

using Rows = std::vector<std::string>;
const Legend Colours{
    {{Palette::LightGrey, '.'}, {Palette::Red, '#'}, {Palette::Blue, 'b'}, {Palette::Yellow, '-'}}};

Framebuffer Grey(int w = 10, int h = 10) {
  return Framebuffer(w, h, Palette::LightGrey);
}

TEST(DrawLine, EqualEndPointsDrawNothing) {
  for (int width : {1, 2, 3, 5}) {
    Framebuffer fb = Grey();
    DeviceContext dc(fb);
    DrawLine(dc, 4, 4, 4, 4, PenStyle::Solid, width, Palette::Red);
    EXPECT_EQ(Picture(fb, Colours), Rows(10, "..........")) << "width " << width;
  }
}

TEST(DrawLine, LeavesOutTheEndPoint) {
  Framebuffer fb = Grey();
  DeviceContext dc(fb);
  // Both lines end at (9, 9), so neither colours it: red covers x 0 to 8 in the bottom row and
  // blue stops at (9, 8).
  DrawLine(dc, 0, 9, 9, 9, PenStyle::Solid, 1, Palette::Red);
  DrawLine(dc, 9, 0, 9, 9, PenStyle::Solid, 1, Palette::Blue);
  EXPECT_EQ(Picture(fb, Colours)[9], "#########.");
  EXPECT_EQ(fb.At(9, 8), Palette::Blue);
}

// A one-pixel line of width 3 reaches one pixel past its start on every side: from (8, 8) it
// covers 7 to 9 both ways, and from (0, 0) only the 2 by 2 part inside the framebuffer is left.
TEST(DrawLine, Width3StubIsAFullSquareAroundItsStart) {
  Framebuffer fb = Grey();
  DeviceContext dc(fb);
  DrawLine(dc, 0, 0, 1, 0, PenStyle::Solid, 3, Palette::Red);  // clipped at the corner
  DrawLine(dc, 8, 8, 8, 9, PenStyle::Solid, 3, Palette::Red);
  EXPECT_EQ(Picture(fb, Colours),
            (Rows{"##........", "##........", "..........", "..........", "..........",
                  "..........", "..........", ".......###", ".......###", ".......###"}));
}

TEST(DrawLine, DottedGapsTakeTheBackgroundColour) {
  Framebuffer fb = Grey(10, 1);
  DeviceContext dc(fb);
  dc.SetBkColor(Palette::Yellow);
  // Dots and gaps are two pixels long, counted from the start: red at x 1 and 2, yellow at 3 and
  // 4, and so on to 9, as the end point 10 is left out.
  DrawLine(dc, 1, 0, 10, 0, PenStyle::Dotted, 3, Palette::Red);
  EXPECT_EQ(Picture(fb, Colours), Rows{".##--##--#"});
}

// All four corners of a frame are drawn whole, for the widths the screens use.
TEST(DrawFrame, AllFourCornersAreFull) {
  struct Case {
    int Width;
    Rect Corners;  // the frame's corner points
    Rows Expected;
  };
  // An odd width spreads evenly about the corner points, width 3 at 2 covering 1 to 3; an even one
  // puts its extra pixel to the left and above, width 4 at 3 covering 1 to 4. Unlike a line's end
  // point, the right and bottom corner points are covered, as width 1 shows at x 8 and y 5.
  const Case cases[] = {
      {3,
       {2, 2, 7, 7},
       Rows{"..........", ".########.", ".########.", ".########.", ".###..###.", ".###..###.",
            ".########.", ".########.", ".########.", ".........."}},
      {4,
       {3, 3, 9, 9},
       Rows{"...........", ".##########", ".##########", ".##########", ".##########",
            ".####..####", ".####..####", ".##########", ".##########", ".##########",
            ".##########"}},
      {1,
       {1, 1, 8, 5},
       Rows{"..........", ".########.", ".#......#.", ".#......#.", ".#......#.", ".########.",
            "..........", "..........", "..........", ".........."}},
  };
  for (const Case& c : cases) {
    const int size = static_cast<int>(c.Expected.size());
    Framebuffer fb = Grey(size, size);
    DeviceContext dc(fb);
    DrawFrame(dc, c.Corners.Left, c.Corners.Top, c.Corners.Right, c.Corners.Bottom, c.Width,
              Palette::Red);
    EXPECT_EQ(Picture(fb, Colours), c.Expected) << "width " << c.Width;
  }
}

TEST(DrawFrame, InLightGreyErasesARedFrameOfTheSameSizeAndWidth) {
  for (int width : {3, 4}) {
    Framebuffer fb = Grey(12, 12);
    DeviceContext dc(fb);
    DrawFrame(dc, 3, 3, 8, 8, width, Palette::Red);
    DrawFrame(dc, 3, 3, 8, 8, width, Palette::LightGrey);
    EXPECT_EQ(Picture(fb, Colours), Rows(12, "............")) << "width " << width;
  }
}

TEST(DrawFrame, LeavesTheInteriorUntouched) {
  Framebuffer fb(10, 10, Palette::Blue);
  DeviceContext dc(fb);
  DrawFrame(dc, 1, 1, 8, 8, 1, Palette::Red);
  for (int y = 2; y < 8; ++y)
    for (int x = 2; x < 8; ++x) EXPECT_EQ(fb.At(x, y), Palette::Blue) << x << "," << y;
}

TEST(DrawBox, HidesEverythingBelowIt) {
  Framebuffer fb = Grey();
  DeviceContext dc(fb);
  dc.SetBkColor(Palette::LightGrey);
  for (int y = 0; y < 10; ++y) DrawLine(dc, 0, y, 10, y, PenStyle::Dotted, 1, Palette::Blue);
  // Differs from the grey expected inside, so a box that filled itself with the background colour
  // would show up as '-'.
  dc.SetBkColor(Palette::Yellow);
  DrawBox(dc, 2, 2, 8, 7, 1, Palette::Red);
  const Rows pic = Picture(fb, Colours);
  EXPECT_EQ(pic[2].substr(2, 6), "######");
  for (int y = 3; y < 6; ++y) EXPECT_EQ(pic[y].substr(2, 6), "#....#") << y;
  EXPECT_EQ(pic[6].substr(2, 6), "######");
  EXPECT_EQ(pic[7], "bb..bb..bb") << "below the box stays as it was";
}

TEST(DrawBox, WideBorderMatchesAFrameThroughItsOuterPixels) {
  // The screens' outer border is a box on some and a frame on others; both must
  // land on the same pixels.
  for (int width : {1, 3, 5}) {
    Framebuffer box = Grey(30, 30), frame = Grey(30, 30);
    DeviceContext b(box), f(frame);
    DrawBox(b, 6, 7, 24, 22, width, Palette::Red);
    // The box leaves out its right and bottom coordinates while the frame includes them, so the
    // frame is given 23 and 21 where the box gets 24 and 22.
    DrawFrame(f, 6, 7, 23, 21, width, Palette::Red);
    EXPECT_EQ(Picture(box, Colours), Picture(frame, Colours)) << "width " << width;
  }
}

// After any primitive the context is as before: the texts that follow it look the same.
TEST(Primitives, LeaveTheContextAsTheyFoundIt) {
  const std::vector<std::pair<const char*, std::function<void(DeviceContext&)>>> primitives = {
      {"solid line",
       [](DeviceContext& dc) { DrawLine(dc, 0, 0, 9, 5, PenStyle::Solid, 5, Palette::Red); }},
      {"dotted line",
       [](DeviceContext& dc) { DrawLine(dc, 0, 0, 9, 5, PenStyle::Dotted, 1, Palette::Red); }},
      {"box", [](DeviceContext& dc) { DrawBox(dc, 1, 1, 8, 8, 3, Palette::Red); }},
      {"frame", [](DeviceContext& dc) { DrawFrame(dc, 1, 1, 8, 8, 4, Palette::Red); }},
  };
  // No primitive above draws in purple or with width 2, so a pen left selected by one of them
  // cannot pass for this one.
  const Pen pen{PenStyle::Dotted, 2, Palette::Purple};
  const Brush brush{true, Palette::Cyan};
  for (const auto& [name, draw] : primitives) {
    Framebuffer fb = Grey(40, 20);
    DeviceContext dc(fb);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    dc.SetTextColor(Palette::DarkGreen);
    dc.SetBkColor(Palette::Yellow);
    draw(dc);
    EXPECT_EQ(dc.CurrentPen(), pen) << name;
    EXPECT_EQ(dc.CurrentBrush(), brush) << name;
    EXPECT_EQ(dc.TextColor(), Palette::DarkGreen) << name;
    EXPECT_EQ(dc.BkColor(), Palette::Yellow) << name;
  }
}

TEST(FormatNumber, RightAlignsInAMinimumWidthAndNeverCuts) {
  struct Case {
    long Value;
    int Width;
    const char* Expected;
  };
  // The width is only a minimum: 137 keeps its three digits in a width of 2, the sign of -9 counts
  // as one of its 3 characters, and width 0 adds no space.
  for (const Case& c :
       {Case{7, 2, " 7"}, Case{35, 2, "35"}, Case{0, 2, " 0"}, Case{4, 3, "  4"},
        Case{137, 2, "137"}, Case{19054, 5, "19054"}, Case{-9, 3, " -9"}, Case{12, 0, "12"}})
    EXPECT_EQ(FormatNumber(c.Value, c.Width), c.Expected) << c.Value << " in " << c.Width;
}

}  // namespace
