#pragma once

#include "platform/raster/geometry.h"

// Where a window's picture goes on a printed page: blown up by the largest whole
// factor at which it fits below the header line (at least 1, so a page too small for
// the picture still shows its top-left part), centred in the rest of the page. All in
// the printer's device pixels. No Qt here.
struct PrintPlacement {
  int Factor = 1;
  Rect Header{};   // the header line across the top of the page
  Rect Picture{};  // the blown-up picture
};

PrintPlacement PlaceOnPage(int pageWidth, int pageHeight, int headerHeight, int pictureWidth,
                           int pictureHeight);
