#pragma once

#include <QImage>

#include "platform/raster/framebuffer.h"

class QPainter;

// What a client view shows: a copy of its framebuffer as last shown. Taking over a
// change compares the framebuffer with the copy and returns the rectangle that
// differs, so the view repaints only that rectangle. On a screen scaled by a whole
// factor k > 1 the window's backing store is the scaled copy: Qt keeps it between
// paints, and drawing writes the k x k device pixels of just the repainted rectangle
// into it, so no second scaled picture is kept and copied on every click.
class PresentedImage {
 public:
  PresentedImage(int width, int height);

  // The whole factor of the device pixels per logical pixel; a change of factor
  // makes everything a change at the next TakeChanges; true when the factor changed.
  bool SetScale(int k);
  int Scale() const { return scale_; }
  // Everything counts as changed at the next TakeChanges: the copy is another
  // window's picture (a kept frame taken over by a new screen).
  void Forget() { whole_ = true; }

  // Brings the copy up to `fb` (same size) and returns the bounding rectangle of what
  // changed, in logical pixels; empty when nothing did.
  Rect TakeChanges(const Framebuffer& fb);

  // Draws `logical` (in logical pixels) of the copy at the same place, each logical
  // pixel as k x k device pixels.
  void Draw(QPainter& painter, const Rect& logical) const;

 private:
  bool DrawIntoDevice(QPainter& painter, const Rect& logical) const;
  void DrawThroughScaledImage(QPainter& painter, const Rect& logical) const;

  Framebuffer shown_;
  // Only for a device that cannot be written directly (not a 32-bit image, or a
  // painter with more than a whole scale and shift): the rectangle is blown up here.
  mutable QImage scaled_;
  int scale_ = 1;
  bool whole_ = true;  // everything differs: the first time and after a new scale
};

// The whole factor a device-pixel ratio stands for: the nearest whole number, at
// least 1 (a ratio of 1.5 shows pixels two device pixels wide).
int WholeScale(double devicePixelRatio);
