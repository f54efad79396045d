/*
 * Opens the trend graph over a small made-up history and checks its labels, grid, red line and
 * repainting. The line starts at x 7 on the zero line, y 220, and moves one pixel right per draw:
 * 7 up when the draw holds the tested number, 1 down when it does not. Expected pixels follow from
 * that rule. The tested number and the starting draw are shared session values, set before the
 * graph opens.
 */
#include <gtest/gtest.h>

#include "analysis/trend_graph.h"
#include "base/number_text.h"
#include "dates/date_selection.h"
#include "model/calendar.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/selectors.h"
#include "support/date_test_support.h"
#include "support/live_session.h"
#include "support/shell_fixture.h"

namespace {

constexpr Rgb Grey = Palette::LightGrey;

// 820 draws without number 1 except draw 1, and number 2 in draw 819.
std::vector<DrawRow> TrendHistory() {
  // The two special rows replace the filler row completely, so numbers 3 to 7 are not in draw 819,
  // and draw 1 lacks 3.
  std::vector<DrawRow> rows(820, DrawRow{3, 4, 5, 6, 7});
  rows[1] = {1, 4, 5, 6, 7};
  rows[819] = {2, 12, 16, 27, 28};
  return rows;
}

class TrendScreenTest : public ShellTest {
 protected:
  HeadlessHost& OpenGraph(int selected, int number) {
    Live().Draws.Load(TrendHistory());

    Main().Command(Cmd::OpenTrendDate);
    // Written after the date screen opens, because opening sets the choice to draw 0. The graph is
    // opened last and so paints with both values in place. The returned host belongs to the graph
    // window.
    Live().Chosen.Date.Selected = static_cast<std::int16_t>(selected);
    Live().Chosen.TestedNumber = static_cast<std::int16_t>(number);
    Top().Command(Cmd::OpenSecondLevel);
    EXPECT_EQ(Live().State(), Screen::TrendGraph);
    return HostOf(Top());
  }
};

TEST_F(TrendScreenTest, TextsGridAndLabels) {
  const Framebuffer& fb = OpenGraph(0, 1).Surface();
  struct Text {
    int X, Y;
    std::string Text;
    Rgb Colour;
  };
  // The span starts at draw 0 and is cut at 600 draws although 820 exist, so the end date is that
  // of draw 599. Scale labels are 18 pixels apart and start 8 above their line: \"+ 9\" is at 212
  // - 162.
  for (const Text& t : {
           Text{500, 5, "Tested Number:", Palette::DarkBlue},
           Text{94, 5, "From:", Palette::DarkBlue},
           Text{111, 20, "To:", Palette::DarkBlue},
           Text{10, 5, "600  Draws", Palette::Purple},
           Text{140, 5, "Friday October  4, 1991", Palette::Purple},
           Text{140, 20, "Friday  April 12, 1996", Palette::Purple},
           Text{610, 5, " 1", Palette::Blue},
           Text{624, 212, "0", Palette::Blue},
           Text{613, 212 - 18, "+ 1", Palette::Blue},
           Text{613, 212 - 162, "+ 9", Palette::Blue},
           Text{616, 212 + 18, "- 1", Palette::Blue},
           Text{616, 212 + 162, "- 9", Palette::Blue},
       })
    // The second line starts 15 below the first and covers its last pixel row.
    EXPECT_TRUE(ShowsText(fb, t.X, t.Y, t.Text, t.Colour, Grey, t.Y == 5 ? 15 : 16)) << t.Text;
  ExpectPixel(fb, 1, 300, Palette::Red, "frame");
  ExpectPixel(fb, 10, 220, Palette::Blue, "zero line start");
  ExpectPixel(fb, 609, 220, Palette::Blue, "zero line end");
  for (int k = 1; k <= 9; ++k) {
    // A strip one pixel high is searched for any yellow, since the red line may cross the grid
    // line at a given x.
    EXPECT_TRUE(AnyPixel(fb, Rect{8, 220 + 18 * k, 610, 221 + 18 * k}, Palette::Yellow)) << k;
    EXPECT_TRUE(AnyPixel(fb, Rect{8, 220 - 18 * k, 610, 221 - 18 * k}, Palette::Yellow)) << k;
  }
}

TEST_F(TrendScreenTest, FirstPointsOfTheRedLine) {
  const Framebuffer& fb = OpenGraph(0, 1).Surface();
  ExpectPixel(fb, 7, 220, Palette::Red, "start");
  ExpectPixel(fb, 8, 221, Palette::Red, "draw 0 lacks 1");
  // The climb from 221 to 214 happens within one column, so the line must also fill the pixels
  // between its end points.
  ExpectPixel(fb, 9, 217, Palette::Red, "up to 214 at draw 1");
  ExpectPixel(fb, 9, 214, Palette::Red, "draw 1 has 1");
  // Every later draw lacks 1: the line falls and leaves the window near x 214.
  EXPECT_TRUE(AnyPixel(fb, Rect{100, 230, 200, 440}, Palette::Red));
  EXPECT_FALSE(AnyPixel(fb, Rect{230, 30, 610, 390}, Palette::Red));
  EXPECT_FALSE(AnyPixel(fb, Rect{612, 30, 620, 430}, Palette::Red)) << "no segment past x 607";
}

TEST_F(TrendScreenTest, SingleLastSegment) {
  struct Case {
    int Number, EndY;
  };
  // Draw 819 is the last, so the graph has a single step: a miss ends at 221, a hit at 220 - 7 =
  // 213.
  for (const Case c : {Case{1, 221}, Case{2, 213}}) {
    const Framebuffer& fb = OpenGraph(819, c.Number).Surface();
    EXPECT_TRUE(ShowsText(fb, 10, 5, "1 Draw", Palette::Purple, Grey));
    EXPECT_TRUE(ShowsText(fb, 140, 20, EndDateText(819), Palette::Purple, Grey));
    ExpectPixel(fb, 7, 220, Palette::Red, "start");
    ExpectPixel(fb, 8, c.EndY, Palette::Red, "last segment's end");
    EXPECT_FALSE(AnyPixel(fb, Rect{12, 200, 600, 240}, Palette::Red)) << "one segment only";
    // Both levels are closed so that the next pass can open the graph from the main window again.
    Top().Command(Cmd::ExitSecondLevel);
    Top().Command(Cmd::ExitScreen);
  }
}

TEST_F(TrendScreenTest, NumberButtonsAndMenuRepaintTheScreenArea) {
  HeadlessHost& host = OpenGraph(0, 35);
  struct Case {
    int Id, Number;
  };
  // The numbers form a ring from 1 to 35: up from 35 gives 1, down from 1 gives 35. Menu ids are
  // 600 plus the number. The cases build on one another, so their order matters.
  for (const Case c : {Case{Cmd::NumberUp, 1}, Case{Cmd::NumberDown, 35}, Case{Cmd::NumberDown, 34},
                       Case{601, 1}, Case{635, 35}, Case{602, 2}}) {
    Top().Command(c.Id);
    EXPECT_EQ(Live().Chosen.TestedNumber, c.Number) << c.Id;
    // Checked before PaintAll, which clears the request. The area ends at y 394, just above the
    // buttons that start at 395.
    EXPECT_EQ(host.PendingRegion(), (Rect{3, 3, 637, 394})) << c.Id;
    system.PaintAll();
    EXPECT_TRUE(ShowsText(host.Surface(), 610, 5, FormatNumber(c.Number, 2), Palette::Blue, Grey))
        << c.Id;
  }
  // Number 2 is drawn only in the last draw, far right of this graph's 600 draws.
  ExpectPixel(host.Surface(), 9, 222, Palette::Red, "number 2 falls from the start");
  EXPECT_EQ(Live().Chosen.Date.Selected, 0) << "the span stays";
}

// Number 8 is never drawn here: its line falls to y 880. It stays inside the area a
// number change repaints, so the next number leaves no red pieces below it.
TEST_F(TrendScreenTest, AColdLineStaysInsideTheRepaintedArea) {
  HeadlessHost& host = OpenGraph(0, 8);
  constexpr Rect Below{4, 394, 634, 436};  // inside the red frame
  EXPECT_FALSE(AnyPixel(host.Surface(), Below, Palette::Red)) << "first paint";
  // Falling one pixel per draw from 220, the line passes y 380 at x 167 and reaches 394 at x 181,
  // so it must show at the lower edge.
  EXPECT_TRUE(AnyPixel(host.Surface(), Rect{4, 380, 634, 394}, Palette::Red))
      << "the line runs down to the edge of the area";
  Top().Command(Cmd::NumberToTestFirst + 2);  // number 3, drawn in every draw: the line climbs
  system.PaintAll();
  EXPECT_FALSE(AnyPixel(host.Surface(), Below, Palette::Red)) << "after the change";
  // Number 3 is in draw 0, so the new line rises at once to 213 and stays above this strip. Red
  // found here would be left over from number 8.
  EXPECT_FALSE(AnyPixel(host.Surface(), Rect{4, 300, 634, 394}, Palette::Red));
}

// With the delivered history.
TEST_F(TrendScreenTest, DeliveredExamples) {
  Main().Command(Cmd::OpenTrendDate);
  Live().Chosen.TestedNumber = 1;
  Top().Command(Cmd::OpenSecondLevel);
  const Framebuffer& fb = HostOf(Top()).Surface();
  ExpectPixel(fb, 8, 221, Palette::Red, "draw 0 lacks 1");
  ExpectPixel(fb, 9, 214, Palette::Red, "draw 1 has 1");
  // One hit between two misses gives 221, 214 and 215, the same steps as with the made-up history.
  ExpectPixel(fb, 10, 215, Palette::Red, "draw 2 lacks 1");
}

}  // namespace
