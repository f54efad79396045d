/*
 * Paints the random screen on a headless window and reads single pixels back to learn which digit
 * blocks and borders it shows. Live().Pick is the state shared by the tests and the screen: a test
 * sets or reads it, has the window painted, and hands the expected numbers to ExpectShows. That
 * helper also demands that Live().Pick itself has become ascending, so it belongs after the paint,
 * and a test that wants the drawn order copies the pick before painting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "model/delivered_history.h"
#include "model/random_pick.h"
#include "platform/headless/headless_system.h"
#include "platform/raster/palette.h"
#include "screens/random_digits.h"
#include "shell/commands.h"
#include "shell/screen_state.h"
#include "shell/selectors.h"
#include "shell/session.h"
#include "support/live_session.h"
#include "support/shell_fixture.h"

namespace {

constexpr int OpenRandom = Cmd::OpenRandom;
constexpr int Generate = Cmd::NewRandomNumbers;

using Pick = std::array<std::uint8_t, 5>;

struct BoxLook {
  Rect Box;
  Rgb Border, Digit;
};
// Position k along the zigzag: top, bottom, top, bottom, top.
const BoxLook Boxes[] = {
    {{18, 10, 140, 180}, Palette::Yellow, Palette::Blue},
    {{138, 208, 260, 378}, Palette::Green, Palette::Orange},
    {{258, 10, 380, 180}, Palette::Cyan, Palette::Magenta},
    {{378, 208, 500, 378}, Palette::Magenta, Palette::Yellow},
    {{498, 10, 620, 180}, Palette::Red, Palette::Green},
};

// The centre of the block of cell (row, column) of a digit place in box k.
Point CellCentre(int k, bool tens, int row, int column) {
  // Odd boxes hang 198 pixels lower, the difference between the tops, 208 - 10.
  const int d = k % 2 == 0 ? 0 : 198;
  // Boxes step by 120 pixels, cells by 10 across and 19 down. The units cell of box 0 at row 0,
  // column 1 gives x 90 + 10 + 1 = 101 and y 19 * 2 = 38, inside the bar that starts at 97, 28.
  return Point{120 * k + (tens ? 47 : 90) + 10 * column + 1, 19 * (row + 2) + d};
}

bool IsValidPick(const Pick& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] < 1 || p[i] > 35) return false;
    // Looks back at earlier numbers only, so each pair is compared once.
    for (std::size_t j = 0; j < i; ++j)
      if (p[i] == p[j]) return false;
  }
  return true;
}

std::string PickText(const Pick& p) {
  std::string s;
  for (auto n : p) s += std::to_string(n) + " ";
  return s;
}

class RandomScreen : public ShellTest {
 protected:
  TMainWindow& Open() { return CommandAndPaint(OpenRandom); }

  void Show(TMainWindow& w, const Pick& pick) {
    // The pick must be in place before the paint runs; RepaintScreen asks for the paint and
    // PaintAll carries it out.
    Live().Pick = pick;
    w.RepaintScreen();
    system.PaintAll();
  }

  // Every block of both digit places of every box, and the box borders.
  void ExpectShows(const Framebuffer& fb, Pick pick) {
    // pick is the helper's own copy, so sorting it leaves the caller's order alone.
    std::sort(pick.begin(), pick.end());
    EXPECT_EQ(Live().Pick, pick);
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE("box " + std::to_string(k) + " number " + std::to_string(pick[k]));
      const BoxLook& look = Boxes[k];
      const int midY = (look.Box.Top + look.Box.Bottom) / 2;
      const int midX = (look.Box.Left + look.Box.Right) / 2;
      EXPECT_EQ(fb.At(look.Box.Left, midY), look.Border);
      // Right and Bottom lie just outside the box, so its far borders are found one pixel before
      // them.
      EXPECT_EQ(fb.At(look.Box.Right - 1, midY), look.Border);
      EXPECT_EQ(fb.At(midX, look.Box.Top), look.Border);
      EXPECT_EQ(fb.At(midX, look.Box.Bottom - 1), look.Border);
      const int tens = pick[k] / 10, units = pick[k] % 10;
      for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 3; ++c) {
          const Point t = CellCentre(k, true, r, c);
          const Point u = CellCentre(k, false, r, c);
          // A leading zero stays blank, but a zero in the units place is drawn: 7 shows only its
          // units digit, 30 shows a 3 and a 0.
          const bool tensFilled = tens > 0 && DigitCellFilled(tens, r, c);
          // Blank cells are compared too, with the background, which is how a block left over from
          // an earlier pick is caught.
          EXPECT_EQ(fb.At(t.X, t.Y), tensFilled ? look.Digit : Palette::LightGrey)
              << "tens cell " << r << "," << c;
          EXPECT_EQ(fb.At(u.X, u.Y), DigitCellFilled(units, r, c) ? look.Digit : Palette::LightGrey)
              << "units cell " << r << "," << c;
        }
      }
    }
  }
};

TEST_F(RandomScreen, HasItsButtonsAndMagentaFrame) {
  TMainWindow& w = Open();
  ASSERT_EQ(w.Buttons.size(), 2u);
  EXPECT_EQ(w.Buttons[0].Id, Cmd::NewRandomNumbers);
  EXPECT_EQ(w.Buttons[0].Text, "Generate New Random Numbers");
  EXPECT_EQ((Rect{w.Buttons[0].X, w.Buttons[0].Y, w.Buttons[0].Width, w.Buttons[0].Height}),
            (Rect{7, 386, 410, 50}));
  EXPECT_EQ(w.Buttons[1].Id, Cmd::ExitScreen);
  EXPECT_EQ((Rect{w.Buttons[1].X, w.Buttons[1].Y, w.Buttons[1].Width, w.Buttons[1].Height}),
            (Rect{417, 386, 215, 50}));
  EXPECT_EQ(HostOf(w).Surface().At(1, 200), Palette::Magenta);
  EXPECT_EQ(HostOf(w).Surface().At(300, 438), Palette::Magenta);
}

TEST_F(RandomScreen, ShowsTheStartUpPickAscending) {
  // Copied before opening, because the pick is expected in ascending order once painted.
  const Pick drawn = Live().Pick;
  ASSERT_TRUE(IsValidPick(drawn)) << PickText(drawn);
  TMainWindow& w = Open();
  ExpectShows(HostOf(w).Surface(), drawn);
}

TEST_F(RandomScreen, ChosenPicksOverEachOther) {
  // Each set is drawn over the previous one: no block of an older set may remain.
  const Pick picks[] = {
      {35, 20, 10, 7, 1}, {1, 2, 3, 4, 5},      {31, 32, 33, 34, 35}, {28, 18, 8, 30, 20},
      {7, 10, 11, 19, 9}, {25, 26, 27, 28, 29}, {6, 16, 26, 12, 22},
  };
  TMainWindow& w = Open();
  for (const Pick& p : picks) {
    SCOPED_TRACE(PickText(p));
    Show(w, p);
    ExpectShows(HostOf(w).Surface(), p);
  }
}

TEST_F(RandomScreen, BlocksAreTenByTwentyAndAdjacentRowsOverlapByOne) {
  // The 1 of the first box fills cell column 1 of every row of the units place: one
  // unbroken bar from x 97 to 106 and from y 28 (row 0 at 38 - 10) to 161 (row 6 at
  // 152 + 9).
  TMainWindow& w = Open();
  Show(w, Pick{1, 2, 3, 4, 5});
  const Framebuffer& fb = HostOf(w).Surface();
  for (int y = 28; y <= 161; ++y) {
    // A block reaches from 4 pixels left of its centre, x 101, to 5 pixels right of it, so 96 and
    // 107 are the first columns outside.
    EXPECT_EQ(fb.At(97, y), Palette::Blue) << y;
    EXPECT_EQ(fb.At(106, y), Palette::Blue) << y;
    EXPECT_EQ(fb.At(96, y), Palette::LightGrey) << y;
    EXPECT_EQ(fb.At(107, y), Palette::LightGrey) << y;
  }
  for (int x = 97; x <= 106; ++x) {
    EXPECT_EQ(fb.At(x, 27), Palette::LightGrey) << x;
    EXPECT_EQ(fb.At(x, 162), Palette::LightGrey) << x;
  }
}

TEST_F(RandomScreen, SeededPicksShowAscendingAlongTheZigzag) {
  TMainWindow& w = Open();
  for (std::uint64_t seed :
       {1ull, 2ull, 42ull, 1997ull, 65536ull, 0xDEADBEEFull, 1234567890123ull}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Live().Pick = RandomPickFrom(seed);
    const Pick drawn = Live().Pick;
    w.RepaintScreen();
    system.PaintAll();
    ExpectShows(HostOf(w).Surface(), drawn);
  }
}

TEST_F(RandomScreen, GenerateRepaintsAndMakesANewPick) {
  TMainWindow& w = Open();
  HeadlessHost& host = HostOf(w);
  Live().Pick = Pick{0, 0, 0, 0, 0};  // no pick a generation could make
  const int paints = host.Paints();
  // The command leaves the area pending, and PaintAll then turns it into exactly one paint.
  w.Command(Generate);
  EXPECT_EQ(host.PendingRegion(), (Rect{3, 3, 637, 394}));
  const Pick made = Live().Pick;
  EXPECT_TRUE(IsValidPick(made)) << PickText(made);
  system.PaintAll();
  EXPECT_EQ(host.Paints(), paints + 1);
  ExpectShows(host.Surface(), made);
}

TEST_F(RandomScreen, ReopeningShowsTheSamePick) {
  Live().Pick = RandomPickFrom(77);
  TMainWindow& first = Open();
  const Pick shown = Live().Pick;
  // A copy, not a reference, since the first window is closed before the comparison.
  const Framebuffer picture = HostOf(first).Surface();
  first.Command(Cmd::ExitScreen);
  ASSERT_EQ(Live().State(), Screen::Main);
  TMainWindow& again = Open();
  EXPECT_EQ(Live().Pick, shown);
  const Framebuffer& now = HostOf(again).Surface();
  // One pixel in nine is compared, and the first difference ends the test.
  for (int y = 0; y < 440; y += 3)
    for (int x = 0; x < 640; x += 3) ASSERT_EQ(now.At(x, y), picture.At(x, y)) << x << "," << y;
}

}  // namespace
