#pragma once

#include <string>

#include "base/result.h"
#include "platform/raster/framebuffer.h"

// Writes the pixels as a PNG file through the one writer of outputs (a temporary file
// beside the target, synced and renamed over it; never over the user's draws, their
// backups or a special file; through a symbolic link only with `follow`). Every
// refusal and every failed write comes back as the reason.
Status WritePng(const Framebuffer& pixels, const std::string& path, bool follow = false);
