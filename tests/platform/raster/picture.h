#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/framebuffer.h"

// A framebuffer as rows of characters, one per pixel, so that a test can state the
// pixels it expects as a small picture. Colours missing from the legend show as '?'.
struct Legend {
  std::vector<std::pair<Rgb, char>> Colours;

  char Of(Rgb c) const {
    for (const auto& [colour, ch] : Colours)
      if (colour == c) return ch;
    return '?';
  }
};

inline std::vector<std::string> Picture(const Framebuffer& fb, const Legend& legend) {
  std::vector<std::string> rows;
  for (int y = 0; y < fb.Height(); ++y) {
    std::string row;
    for (int x = 0; x < fb.Width(); ++x) row += legend.Of(fb.At(x, y));
    rows.push_back(row);
  }
  return rows;
}
