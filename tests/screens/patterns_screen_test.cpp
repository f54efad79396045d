/*
 * Compares the patterns screen, a grid with one column per draw and one band per number, with a
 * picture computed pixel by pixel from the live draws. The number marked in yellow is the shared
 * Live().Chosen.TestedNumber, which can come from a press, a key, the menu or another screen.
 * Presses redraw marks directly on the surface without leaving a region pending, so several tests
 * compare that result with a whole paint. Tests that need a certain number or history set it
 * before Open.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/program_screens.h"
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

constexpr int OpenPatterns = Cmd::OpenPatterns;

// Reads the live history on each call, so the expected picture follows whatever rows a test has
// loaded or stored.
bool Drawn(int row, int number) {
  for (std::uint8_t n : Live().Draws.Row(static_cast<std::size_t>(row)))
    if (n == number) return true;
  return false;
}

// The colour every pixel of the picture should have: column r at x = 3r + 5, the mark
// of number c from y = 9c + 32 to 9c + 37, light grey between.
Rgb ExpectedPixel(int x, int y, int indicated) {
  // At x 4 the remainder is -1 in C++, which is not 0 either, so the column left of the grid
  // counts as background.
  if ((x - 5) % 3 != 0) return Palette::LightGrey;
  const int row = (x - 5) / 3;
  // Keeps Drawn within rows 1 to 208: x 5 would give row 0 and x 632 row 209.
  if (row < 1 || row > 208) return Palette::LightGrey;
  const int number = (y - 32) / 9;
  // A band is 9 pixels high with the mark in its first 6. For y 206, 174 / 9 gives number 19 with
  // remainder 3, inside the mark; for y 356 the number would be 36, past the last.
  if (y < 41 || (y - 32) % 9 > 5 || number > 35) return Palette::LightGrey;
  if (!Drawn(row, number)) return Palette::LightGrey;
  return number == indicated ? Palette::Yellow : Palette::Purple;
}

std::vector<DrawRow> HistoryWithout35(int length) {
  std::vector<DrawRow> rows;
  for (int i = 0; i < length; ++i) {
    DrawRow r{};
    // The five values are 3 apart modulo 34, so they differ from each other and stay within 1 to
    // 34. Row i = 6 has a = 30 and holds 31, 34, 3, 6, 9; the order may wrap.
    const int a = (i * 5 + i / 7) % 34;
    for (int k = 0; k < 5; ++k)
      r[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((a + 3 * k) % 34 + 1);
    rows.push_back(r);
  }
  return rows;
}

class PatternsScreen : public ShellTest {
 protected:
  TMainWindow& Open() { return CommandAndPaint(OpenPatterns); }

  // Covers only the grid, leaving out the frame, the heading and the ticks from y 357 down. It
  // gives up after five wrong pixels so that a wholly wrong picture does not flood the log.
  void ExpectPicture(const Framebuffer& fb, int indicated) {
    int wrong = 0;
    for (int y = 38; y <= 356 && wrong < 5; ++y)
      for (int x = 4; x <= 632 && wrong < 5; ++x)
        if (!(fb.At(x, y) == ExpectedPixel(x, y, indicated))) {
          ++wrong;
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") for number " << indicated;
        }
  }
};

TEST_F(PatternsScreen, OpensOnTheCurrentNumberWithItsExitButton) {
  Live().Chosen.TestedNumber = 17;
  TMainWindow& w = Open();
  EXPECT_EQ(Live().Chosen.TestedNumber, 17);
  ASSERT_EQ(w.Buttons.size(), 1u);
  EXPECT_EQ(w.Buttons[0].Id, Cmd::ExitScreen);
  EXPECT_EQ(w.Buttons[0].Text, "Exit");
  // Rect serves here just to compare four numbers at once; its last two values are width and
  // height, not edges.
  EXPECT_EQ((Rect{w.Buttons[0].X, w.Buttons[0].Y, w.Buttons[0].Width, w.Buttons[0].Height}),
            (Rect{7, 395, 625, 40}));
  ExpectPicture(HostOf(w).Surface(), 17);
}

TEST_F(PatternsScreen, FrameTicksAndLabels) {
  TMainWindow& w = Open();
  const Framebuffer& fb = HostOf(w).Surface();
  EXPECT_EQ(fb.At(1, 200), Palette::Violet);
  EXPECT_EQ(fb.At(636, 200), Palette::Violet);
  EXPECT_EQ(fb.At(300, 438), Palette::Violet);
  for (int i = 1; i <= 208; ++i) {
    SCOPED_TRACE(i);
    // Each tick is 6 pixels high, y 357 to 362, and one pixel wide, in the same column as the
    // marks of its draw.
    EXPECT_EQ(fb.At(3 * i + 5, 357), Palette::DarkRed);
    EXPECT_EQ(fb.At(3 * i + 5, 362), Palette::DarkRed);
    EXPECT_EQ(fb.At(3 * i + 5, 363), Palette::LightGrey);
    EXPECT_EQ(fb.At(3 * i + 6, 360), Palette::LightGrey);
  }
  EXPECT_TRUE(HasInk(fb, Rect{7, 370, 120, 386}, Palette::DarkBlue));
  EXPECT_TRUE(HasInk(fb, Rect{569, 370, 634, 386}, Palette::DarkBlue));
  EXPECT_TRUE(HasInk(fb, Rect{250, 370, 420, 386}, Palette::Blue));
  EXPECT_TRUE(HasInk(fb, Rect{480, 20, 600, 36}, Palette::DarkRed));
  EXPECT_TRUE(HasInk(fb, Rect{604, 15, 634, 31}, Palette::Yellow));
}

TEST_F(PatternsScreen, ClicksSelectByHeightAloneAndRedrawInPlace) {
  struct Case {
    int X, Y;
    std::optional<int> Selects;  // nothing: the press is ignored
  };
  // The cases fit number = (y - 29) / 9 for y 38 to 352, whatever x is: y 46 gives 1 and y 47
  // gives 2. The repeated press at y 130 chooses a number that is already chosen.
  const Case cases[] = {
      {300, 38, 1},   {0, 46, 1},     {639, 47, 2},   {5, 200, 19},   {630, 344, 35},
      {100, 352, 35}, {300, 353, {}}, {300, 37, {}},  {300, 0, {}},   {300, 420, {}},
      {2, 120, 10},   {400, 130, 11}, {400, 130, 11}, {300, 140, 12}, {300, 100, 7},
  };
  TMainWindow& w = Open();
  HeadlessHost& host = HostOf(w);
  constexpr Point Marker{100, 25};  // inside the frame, above the marks
  constexpr Rgb MarkerColour{1, 2, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE("press at (" + std::to_string(c.X) + ", " + std::to_string(c.Y) + ")");
    const int before = Live().Chosen.TestedNumber;
    // A whole paint would wipe this pixel out, so finding it after the press proves that the
    // screen was redrawn in place.
    host.Surface().Set(Marker.X, Marker.Y, MarkerColour);
    const Framebuffer picture = host.Surface();
    const int paints = host.Paints();
    const int presents = host.Presents();
    w.LButtonDown(c.X, c.Y);
    // With no region pending, the PaintAll that follows has nothing to paint.
    EXPECT_TRUE(host.PendingRegion().Empty());
    system.PaintAll();
    EXPECT_EQ(host.Paints(), paints);
    EXPECT_EQ(host.Surface().At(Marker.X, Marker.Y), MarkerColour);
    if (!c.Selects) {
      EXPECT_EQ(Live().Chosen.TestedNumber, before);
      EXPECT_EQ(host.Presents(), presents);
      EXPECT_EQ(FirstDifference(picture, host.Surface()), "");
      // Nor does an ignored press act at a later paint.
      w.RepaintScreen();
      system.PaintAll();
      EXPECT_EQ(Live().Chosen.TestedNumber, before);
      continue;
    }
    EXPECT_EQ(Live().Chosen.TestedNumber, *c.Selects);
    // The press has to present the surface itself, since no paint will do it.
    EXPECT_GT(host.Presents(), presents);
    ExpectPicture(host.Surface(), *c.Selects);
    // What the press left must be what a fresh paint shows: no stray digit of the
    // previous number, no mark left in its old colour.
    Framebuffer inPlace = host.Surface();
    // A fresh paint shows background here, so the marker must go before the two pictures are
    // compared.
    inPlace.Set(Marker.X, Marker.Y, Palette::LightGrey);
    host.PaintWhole();
    EXPECT_EQ(FirstDifference(inPlace, host.Surface()), "");
  }
}

TEST_F(PatternsScreen, ARunOfChoicesWithoutAPaintLeavesWhatAFreshPaintShows) {
  // Each refresh redraws only the marks whose colour changes, so a run of them with
  // no whole paint between must still end on the picture of the last number.
  TMainWindow& w = Open();
  HeadlessHost& host = HostOf(w);
  // y 9n + 33 lies within number n's band, which runs from 9n + 29 to 9n + 37.
  const auto press = [&](int number) { w.LButtonDown(300, 9 * number + 33); };
  press(5);
  press(20);
  press(20);
  press(35);
  w.KeyDown(Key::Up);
  w.KeyDown(Key::Up);
  // A number chosen from the menu repaints the picture whole; the presses after it
  // start from that paint.
  w.Command(Cmd::NumberToTestFirst + 11);
  system.PaintAll();
  ASSERT_EQ(Live().Chosen.TestedNumber, 12);
  press(1);
  press(30);
  // Down moves to the next number, from 30 to 31.
  w.KeyDown(Key::Down);
  system.PaintAll();
  ASSERT_EQ(Live().Chosen.TestedNumber, 31);
  // Copied before PaintWhole draws over the surface.
  const Framebuffer inPlace = host.Surface();
  host.PaintWhole();
  EXPECT_EQ(FirstDifference(inPlace, host.Surface()), "");
  ExpectPicture(inPlace, 31);
}

TEST_F(PatternsScreen, RepaintKeepsTheChosenNumber) {
  TMainWindow& w = Open();
  // y 210 gives (210 - 29) / 9 = 20.
  w.LButtonDown(10, 9 * 20 + 30);
  ASSERT_EQ(Live().Chosen.TestedNumber, 20);
  HostOf(w).PaintWhole();  // as when the window is uncovered
  EXPECT_EQ(Live().Chosen.TestedNumber, 20);
  ExpectPicture(HostOf(w).Surface(), 20);
}

TEST_F(PatternsScreen, TheChosenNumberIsTheTestedNumberOfTheNextScreens) {
  TMainWindow& w = Open();
  w.LButtonDown(300, 9 * 12 + 33);
  ASSERT_EQ(Live().Chosen.TestedNumber, 12);
  w.Command(Cmd::ExitScreen);
  Live().TopWindow()->Command(Cmd::OpenSkipping);  // the skipping habit table
  EXPECT_EQ(Live().State(), Screen::Skipping);
  EXPECT_EQ(Live().Chosen.TestedNumber, 12);
  Live().TopWindow()->Command(Cmd::ExitScreen);
  Live().TopWindow()->Command(Cmd::OpenPatterns);
  EXPECT_EQ(Live().Chosen.TestedNumber, 12);
}

TEST_F(PatternsScreen, ANumberNeverDrawnHasAnEmptyRow) {
  // The history is exchanged while the session is shut down; the number is set after the restart
  // and before the screen opens.
  Live().Shutdown();
  const auto rows = HistoryWithout35(500);
  Live().Draws.Load(rows);
  ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
  Live().Chosen.TestedNumber = 35;
  TMainWindow& w = Open();
  const Framebuffer& fb = HostOf(w).Surface();
  // The rectangle is the whole band of number 35, y 344 to 352, across the full width.
  EXPECT_FALSE(HasInk(fb, Rect{0, 9 * 35 + 29, 640, 9 * 35 + 38}, Palette::Yellow));
  EXPECT_FALSE(HasInk(fb, Rect{0, 9 * 35 + 29, 640, 9 * 35 + 38}, Palette::Purple));
  ExpectPicture(fb, 35);
  // Number 1 is drawn in some draws: one yellow mark in each of their columns, none
  // in the others.
  w.LButtonDown(300, 40);
  for (int r = 1; r <= 208; ++r) {
    int yellow = 0;
    for (int y = 38; y < 353; ++y) yellow += fb.At(3 * r + 5, y) == Palette::Yellow ? 1 : 0;
    // A mark is 6 pixels high, so a column holds 6 yellow pixels if number 1 was drawn in it and
    // none otherwise.
    EXPECT_EQ(yellow, Drawn(r, 1) ? 6 : 0) << r;
  }
}

TEST_F(PatternsScreen, AStoredDrawShowsAsTheLatestColumn) {
  ASSERT_EQ(Live().Draws.Store(NextDrawRow, DrawRow{1, 2, 3, 4, 5}), StoreOutcome::Stored);
  TMainWindow& w = Open();
  const Framebuffer& fb = HostOf(w).Surface();
  // x 629 is 3 * 208 + 5, the column of row 208, and y 9n + 34 falls inside the mark of number n.
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(fb.At(629, 9 * n + 34), n == 1 ? Palette::Yellow : Palette::Purple);
  ExpectPicture(fb, Live().Chosen.TestedNumber);
}

}  // namespace
