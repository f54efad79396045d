/*
 * Drives the skipping screen through a headless host and checks the pixels and session state that
 * result. Tests set the chosen number or send commands to the window, then read the framebuffer
 * for ink of given colours in fixed rectangles. The cell checks compute their expected table from
 * the live draws with the analysis functions, so they compare the display with that analysis and
 * do not prove the counting itself. The chosen number and span live in the session, outside the
 * window, so a test that needs a particular number at opening sets it before Open.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "analysis/skipping_analysis.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "platform/headless/headless_system.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/screen_state.h"
#include "shell/selectors.h"
#include "shell/session.h"
#include "support/live_session.h"
#include "support/screen_session.h"
#include "support/shell_fixture.h"

namespace {

constexpr int OpenSkipping = Cmd::OpenSkipping;

// The cell of gap 10 r + c, where its count is cleared and written.
Rect CellArea(int r, int c) {
  // Columns are 40 pixels apart and rows 30, and a cell measures 25 by 10. Gap 27 is r = 2, c = 7,
  // which gives left 427, top 133, right 452, bottom 143.
  return Rect{40 * c + 147, 30 * r + 73, 40 * c + 172, 30 * r + 83};
}

bool AllOf(const Framebuffer& fb, const Rect& area, Rgb colour) {
  // Right and bottom are exclusive, so neighbouring areas may share an edge. An empty area passes,
  // since no pixel contradicts the colour.
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (!(fb.At(x, y) == colour)) return false;
  return true;
}

// Some ink of `colour` in `area`, and nothing there but it and the background.
bool InkOnlyOf(const Framebuffer& fb, const Rect& area, Rgb colour) {
  // Without this flag a blank area would pass, as background pixels alone never return false.
  bool inked = false;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      if (fb.At(x, y) == colour) {
        inked = true;
      } else if (!(fb.At(x, y) == Palette::LightGrey)) {
        return false;
      }
    }
  return inked;
}

class SkippingScreen : public ShellTest {
 protected:
  TMainWindow& Open() { return CommandAndPaint(OpenSkipping); }

  void ExpectCellsShow(const Framebuffer& fb, int tested, int spanCode) {
    // Computed at the time of the call, so draws stored since the screen opened are included. The
    // span code is first turned into a number of draws, given how many the history holds.
    const GapTable table = ComputeGapTable(Live().Draws.All(), tested,
                                           SkippingSpanDraws(spanCode, Live().Draws.Count()));
    for (int r = 0; r < 10; ++r) {
      for (int c = 0; c < 10; ++c) {
        // Row and column are the tens and units of the gap, so the loops cover gaps 0 to 99.
        const bool counted = table[static_cast<std::size_t>(10 * r + c)] > 0;
        // Looks for purple ink where the count is above zero and none where it is zero. The digits
        // are not read, so a wrong but nonzero count passes here.
        EXPECT_EQ(HasInk(fb, CellArea(r, c), Palette::Purple), counted)
            << "number " << tested << " span " << spanCode << " cell " << 10 * r + c;
        // A cell with no count must be pure background, which catches remains of the table shown
        // before in any colour.
        if (!counted) {
          EXPECT_TRUE(AllOf(fb, CellArea(r, c), Palette::LightGrey));
        }
      }
    }
  }
};

TEST_F(SkippingScreen, HasItsButtonsAndSelectorItems) {
  TMainWindow& w = Open();
  // Stops the test on a wrong count, because the loop below indexes the first three buttons.
  ASSERT_EQ(w.Buttons.size(), 3u);
  // The buttons join without gaps: 7 + 208 = 215 and 215 + 208 = 423. The last is one pixel wider
  // and ends at 632.
  const ButtonSpec expected[] = {{Cmd::NumberDown, "Number DN", 7, 395, 208, 40},
                                 {Cmd::NumberUp, "Number UP", 215, 395, 208, 40},
                                 {Cmd::ExitScreen, "Exit", 423, 395, 209, 40}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(w.Buttons[i].Id, expected[i].Id);
    EXPECT_EQ(w.Buttons[i].Text, expected[i].Text);
    // Rect merely bundles four numbers for one comparison here; width and height sit in its right
    // and bottom fields.
    EXPECT_EQ((Rect{w.Buttons[i].X, w.Buttons[i].Y, w.Buttons[i].Width, w.Buttons[i].Height}),
              (Rect{expected[i].X, expected[i].Y, expected[i].Width, expected[i].Height}));
  }
  for (int id = Cmd::NumberToTestFirst; id <= Cmd::NumberToTestLast; ++id)
    EXPECT_TRUE(HostOf(w).HasMenuItem(id)) << id;
  for (int id = Cmd::DrawsToTestFirst; id <= Cmd::DrawsToTestLast; ++id)
    EXPECT_TRUE(HostOf(w).HasMenuItem(id)) << id;
}

TEST_F(SkippingScreen, StaticLinesAndFrame) {
  TMainWindow& w = Open();
  const Framebuffer& fb = HostOf(w).Surface();
  struct Probe {
    int X, Y;
    Rgb Colour;
  };
  // The blue probes lie on lines between cells: x = 179 falls after column 0, whose cells end at
  // 172, and y = 93 between row 0, ending at 83, and row 1, starting at 103. The light grey ones
  // confirm that the background stays free.
  const Probe probes[] = {
      {1, 200, Palette::Red},        {636, 200, Palette::Red},       {300, 1, Palette::Red},
      {300, 438, Palette::Red},      {300, 32, Palette::Red},        {300, 62, Palette::Red},
      {300, 363, Palette::Red},      {98, 200, Palette::Red},        {138, 200, Palette::Red},
      {539, 200, Palette::Red},      {320, 93, Palette::Blue},       {320, 333, Palette::Blue},
      {179, 200, Palette::Blue},     {499, 200, Palette::Blue},      {499, 359, Palette::Blue},
      {120, 20, Palette::LightGrey}, {580, 200, Palette::LightGrey},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(fb.At(p.X, p.Y), p.Colour) << "(" << p.X << ", " << p.Y << ")";
}

TEST_F(SkippingScreen, TextsInTheirPlacesAndColours) {
  Live().Chosen.TestedNumber = 7;
  TMainWindow& w = Open();
  const Framebuffer& fb = HostOf(w).Surface();
  struct Text {
    const char* What;
    Rect Area;  // the text's line, clear of every line of the table
    Rgb Colour;
  };
  std::vector<Text> texts = {
      {"caption", {500, 7, 600, 23}, Palette::DarkBlue},
      {"tested number", {610, 7, 634, 23}, Palette::Yellow},
      {"span heading", {240, 7, 480, 23}, Palette::Blue},
  };
  for (int i = 0; i <= 9; ++i)
    texts.push_back({"column heading", {40 * i + 156, 40, 40 * i + 170, 56}, Palette::Black});
  for (int i = 1; i <= 9; ++i)
    texts.push_back({"row heading", {111, 30 * i + 70, 134, 30 * i + 86}, Palette::Black});
  for (const Text& t : texts) {
    EXPECT_TRUE(InkOnlyOf(fb, t.Area, t.Colour))
        << t.What << " at (" << t.Area.Left << ", " << t.Area.Top << ")";
  }
  // Row 0 has no heading; left of the year span's heading nothing is written.
  EXPECT_TRUE(AllOf(fb, Rect{102, 66, 134, 91}, Palette::LightGrey));
  // This strip includes the place where the whole-history span writes its draw count, so it is
  // blank for the opening span but not for span 6.
  EXPECT_TRUE(AllOf(fb, Rect{4, 4, 240, 28}, Palette::LightGrey));
}

TEST_F(SkippingScreen, CellsShowTheGapTableOfTheTestedNumber) {
  // The number is set before opening, and the screen is left at the end of each round so that the
  // next Open starts from the same place.
  for (int tested : {1, 12, 33, 35}) {
    Live().Chosen.TestedNumber = static_cast<std::int16_t>(tested);
    TMainWindow& w = Open();
    ExpectCellsShow(HostOf(w).Surface(), tested, 1);
    w.Command(Cmd::ExitScreen);
  }
}

// Each selector change redraws the table in place: no paint runs, nothing outside the
// table changes, and the result is what a fresh paint of the new state shows.
TEST_F(SkippingScreen, SelectorChangesRedrawOnlyTheTableInPlace) {
  struct Case {
    int Command;
    int Tested, Span;  // after the command
  };
  // The order matters, since each case starts from the state the previous one left. Stepping wraps
  // around: down from 1 gives 35, up from 35 gives 1. Selector ids count from zero, so
  // NumberToTestFirst + 32 picks 33 and DrawsToTestFirst + 4 picks span 5. The last case repeats
  // the number already chosen, which must still present a redraw.
  const Case cases[] = {
      {Cmd::NumberUp, 2, 1},
      {Cmd::NumberDown, 1, 1},
      {Cmd::NumberDown, 35, 1},
      {Cmd::NumberUp, 1, 1},
      {Cmd::NumberToTestFirst + 32, 33, 1},
      {Cmd::DrawsToTestFirst + 4, 33, 5},
      {Cmd::DrawsToTestFirst + 5, 33, 6},
      {Cmd::DrawsToTestFirst + 3, 33, 4},
      {Cmd::DrawsToTestFirst + 5, 33, 6},
      {Cmd::DrawsToTestFirst + 4, 33, 5},
      {Cmd::DrawsToTestFirst + 5, 33, 6},
      {Cmd::DrawsToTestFirst, 33, 1},
      {Cmd::DrawsToTestFirst + 1, 33, 2},
      {Cmd::NumberToTestFirst + 6, 7, 2},
      {Cmd::NumberToTestFirst + 11, 12, 2},
      {Cmd::NumberToTestFirst + 6, 7, 2},
      {Cmd::DrawsToTestFirst + 2, 7, 3},
      {Cmd::NumberToTestFirst + 34, 35, 3},
      {Cmd::NumberToTestFirst, 1, 3},
      {Cmd::NumberToTestFirst, 1, 3},
  };
  TMainWindow& w = Open();
  HeadlessHost& host = HostOf(w);
  // A full repaint would wipe this odd pixel, so its survival shows that the command left the area
  // outside the table alone.
  constexpr Point Marker{60, 250};  // inside the frame, left of the table
  constexpr Rgb MarkerColour{1, 2, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE("command " + std::to_string(c.Command));
    // Set anew in each round, because the whole paint at the end of the previous one removed it.
    host.Surface().Set(Marker.X, Marker.Y, MarkerColour);
    // The counters run on across cases, so their values before the command serve as the baseline.
    const int paints = host.Paints();
    const int presents = host.Presents();
    w.Command(c.Command);
    EXPECT_EQ(Live().Chosen.TestedNumber, c.Tested);
    EXPECT_EQ(Live().Chosen.TestSpan, c.Span);
    // Must come before PaintAll, which would carry out a pending paint and hide that one had been
    // requested.
    EXPECT_TRUE(host.PendingRegion().Empty());
    system.PaintAll();
    EXPECT_EQ(host.Paints(), paints);
    EXPECT_GT(host.Presents(), presents);
    EXPECT_EQ(host.Surface().At(Marker.X, Marker.Y), MarkerColour);
    ExpectCellsShow(host.Surface(), c.Tested, c.Span);

    // A copy, taken before PaintWhole draws over the surface. The marker is turned back to
    // background in it, as the fresh paint will not contain it.
    Framebuffer inPlace = host.Surface();
    inPlace.Set(Marker.X, Marker.Y, Palette::LightGrey);
    host.PaintWhole();
    EXPECT_EQ(FirstDifference(inPlace, host.Surface()), "");
  }
}

TEST_F(SkippingScreen, WholeHistoryShowsItsDrawCountInYellow) {
  TMainWindow& w = Open();
  const Framebuffer& fb = HostOf(w).Surface();
  const Rect countArea{200, 7, 240, 23};
  EXPECT_FALSE(HasInk(fb, countArea, Palette::Yellow));
  w.Command(Cmd::DrawsToTestFirst + 5);
  EXPECT_TRUE(HasInk(fb, countArea, Palette::Yellow));
  EXPECT_FALSE(HasInk(fb, countArea, Palette::Blue));
  // Going back to a shorter span must clear the yellow count, not just stop writing it.
  w.Command(Cmd::DrawsToTestFirst + 4);
  EXPECT_FALSE(HasInk(fb, countArea, Palette::Yellow));
}

TEST_F(SkippingScreen, ADrawStoredMeanwhileShowsAtTheNextRefresh) {
  Live().Chosen.TestedNumber = 9;
  TMainWindow& w = Open();
  // A draw of number 9 ends its current gap: the table must be counted afresh.
  ASSERT_EQ(Live().Draws.Store(NextDrawRow, DrawRow{9, 10, 11, 12, 13}), StoreOutcome::Stored);
  w.RefreshSelection();
  ExpectCellsShow(HostOf(w).Surface(), 9, 1);
}

TEST_F(SkippingScreen, SinceTheFirstDrawDoesNotOutliveTheScreen) {
  TMainWindow& w = Open();
  w.Command(Cmd::DrawsToTestFirst + 5);
  EXPECT_EQ(Live().Chosen.TestSpan, 6);
  w.Command(Cmd::ExitScreen);
  // Takes the reference from the new opening, as the window behind `w` was left by the exit
  // command.
  TMainWindow& again = Open();
  EXPECT_EQ(Live().Chosen.TestSpan, 1);
  ExpectCellsShow(HostOf(again).Surface(), Live().Chosen.TestedNumber, 1);
  // Nor does it reach the frequency screen, which knows no whole-history span.
  again.Command(Cmd::DrawsToTestFirst + 5);
  again.Command(Cmd::ExitScreen);
  Live().TopWindow()->Command(Cmd::OpenFrequency);
  EXPECT_EQ(Live().State(), Screen::Frequency);
  EXPECT_EQ(Live().Chosen.TestSpan, 1);
}

// The figures quoted for the delivered history, as the screen shows them.
TEST_F(SkippingScreen, DeliveredExamplesCellsOfNumber1) {
  TMainWindow& w = Open();
  const Framebuffer& fb = HostOf(w).Surface();
  // Gap 27 is looked up at row 27 / 10 = 2, column 27 % 10 = 7. Number and span are not set here,
  // so the figures depend on the session's starting choice.
  for (int gap : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 27})
    EXPECT_TRUE(HasInk(fb, CellArea(gap / 10, gap % 10), Palette::Purple)) << gap;
  // Gap 11 is the blank counterexample; gaps neither listed above nor tested here, such as 12, are
  // left unchecked.
  EXPECT_FALSE(HasInk(fb, CellArea(1, 1), Palette::Purple));
}

}  // namespace
