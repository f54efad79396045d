#pragma once

#include <span>
#include <string>

#include "base/result.h"
#include "platform/raster/framebuffer.h"

// Writes the pixels as a PNG file, encoded whole first and then written durably (a
// temporary file beside the target, every write checked, synced and renamed over it),
// so a full disk is an error and never half a picture. Where it may be written is the
// caller's check (store_location's OutputPlace).
Status WritePng(const Framebuffer& pixels, const std::string& path);

// One picture to write as a PNG file.
struct PngFile {
  Framebuffer Pixels;
  std::string Path;
};

// Writes every file as WritePng does, on up to `threads` threads at once (each file
// encoded by one, so the bytes are those WritePng writes); the first failure in the
// order of `files`, or success. Every file is tried.
Status WritePngs(std::span<const PngFile> files, int threads);
