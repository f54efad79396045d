#include "draw/screen_frame.h"

#include "draw/primitives.h"

void DrawScreenFrame(DeviceContext& dc, Rgb colour) {
  DrawFrame(dc, ScreenFrame.Left, ScreenFrame.Top, ScreenFrame.Right, ScreenFrame.Bottom,
            ScreenFrameWidth, colour);
}

void DrawScreenBox(DeviceContext& dc, Rgb colour) {
  // DrawBox leaves out its right and bottom edges, so its border lands on the frame's.
  DrawBox(dc, ScreenFrame.Left, ScreenFrame.Top, ScreenFrame.Right + 1, ScreenFrame.Bottom + 1,
          ScreenFrameWidth, colour);
}
