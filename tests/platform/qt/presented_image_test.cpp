#include "platform/qt/presented_image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/qt/scale_factor.h"

namespace {

// Every device pixel of the scaled copy is the logical pixel it stands in.
void ExpectNearestScaled(const Framebuffer& fb, const QImage& scaled, int k) {
  ASSERT_EQ(scaled.width(), fb.Width() * k);
  ASSERT_EQ(scaled.height(), fb.Height() * k);
  for (int y = 0; y < scaled.height(); ++y)
    for (int x = 0; x < scaled.width(); ++x)
      if (scaled.pixel(x, y) != (fb.Data()[(y / k) * fb.Width() + x / k] | 0xFF000000u)) {
        ADD_FAILURE() << "device pixel " << x << "," << y;
        return;
      }
}

TEST(PresentedImage, TakesOverOnlyTheChangedRectangle) {
  Framebuffer fb(64, 48);
  PresentedImage shown(64, 48);
  EXPECT_EQ(shown.TakeChanges(fb), fb.Bounds());  // the first time: everything
  EXPECT_TRUE(shown.TakeChanges(fb).Empty());     // nothing changed since

  fb.Set(10, 5, Rgb{255, 0, 0});
  fb.Set(20, 9, Rgb{0, 0, 255});
  EXPECT_EQ(shown.TakeChanges(fb), (Rect{10, 5, 21, 10}));
  EXPECT_TRUE(shown.TakeChanges(fb).Empty());
  // Edge pixels count too.
  fb.Set(0, 0, Rgb{1, 2, 3});
  fb.Set(63, 47, Rgb{1, 2, 3});
  EXPECT_EQ(shown.TakeChanges(fb), fb.Bounds());
}

class ScaledCopy : public ::testing::TestWithParam<int> {};

TEST_P(ScaledCopy, IsTheFramebufferBlownUpPixelForPixel) {
  const int k = GetParam();
  Framebuffer fb(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      fb.Set(x, y, Rgb{static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8), 7});
  PresentedImage shown(40, 30);
  shown.SetScale(k);
  shown.TakeChanges(fb);
  if (k > 1) ExpectNearestScaled(fb, shown.Scaled(), k);

  // A change, then another scale: the copy follows both.
  fb.FillRect(Rect{5, 5, 9, 12}, Rgb{255, 255, 0});
  EXPECT_EQ(shown.TakeChanges(fb), (Rect{5, 5, 9, 12}));
  if (k > 1) ExpectNearestScaled(fb, shown.Scaled(), k);
  EXPECT_TRUE(shown.SetScale(k + 1));
  EXPECT_EQ(shown.TakeChanges(fb), fb.Bounds());
  ExpectNearestScaled(fb, shown.Scaled(), k + 1);
}

INSTANTIATE_TEST_SUITE_P(WholeFactors, ScaledCopy, ::testing::Values(1, 2, 3));

TEST(PresentedImage, DrawsDevicePixelForDevicePixelOnAScaledDevice) {
  Framebuffer fb(32, 16);
  fb.FillRect(Rect{4, 4, 8, 8}, Rgb{255, 0, 0});
  PresentedImage shown(32, 16);
  shown.SetScale(2);
  shown.TakeChanges(fb);
  QImage device(64, 32, QImage::Format_RGB32);
  device.setDevicePixelRatio(2);
  device.fill(Qt::black);
  {
    QPainter painter(&device);
    shown.Draw(painter, Rect{2, 2, 10, 10});
  }
  EXPECT_EQ(device.pixel(8, 8), qRgb(255, 0, 0));    // logical (4, 4)
  EXPECT_EQ(device.pixel(15, 15), qRgb(255, 0, 0));  // logical (7, 7), its last device pixel
  EXPECT_EQ(device.pixel(16, 16), qRgb(192, 192, 192));
  EXPECT_EQ(device.pixel(3, 3), qRgb(0, 0, 0));  // outside the drawn rectangle
  EXPECT_EQ(device.pixel(4, 4), qRgb(192, 192, 192));
}

TEST(WholeScale, RoundsToTheNearestWholeFactorOfAtLeastOne) {
  EXPECT_EQ(WholeScale(1.0), 1);
  EXPECT_EQ(WholeScale(1.25), 1);
  EXPECT_EQ(WholeScale(1.5), 2);
  EXPECT_EQ(WholeScale(2.0), 2);
  EXPECT_EQ(WholeScale(0.5), 1);
  EXPECT_EQ(WholeScale(2.75), 3);
}

struct EnvCase {
  const char* Name;
  ScaleEnvironment Given;
  ScaleEnvironment Wanted;
};

class ScaleFactors : public ::testing::TestWithParam<EnvCase> {};

TEST_P(ScaleFactors, AreRoundedToWholeFactors) {
  EXPECT_EQ(RoundScaleEnvironment(GetParam().Given), GetParam().Wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ScaleFactors,
    ::testing::Values(EnvCase{"Unset", {}, {}},
                      // QT_SCALE_FACTOR alone
                      EnvCase{"OneAndAHalf", {"1.5", {}}, {"2", {}}},
                      EnvCase{"OneAndAQuarter", {"1.25", {}}, {"1", {}}},
                      EnvCase{"Half", {"0.5", {}}, {"1", {}}}, EnvCase{"Two", {"2", {}}, {"2", {}}},
                      EnvCase{"Unreadable", {"big", {}}, {"big", {}}},
                      // QT_SCREEN_SCALE_FACTORS alone, in order or by name
                      EnvCase{"ScreensInOrder", {{}, "1.5;2.4;1"}, {{}, "2;2;1"}},
                      EnvCase{
                          "ScreensByName", {{}, "HDMI-1=1.75,eDP-1=1.2"}, {{}, "HDMI-1=2;eDP-1=1"}},
                      EnvCase{"ScreenUnreadable", {{}, "1.5;wide"}, {{}, "1.5;wide"}},
                      // both: folded into one factor per screen, then rounded
                      EnvCase{"BothFolded", {"1.5", "1.5"}, {{}, "2"}},
                      EnvCase{"BothWhole", {"2", "2"}, {{}, "4"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
