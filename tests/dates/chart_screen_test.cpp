/*
 * Opens the frequency chart through the main window and the date screen, then checks single pixels
 * and texts on the surface. The chart counts draws from the first to the selected one, so each
 * case picks a history and a selected draw whose lowest and highest counts are known. Those two
 * counts set the scale: the lowest lies at y 355, the highest at y 24, and bars, ticks and guides
 * follow from it.
 */
#include <gtest/gtest.h>

#include "analysis/frequency_chart.h"
#include "dates/date_selection.h"
#include "draw/primitives.h"
#include "model/calendar.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "support/date_test_support.h"
#include "support/live_session.h"
#include "support/shell_fixture.h"

namespace {

// The chart's background: texts are matched against it, and a pixel of this colour means nothing
// was drawn there.
constexpr Rgb Grey = Palette::LightGrey;

// 208 draws (the least a history holds); the first seven give the counts the tests
// look at: 1, 6, 11, 17, 35 three times, 25..34 never.
std::vector<DrawRow> ChartHistory() {
  std::vector<DrawRow> rows = {{7, 11, 17, 22, 34}, {6, 11, 17, 35, 1}, {6, 11, 17, 35, 1},
                               {2, 3, 4, 5, 7},     {8, 9, 10, 12, 13}, {14, 15, 16, 18, 19},
                               {20, 21, 22, 23, 24}};
  // Without this replacement 1, 6 and 35 would be counted twice, not three times, and 34 once. The
  // rows added after the first seven reach the required length and stay out of the counts as long
  // as the selected draw is 6 or lower.
  rows[0] = {6, 11, 17, 35, 1};
  while (rows.size() < 208) rows.push_back({25, 26, 27, 28, 29});
  return rows;
}

class ChartScreenTest : public ShellTest {
 protected:
  // Opens the chart on draw `selected` of `history` by the user's road.
  const Framebuffer& OpenChart(const std::vector<DrawRow>& history, int selected) {
    Live().Draws.Load(history);

    Main().Command(Cmd::OpenChartDate);
    // Opening the date screen sets its own selection, so the wanted draw is written after that and
    // before the chart is opened from it.
    Live().Chosen.Date.Selected = static_cast<std::int16_t>(selected);
    Top().Command(Cmd::OpenSecondLevel);
    // A fatal ASSERT cannot be used here, as GoogleTest allows it only in functions returning
    // void.
    EXPECT_EQ(Live().State(), Screen::FrequencyChart);
    return HostOf(Top()).Surface();
  }
};

TEST_F(ChartScreenTest, FixedLayout) {
  const Framebuffer& fb = OpenChart(ChartHistory(), 0);
  struct Spot {
    const char* What;
    int X, Y;
    Rgb Colour;
  };
  for (const Spot s : {
           Spot{"frame", 1, 200, Palette::Red},
           Spot{"frame", 300, 1, Palette::Red},
           Spot{"horizontal axis", 38, 357, Palette::DarkGreen},
           Spot{"horizontal axis", 629, 357, Palette::DarkGreen},
           Spot{"vertical axis", 40, 5, Palette::DarkGreen},
           Spot{"vertical axis", 40, 300, Palette::DarkGreen},
       })
    ExpectPixel(fb, s.X, s.Y, s.Colour, s.What);
  struct Text {
    int X, Y;
    std::string Text;
    Rgb Colour;
  };
  // A number n is written downwards at x 16 n + 45, tens at y 363 and units at 376, so 7 has a
  // blank above it and 35 starts at x 605.
  for (const Text& t : {
           Text{50, 5, "Number of Times Numbers Drawn", Palette::DarkBlue},
           Text{5, 395, "From:", Palette::DarkBlue},
           Text{22, 415, "To:", Palette::DarkBlue},
           Text{51, 395, "Friday October 4, 1991", Palette::Blue},
           Text{51, 415, DateCountText(0), Palette::Blue},
           Text{16 * 7 + 45, 363, " ", Palette::Yellow},
           Text{16 * 7 + 45, 376, "7", Palette::Yellow},
           Text{16 * 35 + 45, 363, "3", Palette::Yellow},
           Text{16 * 35 + 45, 376, "5", Palette::Yellow},
           Text{3, 355, "   0", Palette::Purple},
       })
    EXPECT_TRUE(ShowsText(fb, t.X, t.Y, t.Text, t.Colour, Grey)) << t.Text;
  const ButtonSpec& exit = Top().Buttons.at(0);
  EXPECT_EQ(exit.Id, Cmd::ExitSecondLevel);
  EXPECT_EQ((std::vector<int>{exit.X, exit.Y, exit.Width, exit.Height}),
            (std::vector<int>{403, 396, 230, 40}));
}

TEST_F(ChartScreenTest, OneDrawBarsStubsAndGuides) {
  const Framebuffer& fb = OpenChart(ChartHistory(), 0);  // 1, 6, 11, 17, 35 once
  EXPECT_TRUE(ShowsText(fb, 3, 16, "   1", Palette::Purple, Grey));
  ExpectPixel(fb, 36, 24, Palette::Purple, "long tick");
  ExpectPixel(fb, 38, 24, Palette::Purple, "long tick");
  for (int n : {1, 6, 11, 17, 35}) {
    const int x = 16 * n + 49;
    ExpectPixel(fb, x, 354, Palette::Purple, "bar foot");
    ExpectPixel(fb, x, 200, Palette::Purple, "bar middle");
    ExpectPixel(fb, x, 25, Palette::Purple, "bar top");
  }
  // Numbers with the lowest count, here 0, keep a stub at the baseline instead of a bar.
  for (int n : {2, 20, 34}) {
    const int x = 16 * n + 49;
    ExpectPixel(fb, x, 355, Palette::Purple, "stub");
    ExpectPixel(fb, x, 350, Grey, "nothing above the stub");
  }
  // The guide of number 35 runs left to the axis, under the lower numbers' bars.
  EXPECT_TRUE(AnyPixel(fb, Rect{45, 24, 60, 25}, Palette::Magenta));
  EXPECT_TRUE(AnyPixel(fb, Rect{16 * 34 + 49 - 5, 24, 16 * 34 + 49, 25}, Palette::Magenta));
  EXPECT_FALSE(AnyPixel(fb, Rect{45, 354, 60, 355}, Palette::Magenta)) << "no guide for min";
}

TEST_F(ChartScreenTest, TicksTable) {
  struct Tick {
    int Y;
    bool Long;
  };
  struct Case {
    int Selected;
    std::vector<DrawRow> History;
    std::vector<Tick> Ticks;
  };
  std::vector<DrawRow> forty(40, DrawRow{1, 2, 3, 4, 5});
  while (forty.size() < 208) forty.push_back({1, 2, 3, 4, 5});
  // A count stands 331 * (count - lowest) / range pixels above 355, fraction dropped. Range 3
  // gives 110, 220 and 331, so y 245, 135 and 24; with range 40, counts 1 to 3 give 8, 16 and 24,
  // so y 347, 339 and 331.
  const std::vector<Case> cases = {
      {0, ChartHistory(), {{24, true}}},
      {6, ChartHistory(), {{245, true}, {135, true}, {24, true}}},
      // Range 40: odd counts short, even long, the 40th at the top.
      {39, forty, {{347, false}, {339, true}, {331, false}, {24, true}}},
  };
  for (const Case& c : cases) {
    const Framebuffer& fb = OpenChart(c.History, c.Selected);
    for (const Tick t : c.Ticks) {
      // Both kinds of tick cover x 38, but only a long one reaches x 36.
      ExpectPixel(fb, 38, t.Y, Palette::Purple, "tick at " + std::to_string(t.Y));
      ExpectPixel(fb, 36, t.Y, t.Long ? Palette::Purple : Grey, "tick at " + std::to_string(t.Y));
    }
    // Both screens are closed so that the next case starts from the main window again.
    Top().Command(Cmd::ExitSecondLevel);
    Top().Command(Cmd::ExitScreen);
  }
}

TEST_F(ChartScreenTest, ALaterDrawOfTheSameHistoryIsCountedAnew) {
  // The chart is kept while the draws it counts stay the same; another draw chosen on
  // the same history counts other draws, so it shows its own ticks.
  OpenChart(ChartHistory(), 0);
  Top().Command(Cmd::ExitSecondLevel);
  Live().Chosen.Date.Selected = 6;
  Top().Command(Cmd::OpenSecondLevel);
  const Framebuffer& fb = HostOf(Top()).Surface();
  // A chart kept from draw 0 has range 1 and a tick at 24 only, so 245 and 135 are the rows that
  // prove a new count.
  for (const int y : {245, 135, 24})
    ExpectPixel(fb, 36, y, Palette::Purple, "long tick at " + std::to_string(y));
}

TEST_F(ChartScreenTest, AllCountsEqualBarsOnTheBaseline) {
  std::vector<DrawRow> rows;
  for (int r = 0; r < 208; ++r) {
    // Seven draws in turn cover 1..5, 6..10 and so on to 31..35, so after draw 6 every number has
    // come once. Lowest and highest are then both 1, and the range is zero.
    const auto a = static_cast<std::uint8_t>(5 * (r % 7) + 1);
    rows.push_back(
        {a, std::uint8_t(a + 1), std::uint8_t(a + 2), std::uint8_t(a + 3), std::uint8_t(a + 4)});
  }
  const Framebuffer& fb = OpenChart(rows, 6);
  for (int n = 1; n <= 35; ++n) {
    ExpectPixel(fb, 16 * n + 49, 355, Palette::Purple, "stub " + std::to_string(n));
    ExpectPixel(fb, 16 * n + 49, 340, Grey, "no bar " + std::to_string(n));
  }
  EXPECT_TRUE(ShowsText(fb, 3, 355, "   1", Palette::Purple, Grey));
}

TEST_F(ChartScreenTest, RepaintDrawsTheSamePicture) {
  OpenChart(ChartHistory(), 6);
  HeadlessHost& host = HostOf(Top());
  // Held as a copy, since the repaint draws over the host's own surface.
  const Framebuffer before = host.Surface();
  host.PaintWhole();
  EXPECT_TRUE(std::equal(before.Data(), before.Data() + 640 * 440, host.Surface().Data()));
}

// With the delivered history.
TEST_F(ChartScreenTest, DeliveredExamples) {
  LoadDeliveredHistory(Live().Draws);

  // The selection is left as the date screen sets it, on the last draw, index 819.
  Main().Command(Cmd::OpenChartDate);
  Top().Command(Cmd::OpenSecondLevel);
  const Framebuffer& fb = HostOf(Top()).Surface();
  // Range 40 from 97: labels at the even counts 98..136, none at 138.
  EXPECT_TRUE(ShowsText(fb, 3, 355, "  97", Palette::Purple, Grey));
  // Labels stand 8 pixels above their tick, except the lowest count's, which is at 355 itself.
  // Count 98 is one step above 97, yet its tick is long: the count's own parity decides, not its
  // distance from the lowest. For 136, 39 * 331 / 40 gives 322.
  EXPECT_TRUE(ShowsText(fb, 3, 355 - 8 - 8, "  98", Palette::Purple, Grey));
  EXPECT_TRUE(ShowsText(fb, 3, 355 - 322 - 8, " 136", Palette::Purple, Grey));
  ExpectPixel(fb, 36, 355 - 8, Palette::Purple, "tick of 98");
  ExpectPixel(fb, 36, 355 - 4, Grey, "no tick between");
  EXPECT_TRUE(ShowsText(fb, 51, 415, DateCountText(819), Palette::Blue, Grey));
}

}  // namespace
