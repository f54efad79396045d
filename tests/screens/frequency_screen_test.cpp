#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number_text.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "platform/headless/headless_system.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/screen_state.h"
#include "shell/selectors.h"
#include "shell/session.h"
#include "support/live_session.h"
#include "support/shell_fixture.h"

namespace {

int BarX(int n) {
  return 16 * n + 49;
}

// One text as the screen should show it: its opaque cell with the top-left corner at
// (X, Y), glyphs in Colour on light grey.
struct PlacedText {
  int X, Y;
  std::string Text;
  Rgb Colour;
};

// The frequency screen open over a small history of its own: rows 1..196 draw 6..10,
// the latest 12 rows draw 1..5.
class FrequencyScreen : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (HasFatalFailure()) return;
    std::vector<DrawRow> rows = LiveDraws();
    for (int r = 1; r <= 208; ++r)
      rows[static_cast<std::size_t>(Live().Draws.RowToIndex(r))] =
          r <= 196 ? DrawRow{6, 7, 8, 9, 10} : DrawRow{1, 2, 3, 4, 5};
    Live().Draws.Load(rows);
    Live().Chosen.TestSpan = 4;
    Live().MainWindow()->Command(Cmd::OpenFrequency);
    ASSERT_EQ(Live().State(), Screen::Frequency);
    screen = Live().TopWindow();
  }
  const Framebuffer& Pixels() { return system.HostOf(*screen)->Surface(); }
  Rgb At(int x, int y) { return Pixels().At(x, y); }
  void ChooseSpan(int control) {
    screen->Command(control);
    system.PaintAll();
  }
  int CountIn(const Rect& r, Rgb colour) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += At(x, y) == colour;
    return n;
  }

  static Rect CellOf(const PlacedText& t) {
    return Rect{t.X, t.Y, t.X + ScreenFont::TextWidth(t.Text), t.Y + ScreenFont::LineHeight};
  }
  // Pixels of `t`'s cell that differ from the text drawn alone at its place.
  int TextMismatches(const PlacedText& t) {
    const Rect cell = CellOf(t);
    Framebuffer alone(ClientWidth, ClientHeight);
    ScreenFont::DrawText(alone, alone.Bounds(), t.X, t.Y, t.Text, t.Colour, Palette::LightGrey);
    int wrong = 0;
    for (int y = cell.Top; y < cell.Bottom; ++y)
      for (int x = cell.Left; x < cell.Right; ++x) wrong += At(x, y) != alone.At(x, y);
    return wrong;
  }

  TMainWindow* screen = nullptr;
};

TEST_F(FrequencyScreen, HasItsSpanButtons) {
  struct Want {
    int Id;
    const char* Text;
    int X, Width;
  };
  const Want want[] = {{Cmd::SpanButtonFirst, "208 Draws", 7, 104},
                       {Cmd::SpanButtonFirst + 1, "104 Draws", 111, 104},
                       {Cmd::SpanButtonFirst + 2, "52 Draws", 215, 104},
                       {Cmd::SpanButtonFirst + 3, "24 Draws", 319, 104},
                       {Cmd::SpanButtonFirst + 4, "12 Draws", 423, 104},
                       {Cmd::ExitScreen, "Exit", 527, 105}};
  ASSERT_EQ(screen->Buttons.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const ButtonSpec& b = screen->Buttons[i];
    EXPECT_EQ(b.Id, want[i].Id);
    EXPECT_EQ(b.Text, want[i].Text);
    EXPECT_EQ(b.X, want[i].X);
    EXPECT_EQ(b.Width, want[i].Width);
    EXPECT_EQ(b.Y, 395);
    EXPECT_EQ(b.Height, 40);
  }
}

TEST_F(FrequencyScreen, FrameAndAxesStandWhereTheLayoutPutsThem) {
  // The red border on its outline (1, 1)-(636, 438), the inside light grey.
  for (int y : {1, 200, 438}) {
    EXPECT_EQ(At(1, y), Palette::Red) << y;
    EXPECT_EQ(At(636, y), Palette::Red) << y;
  }
  for (int x : {1, 300, 636}) {
    EXPECT_EQ(At(x, 1), Palette::Red) << x;
    EXPECT_EQ(At(x, 438), Palette::Red) << x;
  }
  EXPECT_EQ(At(300, 200), Palette::LightGrey);
  EXPECT_EQ(At(20, 420), Palette::LightGrey);
  // The number axis along y 357 and the count axis along x 40.
  for (int x : {38, 100, 400, 629}) EXPECT_EQ(At(x, 357), Palette::DarkGreen) << x;
  for (int y : {5, 100, 355}) EXPECT_EQ(At(40, y), Palette::DarkGreen) << y;
}

TEST_F(FrequencyScreen, BarsRiseFromTheBaselineToTheirCounts) {
  ChooseSpan(721);  // 12 draws: numbers 1..5 drawn 12 times, scale 27
  const int top = 355 - 12 * 27;
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    const int x = BarX(n);
    EXPECT_EQ(At(x, 355), Palette::Purple);  // every bar, even a zero one, has its stub
    if (n <= 5) {
      EXPECT_EQ(At(x, top + 1), Palette::Purple);
      EXPECT_EQ(At(x, 200), Palette::Purple);
      EXPECT_EQ(At(x, top - 3), Palette::LightGrey);
    } else {
      EXPECT_EQ(At(x, 352), Palette::LightGrey);
    }
  }
}

TEST_F(FrequencyScreen, DottedGuidesOnlyForBarsAboveTheLeastCount) {
  ChooseSpan(721);
  const int top = 355 - 12 * 27;
  // Guides run from the count axis to the bars of numbers 1..5, and nowhere else.
  int outside = 0;
  for (int y = 0; y < ClientHeight; ++y)
    for (int x = 0; x < ClientWidth; ++x)
      if (At(x, y) == Palette::Magenta && (y != top || x < 41 || x >= BarX(5))) ++outside;
  EXPECT_EQ(outside, 0);
  // Between the axis and bar 1 the guide is dotted: some pixels drawn, some not.
  const int drawn = CountIn(Rect{43, top, BarX(1) - 2, top + 1}, Palette::Magenta);
  EXPECT_GT(drawn, 4);
  EXPECT_LT(drawn, BarX(1) - 2 - 43);
}

TEST_F(FrequencyScreen, LongTicksAtLabelledCountsShortOnesBetween) {
  // Year span: counts 0 to 196, scale 1, labels every 17 counts.
  for (int h : {1, 2, 16, 18, 334}) {
    EXPECT_EQ(At(37, 355 - h), Palette::Purple) << h;
    EXPECT_EQ(At(35, 355 - h), Palette::LightGrey) << h;
  }
  for (int h : {17, 34, 323}) {
    EXPECT_EQ(At(35, 355 - h), Palette::Purple) << h;
    EXPECT_EQ(At(38, 355 - h), Palette::Purple) << h;
  }
  // Nothing at or above height 335 (the tick ends at 38, the axis takes 39 to 41).
  for (int h : {335, 340, 349}) EXPECT_EQ(At(38, 355 - h), Palette::LightGrey) << h;
}

TEST_F(FrequencyScreen, TensStandAboveUnitsAndOneDigitNumbersHaveABlankAbove) {
  for (int n : {1, 9, 10, 35}) {
    SCOPED_TRACE(n);
    const int x = 16 * n + 45;
    const int tens = CountIn(Rect{x, 363, x + 7, 363 + 13}, Palette::Yellow);
    const int units = CountIn(Rect{x, 376, x + 7, 376 + 13}, Palette::Yellow);
    EXPECT_GT(units, 0);
    if (n < 10) {
      EXPECT_EQ(tens, 0);
    } else {
      EXPECT_GT(tens, 0);
    }
  }
  // The heading in dark red at its place, the scale labels in dark blue at theirs.
  EXPECT_GT(CountIn(Rect{450, 5, 637, 21}, Palette::DarkRed), 0);
  EXPECT_GT(CountIn(Rect{8, 350, 35, 366}, Palette::DarkBlue), 0);
}

// Every text of the chart at its own cell, in its own colour, for each span of the
// fixture (the least count is 0 in all of them); and no scale label anywhere else.
TEST_F(FrequencyScreen, EveryTextStandsInItsCell) {
  struct Case {
    int Control;
    const char* Heading;
    int Scale, Step;
  };
  const Case cases[] = {
      {Cmd::SpanButtonFirst, "Past Year - 208 Draws", 1, 17},         // counts 0..196
      {Cmd::SpanButtonFirst + 1, "Past 6 Months - 104 Draws", 3, 6},  // 0..92
      {Cmd::SpanButtonFirst + 2, "Past 3 Months - 52 Draws", 8, 3},   // 0..40
      {Cmd::SpanButtonFirst + 3, "Past 6 Weeks - 24 Draws", 27, 1},   // 0..12
      {Cmd::SpanButtonFirst + 4, "Past 3 Weeks - 12 Draws", 27, 1},   // 0..12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Heading);
    ChooseSpan(c.Control);
    std::vector<PlacedText> texts = {{450, 5, c.Heading, Palette::DarkRed},
                                     {8, 350, "  0", Palette::DarkBlue}};
    for (int k = 1; k * c.Scale < 335; ++k)
      if (k % c.Step == 0)
        texts.push_back({8, 347 - k * c.Scale, FormatNumber(k, 3), Palette::DarkBlue});
    for (int n = 1; n <= 35; ++n) {
      const std::string two = FormatNumber(n, 2);
      texts.push_back({16 * n + 45, 363, two.substr(0, 1), Palette::Yellow});
      texts.push_back({16 * n + 45, 376, two.substr(1, 1), Palette::Yellow});
    }
    int labelInk = 0;
    for (const PlacedText& t : texts) {
      EXPECT_EQ(TextMismatches(t), 0) << '"' << t.Text << "\" at " << t.X << ", " << t.Y;
      if (t.Colour == Palette::DarkBlue) labelInk += CountIn(CellOf(t), Palette::DarkBlue);
    }
    EXPECT_EQ(CountIn(Rect{0, 0, ClientWidth, ClientHeight}, Palette::DarkBlue), labelInk);
  }
}

// Drawn from 35 down to 1, each bar covers the guides of the higher numbers where
// they cross it: at the fixture's 12-draw span the guide of 5 crosses bars 1..4.
TEST_F(FrequencyScreen, BarsStandOverTheGuidesOfHigherNumbers) {
  ChooseSpan(721);
  const int top = 355 - 12 * 27;
  // The bar's left column is left out: its own guide, drawn after it, ends there.
  for (int n = 1; n <= 4; ++n)
    for (int x = BarX(n); x <= BarX(n) + 1; ++x)
      EXPECT_EQ(At(x, top), Palette::Purple) << "bar " << n << " at x " << x;
}

TEST_F(FrequencyScreen, SpanButtonsRepaintTheWholeChart) {
  // Year span: 6..10 drawn 196 times, so bar 6 is tall; 12 draws: it is a stub.
  EXPECT_EQ(At(BarX(6), 200), Palette::Purple);
  screen->Command(Cmd::SpanButtonFirst + 4);
  EXPECT_EQ(system.HostOf(*screen)->PendingRegion(), (Rect{3, 3, 637, 394}));
  system.PaintAll();
  EXPECT_EQ(Live().Chosen.TestSpan, 5);
  EXPECT_EQ(At(BarX(6), 200), Palette::LightGrey);
  EXPECT_EQ(At(BarX(1), 200), Palette::Purple);
  ChooseSpan(717);
  EXPECT_EQ(At(BarX(6), 200), Palette::Purple);
  EXPECT_EQ(At(BarX(1), 200), Palette::LightGrey);
}

TEST_F(FrequencyScreen, ExitGoesBackToTheMainWindow) {
  screen->Command(Cmd::ExitScreen);
  EXPECT_EQ(Live().State(), Screen::Main);
  EXPECT_EQ(Live().TopWindow(), Live().MainWindow());
}

}  // namespace
