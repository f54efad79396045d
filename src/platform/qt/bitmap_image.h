#pragma once

#include <QImage>

#include "platform/raster/framebuffer.h"

// A framebuffer as a QImage sharing its pixels (same layout, no copy): valid only
// while `fb` lives and keeps its size.
QImage ImageView(const Framebuffer& fb);

// A deep copy, for pictures that outlive the framebuffer (the window icon).
QImage ImageCopy(const Framebuffer& fb);
