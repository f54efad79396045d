#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <tuple>

#include "platform/window/bitmap_resource.h"

namespace {

std::set<std::tuple<int, int, int>> ColoursOf(const Framebuffer& fb) {
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < fb.Height(); ++y)
    for (int x = 0; x < fb.Width(); ++x) {
      const Rgb c = fb.At(x, y);
      colours.emplace(c.R, c.G, c.B);
    }
  return colours;
}

TEST(Artwork, PicturesByNameWithoutRegardToCase) {
  struct Case {
    const char* Name;
    int Width;
    int Height;
  };
  for (const Case& c : {Case{"BITMAP_1", 286, 176}, Case{"bitmap_1", 286, 176}, Case{"QX", 32, 32},
                        Case{"qx", 32, 32}}) {
    const Framebuffer* fb = FindBitmap(c.Name);
    ASSERT_NE(fb, nullptr) << c.Name;
    EXPECT_EQ(fb->Width(), c.Width) << c.Name;
    EXPECT_EQ(fb->Height(), c.Height) << c.Name;
  }
  EXPECT_EQ(FindBitmap("BITMAP_2"), nullptr);
  EXPECT_EQ(FindBitmap(""), nullptr);
  EXPECT_EQ(FindBitmap("BITMAP_1"), FindBitmap("Bitmap_1")) << "loaded once";
}

TEST(Artwork, PicturesUseSixteenColoursAtMostAndAreNotBlank) {
  for (const char* name : {"BITMAP_1", "QX"}) {
    const auto colours = ColoursOf(*FindBitmap(name));
    EXPECT_LE(colours.size(), 16u) << name;
    EXPECT_GE(colours.size(), 6u) << name << ": artwork, not a plain fill";
  }
}

TEST(Artwork, DesktopIconIsTheWindowIcon) {
  QImage png(QStringLiteral(PENTIVO_SOURCE_DIR "/resources/icons/pentivo.png"));
  ASSERT_FALSE(png.isNull());
  ASSERT_EQ(png.size(), QSize(32, 32));
  const Framebuffer& icon = *FindBitmap("QX");
  int opaque = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb p = png.pixel(x, y);
      if (qAlpha(p) == 0) continue;  // the rounded corners
      ++opaque;
      const Rgb c = icon.At(x, y);
      EXPECT_EQ(qRgb(qRed(p), qGreen(p), qBlue(p)), qRgb(c.R, c.G, c.B)) << x << ", " << y;
    }
  EXPECT_GT(opaque, 32 * 32 - 40);
}

}  // namespace
