#pragma once

#include "platform/raster/geometry.h"

// Every colour the program draws with. The dark colours use 127, not 128.
namespace Palette {
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb DarkRed{127, 0, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb DarkGreen{0, 127, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb DarkBlue{0, 0, 127};
constexpr Rgb Cyan{0, 255, 255};
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb Magenta{255, 0, 255};
constexpr Rgb Purple{127, 0, 127};
constexpr Rgb Violet{127, 0, 255};
constexpr Rgb Orange{255, 127, 0};
constexpr Rgb Grey{127, 127, 127};
constexpr Rgb LightGrey{192, 192, 192};
}  // namespace Palette
