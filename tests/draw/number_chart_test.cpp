#include "draw/number_chart.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/concat.h"
#include "draw/primitives.h"
#include "platform/raster/framebuffer.h"
#include "platform/raster/palette.h"

namespace {

std::string FirstDifference(const Framebuffer& a, const Framebuffer& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!(a.At(x, y) == b.At(x, y)))
        return Concat({"(", std::to_string(x), ", ", std::to_string(y), ")"});
  return "";
}

// Charts from 35 down with random heights (some up to the guides of their
// neighbours, some none at all, some past the top), random guides and clips: drawn
// together they must come out as each bar followed by its guide, one after another.
TEST(GuidedBars, DrawAsEachBarFollowedByItsGuide) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 engine(seed);
    const auto between = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(engine);
    };
    // The screens' guides start at 41, 44 or 45, where their dots fall differently
    // against the bars.
    const GuidedBarStyle style{.Baseline = 356,
                               .BarColour = Palette::Purple,
                               .GuideLeft = between(40, 46),
                               .GuideAbove = between(0, 1)};
    std::vector<GuidedBar> bars;
    for (int n = 35; n >= 1; --n) {
      const int top = between(0, 9) == 0 ? between(-40, 360) : between(300, 357);
      bars.push_back({n, top, between(0, 2) != 0});
    }
    const Rect clip = between(0, 2) == 0 ? Rect{0, 0, 640, 440}
                                         : Rect{between(0, 300), between(0, 340), between(300, 640),
                                                between(300, 440)};

    Framebuffer together(640, 440), oneByOne(640, 440);
    DeviceContext fast(together, clip), plain(oneByOne, clip);
    fast.SetBkColor(Palette::LightGrey);
    plain.SetBkColor(Palette::LightGrey);
    DrawGuidedBars(fast, bars, style);
    for (const GuidedBar& b : bars) {
      const int x = NumberChart::BarX(b.Number);
      DrawLine(plain, x, style.Baseline, x, b.Top, PenStyle::Solid, NumberChart::BarWidth,
               style.BarColour);
      const int y = b.Top - style.GuideAbove;
      if (b.Guide) DrawLine(plain, style.GuideLeft, y, x, y, PenStyle::Dotted, 1, Palette::Magenta);
    }
    ASSERT_EQ(FirstDifference(together, oneByOne), "") << "seed " << seed;
    EXPECT_EQ(fast.Clip(), plain.Clip());
  }
}

// Whether some pixel of the cell of number n's tens or units label has `colour`.
bool LabelInk(const Framebuffer& fb, int n, Rgb colour) {
  for (int y : {NumberChart::TensY, NumberChart::UnitsY})
    for (int dy = 0; dy < 13; ++dy)
      for (int dx = 0; dx < 8; ++dx)
        if (fb.At(NumberChart::LabelX(n) + dx, y + dy) == colour) return true;
  return false;
}

// Each number's label in its own colour; the count axis from the top it is given down
// to the number axis, nothing of it above.
TEST(NumberChartSkeleton, LabelsTakeTheirOwnColoursAndTheCountAxisItsTop) {
  NumberColours colours{};
  for (std::size_t n = 1; n <= 35; ++n) colours[n] = n % 3 == 0 ? Palette::Red : Palette::Yellow;
  Framebuffer fb(640, 440);
  DeviceContext dc(fb, Rect{0, 0, 640, 440});
  dc.SetBkColor(Palette::LightGrey);
  DrawNumberChart(dc, colours, 107);
  for (int n = 1; n <= 35; ++n) {
    const bool red = n % 3 == 0;
    EXPECT_EQ(LabelInk(fb, n, Palette::Red), red) << n;
    EXPECT_EQ(LabelInk(fb, n, Palette::Yellow), !red) << n;
  }
  EXPECT_EQ(fb.At(1, 200), Palette::Red);  // the screen box
  EXPECT_EQ(fb.At(NumberChart::CountAxisX, 107), Palette::DarkGreen);
  EXPECT_EQ(fb.At(NumberChart::CountAxisX, 300), Palette::DarkGreen);
  EXPECT_EQ(fb.At(NumberChart::CountAxisX, 104), Palette::LightGrey);

  // One colour with a chosen number is the same as the colours spelt out.
  Framebuffer chosen(640, 440), spelt(640, 440);
  DeviceContext a(chosen, Rect{0, 0, 640, 440}), b(spelt, Rect{0, 0, 640, 440});
  a.SetBkColor(Palette::LightGrey);
  b.SetBkColor(Palette::LightGrey);
  DrawNumberChart(a, Palette::DarkRed, 17, Palette::Yellow);
  colours.fill(Palette::DarkRed);
  colours[17] = Palette::Yellow;
  DrawNumberChart(b, colours);
  EXPECT_EQ(FirstDifference(chosen, spelt), "");
}

}  // namespace
