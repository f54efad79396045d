/*
 * Checks the pictures that FindBitmap returns and the theme icon files in the source tree. The
 * pictures are tested for size, lookup by name and number of colours. The 32-pixel icon file is
 * then compared pixel by pixel with the picture QX, and each icon size is compared with
 * enlargements of the smaller ones. The icon files are read through PENTIVO_SOURCE_DIR, so that
 * tree must be there when the tests run.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <tuple>
#include <vector>

#include "platform/window/bitmap_resource.h"

namespace {

// The set drops repeated colours, so its size is the number of different colours in the picture.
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

QImage ThemeIcon(int size) {
  return QImage(QStringLiteral(PENTIVO_SOURCE_DIR "/resources/icons/hicolor/%1x%1/apps/pentivo.png")
                    .arg(size));
}

// The sizes must stay in ascending order, because the last test compares each icon with those
// already read and enlarges them to its size.
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

TEST(Artwork, DesktopIconIsTheWindowIcon) {
  QImage png = ThemeIcon(32);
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
      // qRgb sets both alphas to 255, so only the colours are compared.
      EXPECT_EQ(qRgb(qRed(p), qGreen(p), qBlue(p)), qRgb(c.R, c.G, c.B)) << x << ", " << y;
    }
  // Without this bound a wholly transparent icon would pass with nothing compared; 1024 - 40 =
  // 984, so at most 39 pixels may be transparent.
  EXPECT_GT(opaque, 32 * 32 - 40);
}

// The enlargement of `small` to `size` x `size` pixels by taking the nearest pixel.
QImage Enlarged(const QImage& small, int size) {
  return small.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .convertToFormat(QImage::Format_ARGB32);
}

// Both images must have the same size, since the loops run over the size of `a` alone.
int DifferentPixels(const QImage& a, const QImage& b) {
  int different = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) different += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  return different;
}

TEST(Artwork, ThemeIconsAreDrawnAtTheirOwnSize) {
  std::vector<QImage> smaller;
  // At size 24 the bound below is 576 / 20 = 28, so at least 29 pixels must differ from the
  // enlarged 16-pixel icon.
  for (int size : IconSizes) {
    const QImage icon = ThemeIcon(size).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(size, size)) << size;
    EXPECT_GT(qAlpha(icon.pixel(size / 2, size / 2)), 0) << size << ": the ball is opaque";
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size << ": the corners are rounded";
    // An icon enlarged from a smaller one would equal that one's enlargement but for
    // a few pixels; one drawn at its size differs in a good part of them.
    for (const QImage& s : smaller)
      EXPECT_GT(DifferentPixels(icon, Enlarged(s, size)), size * size / 20)
          << size << " looks enlarged from " << s.width();
    smaller.push_back(icon);
  }
}

}  // namespace
