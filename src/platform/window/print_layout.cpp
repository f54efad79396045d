/*
 * Puts the header across the top of the page and centres the picture, enlarged by a whole factor,
 * in the space below.
 */
#include "platform/window/print_layout.h"

#include <algorithm>

PrintPlacement PlaceOnPage(int pageWidth, int pageHeight, int headerHeight, int pictureWidth,
                           int pictureHeight) {
  PrintPlacement p;
  p.Header = Rect{0, 0, pageWidth, std::min(pageHeight, headerHeight)};
  const int below = std::max(0, pageHeight - p.Header.Bottom);
  // Quotients round down: 1000 x 700 for a 300 x 200 picture gives min(3, 3) = 3. One too large
  // keeps 1 and overruns the page.
  if (pictureWidth > 0 && pictureHeight > 0)
    p.Factor = std::max(1, std::min(pageWidth / pictureWidth, below / pictureHeight));
  const int w = pictureWidth * p.Factor;
  const int h = pictureHeight * p.Factor;
  const int left = std::max(0, (pageWidth - w) / 2);
  const int top = p.Header.Bottom + std::max(0, (below - h) / 2);
  p.Picture = Rect{left, top, left + w, top + h};
  return p;
}
