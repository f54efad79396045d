/*
 * Fills the surface first, then paints through a context spanning its full bounds.
 */
#include "platform/window/whole_paint.h"

void PaintWhole(TWindow& w, Framebuffer& surface) {
  surface.Fill(WindowBackground);
  DeviceContext dc(surface, surface.Bounds());
  w.Paint(dc);
}
