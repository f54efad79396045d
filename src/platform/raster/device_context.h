#pragma once

#include <string_view>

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
// - Every operation clips to the clip rectangle, which never reaches outside the
//   framebuffer; coordinates far outside (lines to y -235 or 880) are fine.
// - LineTo draws from the current position to (x, y) and leaves (x, y) itself out;
//   the current position becomes (x, y). A line of equal end points draws nothing.
// - Rectangle(l, t, r, b) covers l..r-1 by t..b-1: border with the pen, interior
//   with the brush.
// - TextOut writes opaque text: each character cell of the 16-pixel line is first
//   painted in the background colour, then the glyph in the text colour.
// - A new context has a black solid pen of width 1, a white brush, black text on a
//   white background, the current position (0, 0) and the whole framebuffer as clip.
// Wide pens are described beside LineTo in device_context.cpp's header comment below.
class DeviceContext {
 public:
  explicit DeviceContext(Framebuffer& target);
  DeviceContext(Framebuffer& target, const Rect& clip);

  Framebuffer& Target() { return target_; }

  // Selecting returns what was selected before, so that it can be put back.
  Pen SelectPen(const Pen& pen);
  Brush SelectBrush(const Brush& brush);
  const Pen& CurrentPen() const { return pen_; }
  const Brush& CurrentBrush() const { return brush_; }

  void SetTextColor(Rgb c) { textColour_ = c; }
  Rgb TextColor() const { return textColour_; }
  void SetBkColor(Rgb c) { bkColour_ = c; }
  Rgb BkColor() const { return bkColour_; }

  void SetClip(const Rect& clip);
  const Rect& Clip() const { return clip_; }

  void MoveTo(int x, int y);
  Point CurrentPosition() const { return position_; }
  void LineTo(int x, int y);
  void Rectangle(int left, int top, int right, int bottom);

  // Draws exactly `length` characters of `text` (blanks included) with its top-left
  // corner at (x, y). Characters outside printable ASCII draw as blanks.
  void TextOut(int x, int y, const char* text, int length);
  void TextOut(int x, int y, std::string_view text) {
    TextOut(x, y, text.data(), static_cast<int>(text.size()));
  }

  // Copies the whole of `source` unchanged with its top-left corner at (x, y).
  void BitBlt(int x, int y, const Framebuffer& source);

 private:
  void Plot(int x, int y, Rgb c);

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
