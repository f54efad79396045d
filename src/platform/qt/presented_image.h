#pragma once

#include <QImage>

#include "platform/raster/framebuffer.h"

class QPainter;

// What a client view shows: a copy of its framebuffer as last shown and, on a screen
// scaled by a whole factor k > 1, the same pixels blown up k times. Taking over a
// change compares the framebuffer with the copy and rescales only the rectangle that
// differs, so presenting a small change stays small at any scale, and the view
// repaints only that rectangle; drawing it is then a plain copy, never a scaling.
class PresentedImage {
 public:
  PresentedImage(int width, int height);

  // The whole factor of the device pixels per logical pixel; a change of factor
  // rescales everything at the next TakeChanges; true when the factor changed.
  bool SetScale(int k);
  int Scale() const { return scale_; }

  // Brings the copy up to `fb` (same size) and returns the bounding rectangle of what
  // changed, in logical pixels; empty when nothing did.
  Rect TakeChanges(const Framebuffer& fb);

  // Draws `logical` (in logical pixels) of the copy at the same place.
  void Draw(QPainter& painter, const Rect& logical) const;

  const QImage& Scaled() const { return scaled_; }

 private:
  void RescaleRow(int y, int left, int right);

  Framebuffer shown_;
  QImage scaled_;  // only at a scale above 1
  int scale_ = 1;
  bool whole_ = true;  // everything differs: the first time and after a new scale
};

// The whole factor a device-pixel ratio stands for: the nearest whole number, at
// least 1 (a ratio of 1.5 shows pixels two device pixels wide).
int WholeScale(double devicePixelRatio);
