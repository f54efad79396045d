#pragma once

#include <string_view>

#include "platform/raster/framebuffer.h"

// Pictures by resource name, without regard to case: "BITMAP_1" (the title picture,
// 286 x 176) and "QX" (the 32 x 32 icon). nullptr when there is none.
const Framebuffer* FindBitmap(std::string_view name);
