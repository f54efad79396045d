#pragma once

#include "platform/raster/device_context.h"

// The border round the client area that every screen draws first: three pixels wide
// through the corners (1, 1) and (636, 438), as DrawFrame takes them.
constexpr Rect ScreenFrame{1, 1, 636, 438};
constexpr int ScreenFrameWidth = 3;

// The border alone; what was painted inside stays.
void DrawScreenFrame(DeviceContext& dc, Rgb colour);

// The border with everything inside it wiped light grey: the screens that repaint
// their whole picture at every paint start with it.
void DrawScreenBox(DeviceContext& dc, Rgb colour);
