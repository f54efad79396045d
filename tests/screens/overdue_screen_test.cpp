/*
 * Checks the overdue screen's button, chart, labels, repaint and exit by reading the pixels and
 * state of a headless session. Most tests run on HotGroup, whose draws give just two bar heights,
 * so expected positions can be worked out by hand. The chart uses 33 pixels per rating point above
 * a baseline at y 355. The last test passes no rows and checks the bars of three numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/concat.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "platform/headless/headless_system.h"
#include "platform/raster/device_context.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/screen_state.h"
#include "shell/selectors.h"
#include "shell/session.h"
#include "support/live_session.h"
#include "support/screen_session.h"

namespace {

constexpr int OpenOverdue = Cmd::OpenOverdue;

// Numbers stand 16 pixels apart, and this column lies inside the bar of number n.
int BarX(int n) {
  return 16 * n + 49;
}

// Numbers 1..5 in every draw: they rate 0 (stubs), the 30 others get 320-pixel bars.
std::vector<DrawRow> HotGroup() {
  // Every row is the same, so 6 to 35 do not occur at all and share one rating.
  return std::vector<DrawRow>(RecentSpan, DrawRow{1, 2, 3, 4, 5});
}

}  // namespace

TEST(OverdueScreen, HasItsExitButton) {
  const auto rows = HotGroup();
  ScreenSession s(&rows);
  s.OpenMain(OpenOverdue);
  ASSERT_EQ(Live().Windows().size(), 2u);
  TMainWindow& w = s.Top();
  ASSERT_EQ(w.Buttons.size(), 1u);
  EXPECT_EQ(w.Buttons[0].Id, Cmd::ExitScreen);
  EXPECT_EQ(w.Buttons[0].Text, "Exit");
  // A single button fills the row from x 7 to 632.
  EXPECT_EQ(w.Buttons[0].X, 7);
  EXPECT_EQ(w.Buttons[0].Y, 395);
  EXPECT_EQ(w.Buttons[0].Width, 625);
  EXPECT_EQ(w.Buttons[0].Height, 40);
}

TEST(OverdueScreen, ChartGeometryAndColours) {
  const auto rows = HotGroup();
  ScreenSession s(&rows);
  s.OpenMain(OpenOverdue);
  using namespace Palette;
  // Rating i has its tick at y 355 - 33 * i: 322 for 1 and 25 for 10, with none for 0. A 320-pixel
  // bar tops out at y 35 and its guide runs one pixel above, at 34. A stub has no guide.
  const PixelCase cases[] = {
      {"frame", 1, 200, Red},
      {"horizontal axis", 300, 357, DarkGreen},
      {"vertical axis", 40, 100, DarkGreen},
      {"tick of 1", 37, 322, Blue},
      {"tick of 10", 37, 25, Blue},
      {"tick starts at x 36", 36, 322, Blue},
      {"left of the tick", 35, 322, LightGrey},
      {"no tick for 0", 37, 355, LightGrey},
      {"between ticks", 37, 340, LightGrey},
      {"cold bar", BarX(6), 200, DarkRed},
      {"cold bar's top", BarX(6), 36, DarkRed},
      {"above the cold bar", BarX(6), 33, LightGrey},
      {"guide one above the top, from x 45", 45, 34, Magenta},
      {"left of the guide", 44, 34, LightGrey},
      {"hot stub", BarX(1), 355, DarkRed},
      {"above the hot stub", BarX(1), 352, LightGrey},
      {"no guide at a stub", 50, 355, LightGrey},
      {"last bar", BarX(35), 200, DarkRed},
  };
  for (const PixelCase& c : cases)
    EXPECT_EQ(s.At(c.X, c.Y), c.Colour) << c.What << " at (" << c.X << ", " << c.Y << ")";

  // Eleven labels for ten ticks, since 0 is labelled too. Each 16-pixel cell is centred on its
  // rating's height, so 10 takes y 17 to 33.
  for (int i = 0; i <= 10; ++i)
    EXPECT_TRUE(HasInk(s.Surface(), Rect{18, 347 - 33 * i, 36, 363 - 33 * i}, DarkBlue))
        << "label " << i;
  for (int n = 1; n <= 35; ++n) {
    const Rect label{16 * n + 45, 363, 16 * n + 53, 392};
    EXPECT_TRUE(HasInk(s.Surface(), label, Yellow)) << n;
  }
}

TEST(OverdueScreen, NumberAndRatingLabelsStandExactlyAtTheirPlaces) {
  const auto rows = HotGroup();
  ScreenSession s(&rows);
  s.OpenMain(OpenOverdue);
  std::vector<TextAt> texts;
  for (int n = 1; n <= 35; ++n) {
    // The blank keeps the units of one-digit numbers in the lower cell, at y 376.
    const std::string label = Concat({n < 10 ? " " : "", std::to_string(n)});
    texts.push_back({16 * n + 45, 363, Palette::Yellow, label.substr(0, 1)});
    texts.push_back({16 * n + 45, 376, Palette::Yellow, label.substr(1, 1)});
  }
  for (int i = 0; i <= 10; ++i)
    texts.push_back(
        {18, 347 - 33 * i, Palette::DarkBlue, i < 10 ? Concat({" ", std::to_string(i)}) : "10"});
  ExpectTextsAt(s.Surface(), texts);
}

TEST(OverdueScreen, RepaintingDrawsTheSamePicture) {
  const auto rows = HotGroup();
  ScreenSession s(&rows);
  s.OpenMain(OpenOverdue);
  // This has to be a copy: the surface is painted again in place, and a reference would compare
  // the second picture with itself.
  const Framebuffer first = s.Surface();
  // RepaintScreen only asks for the paint; PaintAll carries it out.
  s.Top().RepaintScreen();
  s.system.PaintAll();
  const Framebuffer& second = s.Surface();
  for (int y = 0; y < first.Height(); ++y)
    for (int x = 0; x < first.Width(); ++x)
      ASSERT_EQ(first.At(x, y), second.At(x, y)) << "(" << x << ", " << y << ")";
}

TEST(OverdueScreen, ExitReturnsToTheMainWindow) {
  const auto rows = HotGroup();
  ScreenSession s(&rows);
  s.OpenMain(OpenOverdue);
  s.Top().Command(Cmd::ExitScreen);
  EXPECT_EQ(Live().State(), Screen::Main);
  // The screen's window is gone and only the main window is left.
  EXPECT_EQ(Live().Windows().size(), 1u);
  EXPECT_TRUE(Live().MainWindow()->IsMenuItemEnabled(Cmd::HelpOverdue));
}

TEST(DeliveredExamples, OverdueScreenBarsOfNumbers11And33And9) {
  ScreenSession s;
  s.OpenMain(OpenOverdue);
  using namespace Palette;
  EXPECT_EQ(s.At(BarX(11), 355), DarkRed);
  EXPECT_EQ(s.At(BarX(11), 352), LightGrey);
  // y 28 is inside the bar and the guide runs at y 26, one above the top. At 328 pixels this bar
  // stays just under the tick of 10, which stands at height 330.
  EXPECT_EQ(s.At(BarX(33), 355 - 327), DarkRed);  // 328 high: top at 27
  EXPECT_EQ(s.At(45, 355 - 328 - 1), Magenta);
  EXPECT_EQ(s.At(BarX(9), 355 - 319), DarkRed);  // 320 high
  EXPECT_EQ(s.At(BarX(9), 355 - 324), LightGrey);
}
