#pragma once

#include <string>

#include "platform/raster/framebuffer.h"

// Writes the pixels as a PNG file; false when the file cannot be written.
bool WritePng(const Framebuffer& pixels, const std::string& path);
