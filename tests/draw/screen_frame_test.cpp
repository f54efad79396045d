#include "draw/screen_frame.h"

#include <gtest/gtest.h>

#include "platform/raster/palette.h"

namespace {

// The box and the frame put their border on the same pixels: pixels 0..2 and
// 635..637 across, 0..2 and 437..439 down; the box wipes what is inside, the frame
// keeps it.
TEST(ScreenFrame, BoxAndFrameShareTheirBorderAndDifferInside) {
  Framebuffer boxed(640, 440, Palette::Blue);
  Framebuffer framed(640, 440, Palette::Blue);
  DeviceContext boxDc(boxed);
  DeviceContext frameDc(framed);
  DrawScreenBox(boxDc, Palette::Red);
  DrawScreenFrame(frameDc, Palette::Red);
  for (int y = 0; y < 440; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool border = ((x <= 2 || (x >= 635 && x <= 637)) && y <= 439) ||
                          ((y <= 2 || (y >= 437 && y <= 439)) && x <= 637);
      if (border) {
        ASSERT_EQ(boxed.At(x, y), Palette::Red) << "box at (" << x << ", " << y << ")";
        ASSERT_EQ(framed.At(x, y), Palette::Red) << "frame at (" << x << ", " << y << ")";
      } else if (x < 635 && y < 437) {
        ASSERT_EQ(boxed.At(x, y), Palette::LightGrey) << "box inside at (" << x << ", " << y << ")";
        ASSERT_EQ(framed.At(x, y), Palette::Blue) << "frame inside at (" << x << ", " << y << ")";
      } else {
        ASSERT_EQ(framed.At(x, y), Palette::Blue) << "outside at (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
