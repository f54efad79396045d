#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "platform/raster/framebuffer.h"
#include "platform/raster/geometry.h"

enum class PenStyle { Solid, Dotted, Null };

struct Pen {
  PenStyle Style = PenStyle::Solid;
  int Width = 1;
  Rgb Colour{0, 0, 0};
  friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  bool Hollow = false;  // a hollow brush leaves a rectangle's interior untouched
  Rgb Colour{255, 255, 255};
  friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

// Drawing on one framebuffer, with the conventions the screens were laid out for.
//
// Clipping: every operation clips to the clip rectangle, which never reaches outside
// the framebuffer. Coordinates far outside it (lines from y -235 to 880) cost no more
// than their visible part: lines are clipped arithmetically, not walked. Coordinates
// beyond +-2^28 are clamped to that range first.
//
// Lines (LineTo from the current position to (x, y)):
// - The line's centre path is the run of pixels p0 .. pn from the start to (x, y),
//   one per step along the longer axis, the other coordinate rounded to nearest
//   (a tie goes away from the start). Its last point pn is left out: a line of equal
//   end points draws nothing, and a polyline draws each shared corner exactly once.
// - A solid pen of width w stamps a w x w square on each point p0 .. pn-1, centred on
//   it; for an even width the extra row and column go to the left and above. So the
//   square covers p.x - w/2 .. p.x + (w-1)/2 (integer division), the same in y. The
//   ends are square and stick out (w-1)/2 pixels beyond p0 (w/2 on the left/top);
//   the square of the left-out point pn is not drawn, though the square of pn-1
//   overlaps it. A width-3 line of length 1 is one 3 x 3 square centred on p0. A
//   frame drawn as a closed polyline has all four corners full, with no notch.
// - A dotted pen is always 1 pixel wide whatever its width: along the path, 2 pixels
//   in the pen colour and 2 in the background colour, the pattern restarting at p0
//   of every LineTo. The gaps are painted, not skipped, because the background mode
//   is opaque, as it is for text.
// - A null pen draws nothing; LineTo still moves the current position.
// - The current position becomes (x, y).
//
// Rectangle(l, t, r, b): the interior covers l..r-1 by t..b-1 and is filled with the
// brush (unless it is hollow). The border is the pen's outline through the outer
// pixels of that area, that is the polyline (l, t) (r-1, t) (r-1, b-1) (l, b-1) with
// the pen centred on it as for lines: width 1 lies exactly on l..r-1 by t..b-1, width
// w reaches w/2 pixels outside on the left and top and (w-1)/2 on the right and
// bottom. So Rectangle(l, t, r, b) with a solid pen draws the same border as the
// closed polyline through (l, t) and (r-1, b-1). An empty rectangle (r <= l or
// b <= t) draws nothing; reversed edges are swapped. The current position stays.
//
// Text: TextOut writes opaque text; each character cell of the 16-pixel line is
// painted in the background colour together with the glyph in the text colour.
//
// A new context has a black solid pen of width 1, a white brush, black text on a
// white background, the current position (0, 0) and the whole framebuffer as clip.
class DeviceContext {
 public:
  explicit DeviceContext(Framebuffer& target);
  DeviceContext(Framebuffer& target, const Rect& clip);

  Framebuffer& Target() { return target_; }

  // Selecting returns what was selected before, so that it can be put back.
  Pen SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
  Brush SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
  const Pen& CurrentPen() const { return pen_; }
  const Brush& CurrentBrush() const { return brush_; }

  void SetTextColor(Rgb c) { textColour_ = c; }
  Rgb TextColor() const { return textColour_; }
  // Also the colour of the gaps of a dotted line.
  void SetBkColor(Rgb c) { bkColour_ = c; }
  Rgb BkColor() const { return bkColour_; }

  void SetClip(const Rect& clip);
  const Rect& Clip() const { return clip_; }

  void MoveTo(int x, int y);
  Point CurrentPosition() const { return position_; }
  // Leaves out the end point (x, y); see above for wide and dotted pens.
  void LineTo(int x, int y);
  // Each segment from its first point to its second as MoveTo and LineTo draw it, in
  // the current pen.
  void Lines(std::span<const std::pair<Point, Point>> segments);
  // LineTo each of `points` in turn, from the current position on.
  void PolylineTo(std::span<const Point> points);
  // Interior l..r-1 by t..b-1; see above for where a wide border lies.
  void Rectangle(int left, int top, int right, int bottom);
  // Fills each of `rects` (l..r-1 by t..b-1) inside the clip in `colour`, in turn,
  // whatever pen and brush are selected.
  void FillRects(std::span<const Rect> rects, Rgb colour);

  // Draws exactly `length` characters of `text` (blanks included) with its top-left
  // corner at (x, y). Characters outside printable ASCII draw as blanks.
  void TextOut(int x, int y, const char* text, int length);
  void TextOut(int x, int y, std::string_view text) {
    TextOut(x, y, text.data(), static_cast<int>(text.size()));
  }

  // Copies the whole of `source` unchanged with its top-left corner at (x, y).
  void BitBlt(int x, int y, const Framebuffer& source);

 private:
  void FillClipped(const Rect& r, Rgb c);

  Framebuffer& target_;
  Rect clip_;
  Pen pen_;
  Brush brush_;
  Rgb textColour_{0, 0, 0};
  Rgb bkColour_{255, 255, 255};
  Point position_;
};

// Puts the pen that was selected before back when it goes out of scope.
class PenGuard {
 public:
  PenGuard(DeviceContext& dc, const Pen& pen) : dc_(dc), old_(dc.SelectPen(pen)) {}
  ~PenGuard() { dc_.SelectPen(old_); }
  PenGuard(const PenGuard&) = delete;
  PenGuard& operator=(const PenGuard&) = delete;

 private:
  DeviceContext& dc_;
  Pen old_;
};

class BrushGuard {
 public:
  BrushGuard(DeviceContext& dc, const Brush& brush) : dc_(dc), old_(dc.SelectBrush(brush)) {}
  ~BrushGuard() { dc_.SelectBrush(old_); }
  BrushGuard(const BrushGuard&) = delete;
  BrushGuard& operator=(const BrushGuard&) = delete;

 private:
  DeviceContext& dc_;
  Brush old_;
};

// Narrows the clip rectangle to its part inside `within`, and puts the wider one back
// when it goes out of scope.
class ClipGuard {
 public:
  ClipGuard(DeviceContext& dc, const Rect& within) : dc_(dc), old_(dc.Clip()) {
    dc.SetClip(old_.Intersected(within));
  }
  ~ClipGuard() { dc_.SetClip(old_); }
  ClipGuard(const ClipGuard&) = delete;
  ClipGuard& operator=(const ClipGuard&) = delete;

 private:
  DeviceContext& dc_;
  Rect old_;
};
