#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "draw/primitives.h"
#include "platform/raster/device_context.h"
#include "platform/raster/font.h"
#include "platform/raster/font_data.h"
#include "platform/raster/framebuffer.h"
#include "platform/raster/palette.h"

// The fast paths of the raster layer against plain implementations kept here: one
// pixel at a time, straight from the conventions written beside the device context,
// with no shortcut. Random cases, seeded and printed on failure, with clips and
// coordinates that reach past every edge of a small framebuffer that starts full of
// noise, so a pixel written wrongly, written outside, or not written shows up.
namespace {

constexpr int Width = 53;
constexpr int Height = 37;
constexpr int Cases = 400;

// Pixel by pixel, with the clip applied to each one.
struct Reference {
  Framebuffer& Fb;
  Rect Clip;

  void Put(int x, int y, Rgb c) const {
    if (Clip.Contains(x, y)) Fb.Set(x, y, c);
  }
  void Fill(const Rect& r, Rgb c) const {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) Put(x, y, c);
  }
  // The centre path p0 .. pn-1, the other coordinate rounded to nearest with ties
  // away from the start; a square of the pen's width on each point, or for a dotted
  // pen two pixels of ink and two of the background colour from p0 on.
  void Line(Point a, Point b, const Pen& pen, Rgb bk) const {
    if (pen.Style == PenStyle::Null) return;
    const long long dx = b.X - a.X, dy = b.Y - a.Y;
    const long long major = std::max(std::llabs(dx), std::llabs(dy));
    const int w = pen.Style == PenStyle::Dotted ? 1 : std::max(pen.Width, 1);
    for (long long i = 0; i < major; ++i) {
      const auto along = [&](long long d) {
        const long long m = (2 * i * std::llabs(d) + major) / (2 * major);
        return static_cast<int>(d < 0 ? -m : m);
      };
      const int x = a.X + along(dx), y = a.Y + along(dy);
      if (pen.Style == PenStyle::Dotted) {
        Put(x, y, i % 4 < 2 ? pen.Colour : bk);
        continue;
      }
      Fill(Rect{x - w / 2, y - w / 2, x + (w - 1) / 2 + 1, y + (w - 1) / 2 + 1}, pen.Colour);
    }
  }
  // The interior with the brush, then the border as the closed polyline through the
  // outer pixels of the interior; around a single pixel, where that polyline has no
  // length, the pen's square on it.
  void Box(Rect r, const Pen& pen, const Brush& brush, Rgb bk) const {
    if (r.Right < r.Left) std::swap(r.Left, r.Right);
    if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
    if (r.Empty()) return;
    if (!brush.Hollow) Fill(r, brush.Colour);
    if (r.Right - r.Left == 1 && r.Bottom - r.Top == 1 && pen.Style == PenStyle::Solid) {
      Line(Point{r.Left, r.Top}, Point{r.Left + 1, r.Top}, pen, bk);
      return;
    }
    const Point corners[] = {{r.Left, r.Top},
                             {r.Right - 1, r.Top},
                             {r.Right - 1, r.Bottom - 1},
                             {r.Left, r.Bottom - 1},
                             {r.Left, r.Top}};
    for (int k = 0; k < 4; ++k) Line(corners[k], corners[k + 1], pen, bk);
  }
  void Text(int x, int y, const std::string& text, Rgb ink, Rgb paper) const {
    for (char ch : text) {
      const int code = static_cast<unsigned char>(ch);
      const ScreenFont::Glyph& g = code < ScreenFont::FirstGlyph || code > ScreenFont::LastGlyph
                                       ? ScreenFont::Glyphs[0]
                                       : ScreenFont::Glyphs[code - ScreenFont::FirstGlyph];
      for (int row = 0; row < ScreenFont::LineHeight; ++row)
        for (int col = 0; col < g.Advance; ++col)
          Put(x + col, y + row, (g.Rows[row] >> col) & 1u ? ink : paper);
      x += g.Advance;
    }
  }
};

struct Random {
  explicit Random(unsigned seed) : Engine(seed) {}
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Engine); }
  Rgb Colour() {
    return Rgb{static_cast<std::uint8_t>(Between(0, 255)),
               static_cast<std::uint8_t>(Between(0, 255)),
               static_cast<std::uint8_t>(Between(0, 255))};
  }
  // Past every edge, and now and then far past.
  int X() { return Between(0, 9) == 0 ? Between(-2000, 2000) : Between(-15, Width + 15); }
  int Y() { return Between(0, 9) == 0 ? Between(-2000, 2000) : Between(-15, Height + 15); }
  Point Any() { return Point{X(), Y()}; }
  Rect Clip() {
    if (Between(0, 3) == 0) return Rect{0, 0, Width, Height};
    return Rect{Between(-5, Width), Between(-5, Height), Between(0, Width + 5),
                Between(0, Height + 5)};
  }
  Pen AnyPen() {
    const int style = Between(0, 5);
    return Pen{style == 0   ? PenStyle::Dotted
               : style == 1 ? PenStyle::Null
                            : PenStyle::Solid,
               Between(1, 6), Colour()};
  }
  std::mt19937 Engine;
};

// Two identical framebuffers of noise, one for each side, and a random clip with a
// random background colour for both.
struct Pair {
  explicit Pair(Random& r)
      : Fast(Width, Height),
        Plain(Width, Height),
        Clip(r.Clip()),
        Bk(r.Colour()),
        Dc(Fast, Clip),
        Ref{Plain, Clip.Intersected(Plain.Bounds())} {
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        const Rgb c = r.Colour();
        Fast.Set(x, y, c);
        Plain.Set(x, y, c);
      }
    Dc.SetBkColor(Bk);
  }
  Framebuffer Fast;
  Framebuffer Plain;
  Rect Clip;
  Rgb Bk;
  DeviceContext Dc;  // on Fast, with the clip and background colour
  Reference Ref;     // on Plain, the same
};

std::string FirstDifference(const Framebuffer& fast, const Framebuffer& plain) {
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      if (fast.At(x, y) != plain.At(x, y))
        return "first differing pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}

// Runs `check` on Cases seeds, each case on a fresh pair of framebuffers.
template <typename Check>
void ForRandomCases(unsigned base, Check check) {
  for (unsigned seed = base; seed < base + Cases; ++seed) {
    Random r(seed);
    Pair p(r);
    check(r, p);
    const std::string diff = FirstDifference(p.Fast, p.Plain);
    ASSERT_EQ(diff, "") << "seed " << seed;
  }
}

TEST(RasterAgainstReference, FillRect) {
  ForRandomCases(1000, [](Random& r, Pair& p) {
    const Rect rect{r.X(), r.Y(), r.X(), r.Y()};
    const Rgb c = r.Colour();
    p.Fast.FillRect(rect, c);
    Reference{p.Plain, p.Plain.Bounds()}.Fill(rect, c);
  });
}

TEST(RasterAgainstReference, FillRectsOfOneColour) {
  ForRandomCases(1500, [](Random& r, Pair& p) {
    std::vector<Rect> rects;
    for (int k = r.Between(0, 70); k > 0; --k) rects.push_back(Rect{r.X(), r.Y(), r.X(), r.Y()});
    const Rgb c = r.Colour();
    p.Fast.FillRects(rects, c);
    for (const Rect& rect : rects) Reference{p.Plain, p.Plain.Bounds()}.Fill(rect, c);
  });
}

TEST(RasterAgainstReference, FillRectsOfAlikeColumns) {
  ForRandomCases(1600, [](Random& r, Pair& p) {
    // A chart's ticks, or its bars from one baseline: one width of 1 to 4 down to the
    // same bottom, from one top or from tops of their own, more than one batch at
    // times, some partly or wholly off the framebuffer, and now and then one that is
    // not alike.
    const int top = r.Between(-5, Height), bottom = top + r.Between(1, Height);
    const int width = r.Between(1, 4);
    const bool ownTops = r.Between(0, 1) == 0;
    std::vector<Rect> rects;
    for (int k = r.Between(1, 140); k > 0; --k) {
      const int left = r.Between(-6, Width + 2);
      rects.push_back(Rect{left, ownTops ? r.Between(top - 3, bottom) : top, left + width, bottom});
    }
    if (r.Between(0, 5) == 0) {
      const int left = r.Between(0, Width - 1);
      rects[static_cast<std::size_t>(r.Between(0, static_cast<int>(rects.size()) - 1))] =
          Rect{left, top + 1, left + width + r.Between(0, 1), bottom};
    }
    const Rgb c = r.Colour();
    p.Fast.FillRects(rects, c);
    for (const Rect& rect : rects) Reference{p.Plain, p.Plain.Bounds()}.Fill(rect, c);
  });
}

TEST(RasterAgainstReference, LinesOfOnePenDrawAsSingleLines) {
  ForRandomCases(1700, [](Random& r, Pair& p) {
    // Bars of a chart, mostly straight, some slanting, more than one batch at times.
    std::vector<std::pair<Point, Point>> lines;
    for (int k = r.Between(0, 80); k > 0; --k) {
      const Point a = r.Any();
      Point b = r.Any();
      if (r.Between(0, 5) != 0) b.X = a.X;
      lines.push_back({a, b});
    }
    const Pen pen = r.AnyPen();
    p.Dc.SelectPen(pen);
    p.Dc.Lines(lines);
    for (const auto& [a, b] : lines) p.Ref.Line(a, b, pen, p.Bk);
    if (!lines.empty()) {
      EXPECT_EQ(p.Dc.CurrentPosition(), lines.back().second);
    }
  });
}

TEST(RasterAgainstReference, FillOfTheWholeBuffer) {
  ForRandomCases(2000, [](Random& r, Pair& p) {
    const Rgb c = r.Colour();
    p.Fast.Fill(c);
    Reference{p.Plain, p.Plain.Bounds()}.Fill(p.Plain.Bounds(), c);
  });
}

TEST(RasterAgainstReference, FillPixelsOfEveryLength) {
  for (std::size_t count = 0; count <= 70; ++count) {
    for (std::size_t offset = 0; offset < 5; ++offset) {
      std::vector<std::uint32_t> pixels(80, 7u);
      FillPixels(pixels.data() + offset, count, 0xFF123456u);
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        const bool inside = i >= offset && i < offset + count;
        ASSERT_EQ(pixels[i], inside ? 0xFF123456u : 7u)
            << "count " << count << " offset " << offset << " pixel " << i;
      }
    }
  }
}

TEST(RasterAgainstReference, LinesOfEveryPen) {
  ForRandomCases(3000, [](Random& r, Pair& p) {
    DeviceContext& dc = p.Dc;
    const Reference& ref = p.Ref;
    const Rgb bk = p.Bk;
    // A short polyline, each segment with its own pen; every third one straight,
    // since those take their own paths.
    Point at = r.Any();
    dc.MoveTo(at.X, at.Y);
    for (int k = 0; k < 4; ++k) {
      Point to = r.Any();
      if (k % 3 == 0) {
        if (r.Between(0, 1) == 0)
          to.X = at.X;
        else
          to.Y = at.Y;
      }
      const Pen pen = r.AnyPen();
      dc.SelectPen(pen);
      dc.LineTo(to.X, to.Y);
      ref.Line(at, to, pen, bk);
      at = to;
    }
  });
}

TEST(RasterAgainstReference, ChartCurvesOfShortSteps) {
  ForRandomCases(3500, [](Random& r, Pair& p) {
    DeviceContext& dc = p.Dc;
    const Reference& ref = p.Ref;
    const Rgb bk = p.Bk;
    // A curve of one column per step, as the charts draw, mostly inside the clip and
    // now and then across its edge; thin and dotted pens, and a wide one at times.
    const PenStyle thin = r.Between(0, 1) == 0 ? PenStyle::Dotted : PenStyle::Solid;
    const Pen pen = r.Between(0, 4) == 0 ? r.AnyPen() : Pen{thin, 1, r.Colour()};
    dc.SelectPen(pen);
    Point at{r.Between(-2, Width / 2), r.Between(-2, Height + 1)};
    dc.MoveTo(at.X, at.Y);
    for (int k = r.Between(1, 30); k > 0; --k) {
      const Point to{at.X + r.Between(0, 2), std::clamp(at.Y + r.Between(-6, 6), -3, Height + 2)};
      dc.LineTo(to.X, to.Y);
      ref.Line(at, to, pen, bk);
      at = to;
    }
  });
}

TEST(RasterAgainstReference, PolylinesDrawAsTheirSegments) {
  ForRandomCases(4500, [](Random& r, Pair& p) {
    // Curves over time (x one further at a step, y wandering, at times far off) and
    // now and then one that turns back in x; every pen, inside the clip or across it.
    std::vector<Point> points;
    Point at =
        r.Between(0, 3) == 0 ? r.Any() : Point{r.Between(0, Width - 1), r.Between(0, Height - 1)};
    const Point start = at;
    const bool wander = r.Between(0, 1) == 0;
    for (int k = r.Between(0, 60); k > 0; --k) {
      at.X += r.Between(0, 9) == 0 ? r.Between(0, 12) : r.Between(0, 1);
      if (r.Between(0, 15) == 0) at.X -= r.Between(1, 5);
      at.Y += wander ? r.Between(-2, 2) : r.Between(-25, 25);
      if (r.Between(0, 40) == 0) at.Y = r.Between(-2000, 2000);
      points.push_back(at);
    }
    const Pen pen = r.AnyPen();
    p.Dc.SelectPen(pen);
    p.Dc.MoveTo(start.X, start.Y);
    p.Dc.PolylineTo(points);
    Point from = start;
    for (const Point& to : points) p.Ref.Line(from, to, pen, p.Bk), from = to;
    EXPECT_EQ(p.Dc.CurrentPosition(), from);
  });
}

TEST(RasterAgainstReference, StraightLinesOfWidePens) {
  ForRandomCases(3700, [](Random& r, Pair& p) {
    DeviceContext& dc = p.Dc;
    const Pen pen{PenStyle::Solid, r.Between(1, 6), r.Colour()};
    dc.SelectPen(pen);
    const Point a = r.Any();
    Point b = r.Any();
    if (r.Between(0, 1) == 0)
      b.X = a.X;
    else
      b.Y = a.Y;
    dc.MoveTo(a.X, a.Y);
    dc.LineTo(b.X, b.Y);
    p.Ref.Line(a, b, pen, p.Bk);
  });
}

TEST(RasterAgainstReference, HorizontalDottedRunsInBothDirections) {
  ForRandomCases(4000, [](Random& r, Pair& p) {
    DeviceContext& dc = p.Dc;
    const Reference& ref = p.Ref;
    const Rgb bk = p.Bk;
    const Point a{r.X(), r.Between(-2, Height + 2)};
    const Point b{r.X(), a.Y};
    const Pen pen{PenStyle::Dotted, 1, r.Colour()};
    dc.SelectPen(pen);
    dc.MoveTo(a.X, a.Y);
    dc.LineTo(b.X, b.Y);
    ref.Line(a, b, pen, bk);
  });
}

TEST(RasterAgainstReference, Rectangles) {
  ForRandomCases(5000, [](Random& r, Pair& p) {
    DeviceContext& dc = p.Dc;
    const Reference& ref = p.Ref;
    const Rgb bk = p.Bk;
    const Pen pen = r.AnyPen();
    // Now and then a border in the brush's colour, as the tables' cell wipes draw.
    const Rgb fill = r.Between(0, 4) == 0 ? pen.Colour : r.Colour();
    const Brush brush{r.Between(0, 3) == 0, fill};
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    // Small ones too, where the border meets itself and covers the interior.
    const int left = r.X(), top = r.Y();
    const Rect box = r.Between(0, 1) == 0
                         ? Rect{left, top, left + r.Between(-3, 8), top + r.Between(-3, 8)}
                         : Rect{left, top, r.X(), r.Y()};
    dc.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
    ref.Box(box, pen, brush, bk);
  });
}

// At a window's size: the rows of a fill or box nearly as wide as the framebuffer are
// written as one run through the pixels between them, which must come out untouched,
// and a run that long takes the string store.
TEST(RasterAgainstReference, NearlyWholeRowsAtAWindowsSize) {
  constexpr int WindowWidth = 640, WindowHeight = 440;
  for (unsigned seed = 9000; seed < 9060; ++seed) {
    Random r(seed);
    Framebuffer fast(WindowWidth, WindowHeight), plain(WindowWidth, WindowHeight);
    for (int y = 0; y < WindowHeight; ++y)
      for (int x = 0; x < WindowWidth; ++x) {
        const Rgb c{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                    static_cast<std::uint8_t>(seed)};
        fast.Set(x, y, c);
        plain.Set(x, y, c);
      }
    const Rect clip = r.Between(0, 2) == 0 ? Rect{0, 0, WindowWidth, WindowHeight}
                                           : Rect{r.Between(-3, 6), r.Between(-3, 40),
                                                  r.Between(WindowWidth - 6, WindowWidth + 3),
                                                  r.Between(WindowHeight - 40, WindowHeight + 3)};
    const Rect box{r.Between(-4, 9), r.Between(-20, 30),
                   r.Between(WindowWidth - 10, WindowWidth + 4),
                   r.Between(WindowHeight - 30, WindowHeight + 20)};
    const Rgb ink = r.Colour();
    if (r.Between(0, 1) == 0) {
      fast.FillRect(box.Intersected(clip), ink);
      Reference{plain, clip.Intersected(plain.Bounds())}.Fill(box, ink);
    } else {
      const Pen pen{PenStyle::Solid, r.Between(1, 4), ink};
      const Brush brush{false, r.Between(0, 3) == 0 ? ink : r.Colour()};
      DeviceContext dc(fast, clip);
      dc.SelectPen(pen);
      dc.SelectBrush(brush);
      dc.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
      Reference{plain, clip.Intersected(plain.Bounds())}.Box(box, pen, brush, Rgb{});
    }
    for (int y = 0; y < WindowHeight; ++y)
      for (int x = 0; x < WindowWidth; ++x)
        ASSERT_EQ(fast.At(x, y), plain.At(x, y))
            << "seed " << seed << " at (" << x << ", " << y << ")";
  }
}

TEST(RasterAgainstReference, FramesDrawAsTheirClosedPolylines) {
  ForRandomCases(5500, [](Random& r, Pair& p) {
    const int left = r.X(), top = r.Y();
    const Rect frame = r.Between(0, 1) == 0
                           ? Rect{left, top, left + r.Between(-2, 8), top + r.Between(-2, 8)}
                           : Rect{left, top, r.X(), r.Y()};
    const Pen pen{PenStyle::Solid, r.Between(1, 6), r.Colour()};
    p.Dc.MoveTo(r.X(), r.Y());
    DrawFrame(p.Dc, frame.Left, frame.Top, frame.Right, frame.Bottom, pen.Width, pen.Colour);
    const Point corners[] = {{frame.Left, frame.Top},
                             {frame.Right, frame.Top},
                             {frame.Right, frame.Bottom},
                             {frame.Left, frame.Bottom},
                             {frame.Left, frame.Top}};
    for (int k = 0; k < 4; ++k) p.Ref.Line(corners[k], corners[k + 1], pen, p.Bk);
    EXPECT_EQ(p.Dc.CurrentPosition(), corners[0]);
    EXPECT_EQ(p.Dc.CurrentPen(), Pen{});
    EXPECT_EQ(p.Dc.CurrentBrush(), Brush{});
  });
}

TEST(RasterAgainstReference, RunsOfBoxesDrawAsSingleBoxes) {
  ForRandomCases(6000, [](Random& r, Pair& p) {
    std::vector<Rect> boxes;
    for (int k = r.Between(0, 12); k > 0; --k) {
      const int x = r.Between(-3, Width + 3), y = r.Between(-3, Height + 3);
      boxes.push_back(Rect{x, y, x + r.Between(1, 9), y + r.Between(1, 9)});
    }
    const int width = r.Between(1, 5);
    const Rgb colour = r.Colour();
    DrawBoxes(p.Dc, boxes, width, colour);
    DeviceContext plain(p.Plain, p.Clip);
    for (const Rect& b : boxes) DrawBox(plain, b.Left, b.Top, b.Right, b.Bottom, width, colour);
    EXPECT_EQ(p.Dc.CurrentPen(), plain.CurrentPen());
    EXPECT_EQ(p.Dc.CurrentBrush(), plain.CurrentBrush());
  });
}

TEST(RasterAgainstReference, TextsTakingTurnsInColours) {
  ForRandomCases(7500, [](Random& r, Pair& p) {
    // A table's columns: texts in a few colour pairs by turns, pairs that share their
    // ink or their paper, and more pairs than the drawing keeps laid out.
    const Rgb a = r.Colour(), b = r.Colour(), c = r.Colour();
    const std::pair<Rgb, Rgb> pairs[] = {{a, b}, {b, a}, {a, c}, {c, b}, {b, c}, {a, b}};
    for (int k = r.Between(1, 30); k > 0; --k) {
      const auto& [ink, paper] = pairs[static_cast<std::size_t>(r.Between(0, 5))];
      const std::string text(static_cast<std::size_t>(r.Between(1, 4)),
                             static_cast<char>(r.Between(33, 126)));
      const int x = r.Between(-10, Width), y = r.Between(-10, Height);
      p.Dc.SetTextColor(ink);
      p.Dc.SetBkColor(paper);
      p.Dc.TextOut(x, y, text);
      p.Ref.Text(x, y, text, ink, paper);
    }
  });
}

TEST(RasterAgainstReference, Text) {
  ForRandomCases(7000, [](Random& r, Pair& p) {
    DeviceContext& dc = p.Dc;
    std::string text;
    for (int k = r.Between(0, 12); k > 0; --k)
      text += static_cast<char>(r.Between(0, 9) == 0 ? r.Between(0, 255) : r.Between(32, 126));
    const Rgb ink = r.Colour(), paper = r.Colour();
    dc.SetTextColor(ink);
    dc.SetBkColor(paper);
    const int x = r.Between(-40, Width + 5), y = r.Between(-18, Height + 2);
    dc.TextOut(x, y, text);
    p.Ref.Text(x, y, text, ink, paper);
  });
}

}  // namespace
