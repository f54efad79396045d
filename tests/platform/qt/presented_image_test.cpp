#include "platform/qt/presented_image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/scale_factor.h"

namespace {

// Every device pixel of `device` at (shift + logical) * k shows the logical pixel of
// `fb` it stands in, and every other one is still black.
void ExpectBlownUp(const Framebuffer& fb, const QImage& device, int k, QPoint shift) {
  for (int y = 0; y < device.height(); ++y)
    for (int x = 0; x < device.width(); ++x) {
      const int lx = x / k - shift.x();
      const int ly = y / k - shift.y();
      const bool inside = lx >= 0 && ly >= 0 && lx < fb.Width() && ly < fb.Height();
      const QRgb wanted = inside ? (fb.Data()[ly * fb.Width() + lx] | 0xFF000000u) : qRgb(0, 0, 0);
      if (device.pixel(x, y) != wanted) {
        ADD_FAILURE() << "device pixel " << x << "," << y;
        return;
      }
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

struct DeviceCase {
  const char* Name;
  int Scale;
  QImage::Format Format;  // 32-bit images are written directly, others through Qt
  QPoint Shift;           // where the painter puts the view, in logical pixels
  QSize Size;             // the device, in logical pixels: smaller ones cut the view
};

void PrintTo(const DeviceCase& c, std::ostream* os) {
  *os << c.Name;
}

class ScaledDevice : public ::testing::TestWithParam<DeviceCase> {};

// Whichever way the pixels reach the device, a change drawn over the first picture
// leaves exactly the blown-up framebuffer, and nothing lands outside the device.
TEST_P(ScaledDevice, ShowsTheFramebufferBlownUpPixelForPixel) {
  const DeviceCase& c = GetParam();
  const int k = c.Scale;
  Framebuffer fb(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      fb.Set(x, y, Rgb{static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8), 7});
  PresentedImage shown(40, 30);
  shown.SetScale(k);
  QImage device(c.Size * k, c.Format);
  device.setDevicePixelRatio(k);
  device.fill(Qt::black);
  const auto draw = [&](const Rect& r) {
    QPainter painter(&device);
    painter.translate(c.Shift);
    shown.Draw(painter, r);
  };
  draw(shown.TakeChanges(fb));
  ExpectBlownUp(fb, device, k, c.Shift);

  fb.FillRect(Rect{5, 5, 9, 12}, Rgb{255, 255, 0});
  fb.Set(39, 29, Rgb{0, 255, 255});
  const Rect changed = shown.TakeChanges(fb);
  EXPECT_EQ(changed, (Rect{5, 5, 40, 30}));
  draw(changed);
  ExpectBlownUp(fb, device, k, c.Shift);

  // A new scale makes everything a change.
  EXPECT_TRUE(shown.SetScale(k + 1));
  EXPECT_EQ(shown.TakeChanges(fb), fb.Bounds());
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ScaledDevice,
    ::testing::Values(
        DeviceCase{"One", 1, QImage::Format_RGB32, {0, 0}, {40, 30}},
        DeviceCase{"Two", 2, QImage::Format_RGB32, {0, 0}, {40, 30}},
        DeviceCase{"Three", 3, QImage::Format_RGB32, {0, 0}, {40, 30}},
        DeviceCase{"TwoPremultiplied", 2, QImage::Format_ARGB32_Premultiplied, {0, 0}, {40, 30}},
        DeviceCase{"TwoShifted", 2, QImage::Format_RGB32, {3, 2}, {50, 40}},
        DeviceCase{"TwoCut", 2, QImage::Format_RGB32, {3, 2}, {30, 20}},
        DeviceCase{"ThreeCut", 3, QImage::Format_RGB32, {-2, -1}, {30, 20}},
        DeviceCase{"TwoThroughQt", 2, QImage::Format_RGB888, {0, 0}, {40, 30}},
        DeviceCase{"TwoThroughQtCut", 2, QImage::Format_RGB888, {3, 2}, {30, 20}}),
    [](const auto& info) { return std::string(info.param.Name); });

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

namespace {

TEST(ScreenFit, TheFactorGoesDownUntilTheWindowFits) {
  struct Case {
    int Factor, Width, Height, Fits;
  };
  for (const Case& c : {Case{3, 1280, 1024, 2}, Case{2, 1280, 1024, 2}, Case{2, 1279, 1024, 1},
                        Case{4, 2560, 1760, 4}, Case{4, 2560, 1759, 3}, Case{3, 500, 300, 1},
                        Case{0, 1920, 1080, 1}}) {
    EXPECT_EQ(FittingFactor(c.Factor, c.Width, c.Height), c.Fits)
        << c.Factor << " on " << c.Width << "x" << c.Height;
  }
}

TEST(ScreenFit, FactorsAreWrittenOnlyWhenAWindowWouldNotFit) {
  const std::vector<ScreenRoom> fitting = {{"LEFT", 1, 1280, 1024}, {"RIGHT", 2, 2560, 2048}};
  EXPECT_EQ(FittedScreenFactors(fitting), "");
  const std::vector<ScreenRoom> named = {{"LEFT", 1, 1280, 1024}, {"RIGHT", 3, 1280, 1024}};
  EXPECT_EQ(FittedScreenFactors(named), "LEFT=1;RIGHT=2");
  // Without names, or with names Qt could not tell apart, in screen order.
  const std::vector<ScreenRoom> unnamed = {{"", 3, 1280, 1024}, {"", 1, 800, 600}};
  EXPECT_EQ(FittedScreenFactors(unnamed), "2;1");
  const std::vector<ScreenRoom> shared = {{"X", 3, 1280, 1024}, {"X", 2, 2000, 2000}};
  EXPECT_EQ(FittedScreenFactors(shared), "2;2");
}

}  // namespace
