/*
 * Opens the conjunction screen in a headless session over known draws, then checks its buttons,
 * pixels, texts and reactions to commands and clicks. A ScreenSession supplies the history and the
 * number to test, OpenMain brings the screen up, and the checks read the painted surface and the
 * state shared through Live(). A span button or a click in the chart changes that state and leaves
 * a region pending, so the new picture can be read only after PaintAll. The last tests carry the
 * number to and from the regression screen and check a session given no fixture rows.
 */
#include <gtest/gtest.h>

#include <map>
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
#include "support/conjunction_fixtures.h"
#include "support/live_session.h"
#include "support/screen_session.h"

namespace {

constexpr int OpenConjunction = Cmd::OpenConjunction;
constexpr int OpenRegression = Cmd::OpenRegression;
// The region a new span or number leaves pending. It ends at y 394, above the buttons that start
// at y 395, so they are not part of the repaint.
constexpr Rect ScreenArea{3, 3, 637, 394};

// Number n's label column: its two characters one above the other.
Rect LabelArea(int n) {
  // The upper character starts at y 363 and the lower at y 376, so one rectangle covers both. For
  // number 5 it runs from x 125 to 133.
  return Rect{16 * n + 45, 363, 16 * n + 45 + 8, 392};
}
// A column inside the bar, 4 pixels right of the label's left edge: x 65 for number 1 and x 609
// for number 35.
int BarX(int n) {
  return 16 * n + 49;
}

}  // namespace

TEST(ConjunctionScreen, HasItsSpanButtons) {
  const auto rows = SmallFixture();
  ScreenSession s(&rows);
  s.OpenMain(OpenConjunction);
  ASSERT_EQ(Live().Windows().size(), 2u);
  TMainWindow& w = s.Top();
  // The buttons adjoin without gaps: each X is the previous X plus its Width, as in 7 + 104 = 111.
  // Exit is one pixel wider and ends at x 632.
  const ButtonSpec expected[] = {
      {Cmd::SpanButtonFirst, "208 Draws", 7, 395, 104, 40},
      {Cmd::SpanButtonFirst + 1, "104 Draws", 111, 395, 104, 40},
      {Cmd::SpanButtonFirst + 2, "52 Draws", 215, 395, 104, 40},
      {Cmd::SpanButtonFirst + 3, "24 Draws", 319, 395, 104, 40},
      {Cmd::SpanButtonFirst + 4, "12 Draws", 423, 395, 104, 40},
      {Cmd::ExitScreen, "Exit", 527, 395, 105, 40},
  };
  // Has to be fatal, because the loop below indexes Buttons by the expected size.
  ASSERT_EQ(w.Buttons.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(w.Buttons[i].Id, expected[i].Id);
    EXPECT_EQ(w.Buttons[i].Text, expected[i].Text);
    EXPECT_EQ(w.Buttons[i].X, expected[i].X);
    EXPECT_EQ(w.Buttons[i].Y, expected[i].Y);
    EXPECT_EQ(w.Buttons[i].Width, expected[i].Width);
    EXPECT_EQ(w.Buttons[i].Height, expected[i].Height);
  }
}

TEST(ConjunctionScreen, ChartGeometryAndColours) {
  const auto rows = SmallFixture();
  // Number 5 is the chosen one, so it gets a yellow label and no bar. With scale 105 the ticks
  // stand at y 355 - 105 = 250, then 145 and 40, and number 2 with count 2 tops out at 145.
  ScreenSession s(&rows, 5);
  s.OpenMain(OpenConjunction);
  using namespace Palette;
  // Number 1: count 3 of a range 0..3, scale 105, so its bar rises 315 to y 40.
  ExpectPixels(s, {
                      {"frame", 1, 200, Red},
                      {"horizontal axis", 300, 357, DarkGreen},
                      {"vertical axis", 40, 100, DarkGreen},
                      {"tick of count 1", 37, 250, Purple},
                      {"tick of count 2", 37, 145, Purple},
                      {"tick of count 3", 37, 40, Purple},
                      {"tick starts at x 36", 36, 250, Purple},
                      {"left of the tick", 35, 250, LightGrey},
                      {"no tick between", 37, 200, LightGrey},
                      {"bar of number 1", BarX(1), 200, DarkBlue},
                      {"top of bar 1", BarX(1), 41, DarkBlue},
                      {"above bar 1", BarX(1), 37, LightGrey},
                      {"guide of bar 1 from x 44", 44, 40, Magenta},
                      {"left of the guide", 43, 40, LightGrey},
                      {"bar of number 2", BarX(2), 146, DarkBlue},
                      {"no bar for the chosen number", BarX(5), 300, LightGrey},
                      {"stub of number 35", BarX(35), 355, DarkBlue},
                      {"above the stub", BarX(35), 352, LightGrey},
                  });
  struct TextCase {
    const char* What;
    Rect Area;
    Rgb Colour;
  };
  const TextCase texts[] = {
      {"heading", {150, 5, 330, 21}, DarkRed},
      {"Number:", {420, 5, 478, 21}, Purple},
      {"chosen number", {480, 5, 508, 21}, Yellow},
      {"Drawn:", {510, 5, 556, 21}, Purple},
      {"drawn count", {558, 5, 588, 21}, Yellow},
      {"Times", {590, 5, 634, 21}, Purple},
      {"chosen label", LabelArea(5), Yellow},
      {"other label", LabelArea(12), DarkRed},
      {"baseline label", {8, 348, 35, 364}, Purple},
      {"tick label", {8, 347 - 105, 35, 347 - 105 + 16}, Purple},
  };
  // HasInk asks only for the colour somewhere in the area; the exact glyphs and positions are
  // checked by the next test.
  for (const TextCase& t : texts) EXPECT_TRUE(HasInk(s.Surface(), t.Area, t.Colour)) << t.What;
  // The chosen label is painted in yellow instead of dark red, not over it, so neither colour may
  // turn up in the other's label.
  EXPECT_FALSE(HasInk(s.Surface(), LabelArea(5), DarkRed));
  EXPECT_FALSE(HasInk(s.Surface(), LabelArea(12), Yellow));
}

TEST(ConjunctionScreen, TextsStandExactlyAtTheirPlaces) {
  using namespace Palette;
  struct Case {
    const char* Name;
    // SpanButton is a command id: 717 selects 208 draws and 721 selects 12.
    int Chosen, SpanButton;
    std::vector<TextAt> Texts;  // after the number labels, in the order of painting
  };
  // A tick label starts at y 347 minus the tick's height, 8 pixels above the tick itself, which
  // centres its 16-pixel cell on it. The zero label sits one pixel lower, at 348.
  const Case cases[] = {
      // Drawn in rows 207 and 208: partners 1 and 2 twice, scale 158.
      {"number 5 over 12 draws",
       5,
       721,
       {{150, 5, DarkRed, "Past 3 Weeks - 12 Draws"},
        {480, 5, Yellow, " 5"},
        {558, 5, Yellow, "  2"},
        {420, 5, Purple, "Number:"},
        {510, 5, Purple, "Drawn:"},
        {590, 5, Purple, "Times"},
        {8, 347 - 158, Purple, "  1"},
        {8, 347 - 316, Purple, "  2"},
        {8, 348, Purple, "  0"}}},
      // Drawn once, in row 100: the word is "Time", one tick at 317.
      {"number 8 over 208 draws",
       8,
       717,
       {{150, 5, DarkRed, "Past Year - 208 Draws"},
        {480, 5, Yellow, " 8"},
        {558, 5, Yellow, "  1"},
        {420, 5, Purple, "Number:"},
        {510, 5, Purple, "Drawn:"},
        {590, 5, Purple, "Time"},
        {8, 347 - 317, Purple, "  1"},
        {8, 348, Purple, "  0"}}},
  };
  const auto rows = SmallFixture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ScreenSession s(&rows, c.Chosen);
    s.OpenMain(OpenConjunction);
    s.Send(c.SpanButton);
    std::vector<TextAt> texts;
    for (int n = 1; n <= 35; ++n) {
      const Rgb colour = n == c.Chosen ? Yellow : DarkRed;
      // One-digit numbers get a leading blank so that both substr calls find a character: 5
      // becomes a blank over "5", 12 becomes "1" over "2".
      const std::string label = Concat({n < 10 ? " " : "", std::to_string(n)});
      texts.push_back({16 * n + 45, 363, colour, label.substr(0, 1)});
      texts.push_back({16 * n + 45, 376, colour, label.substr(1, 1)});
    }
    texts.insert(texts.end(), c.Texts.begin(), c.Texts.end());
    ExpectTextsAt(s.Surface(), texts);
  }
}

TEST(ConjunctionScreen, OnlyLabelledTicksAreDrawn) {
  const auto rows = WideRangeFixture();
  ScreenSession s(&rows, 1);
  s.OpenMain(OpenConjunction);
  // Scale 8 and step 3 from a minimum of 3: counts 6, 9, ... at heights 24, 48, ...
  for (int k = 1; k <= 44; ++k) {
    // k counts from the minimum, so k = 3 means count 6, with its tick at y 355 - 24 = 331. The
    // last one drawn is k = 42, at height 336.
    const bool drawn = k % 3 == 0 && 8 * k < 340;
    EXPECT_EQ(s.At(37, 355 - 8 * k) == Palette::Purple, drawn) << "tick " << k;
  }
}

TEST(ConjunctionScreen, EqualCountsLeaveEveryBarAtTheBaseline) {
  const auto rows = ZeroRangeFixture();
  ScreenSession s(&rows, 1);
  s.OpenMain(OpenConjunction);
  // Starts at 2 because number 1 is chosen and has no bar. Counts equal to the minimum give height
  // 0, which still shows as a stub at y 355 but not at 352.
  for (int n = 2; n <= 35; ++n) {
    EXPECT_EQ(s.At(BarX(n), 355), Palette::DarkBlue) << n;
    EXPECT_EQ(s.At(BarX(n), 352), Palette::LightGrey) << n;
  }
}

TEST(ConjunctionScreen, SpanButtonsSetTheSpanAndRepaint) {
  const auto rows = SmallFixture();
  ScreenSession s(&rows, 5);
  s.OpenMain(OpenConjunction);
  // Over 12 draws number 5 was drawn twice, and number 8 never with it.
  for (int id = Cmd::SpanButtonLast; id >= Cmd::SpanButtonFirst; --id) {
    s.Top().Command(id);
    // TestSpan counts from 1: id 717 gives 1 and id 721 gives 5.
    EXPECT_EQ(Live().Chosen.TestSpan, id - Cmd::SpanButtonFirst + 1);
    // Must be read before PaintAll, which uses up the pending region.
    EXPECT_EQ(s.Host().PendingRegion(), ScreenArea) << id;
    s.system.PaintAll();
    const bool row100Counted = id == 717;  // only the 208-draw span reaches row 100
    EXPECT_EQ(s.At(BarX(8), 300) == Palette::DarkBlue, row100Counted) << id;
  }
}

TEST(ConjunctionScreen, ClicksInsideTheAreaChooseANumberAndOthersChangeNothing) {
  const auto rows = SmallFixture();
  ScreenSession s(&rows, 5);
  s.OpenMain(OpenConjunction);
  struct Case {
    int X, Y, Number;
  };
  // The cases fit number = (x - 44) / 16 for x 60 to 619 and y 31 to 392: x 619 gives 575 / 16 =
  // 35, while x 59 and x 620 fall just outside. Zero marks a click that must be ignored.
  const Case cases[] = {{60, 31, 1},  {619, 392, 35}, {59, 200, 0},  {620, 200, 0},
                        {300, 30, 0}, {300, 393, 0},  {125, 370, 5}, {16 * 12 + 44, 31, 12}};
  for (const Case& c : cases) {
    // No case selects 20, so a click that changes the number and one that leaves it alone can be
    // told apart.
    Live().Chosen.TestedNumber = 20;
    const int paints = s.Host().Paints();
    s.Top().LButtonDown(c.X, c.Y);
    if (c.Number == 0) {
      EXPECT_EQ(Live().Chosen.TestedNumber, 20) << c.X << "," << c.Y;
      EXPECT_TRUE(s.Host().PendingRegion().Empty()) << c.X << "," << c.Y;
      // With nothing pending PaintAll must not paint, hence the unchanged paint count.
      s.system.PaintAll();
      EXPECT_EQ(s.Host().Paints(), paints);
    } else {
      EXPECT_EQ(Live().Chosen.TestedNumber, c.Number) << c.X << "," << c.Y;
      EXPECT_EQ(s.Host().PendingRegion(), ScreenArea);
      s.system.PaintAll();
      EXPECT_TRUE(HasInk(s.Surface(), LabelArea(c.Number), Palette::Yellow)) << c.Number;
      EXPECT_EQ(s.At(BarX(c.Number), 354), Palette::LightGrey) << "no bar of " << c.Number;
    }
  }
}

TEST(ConjunctionScreen, TheNumberClickedIsTestedOnTheRegressionScreen) {
  const auto rows = SmallFixture();
  ScreenSession s(&rows, 1);
  s.OpenMain(OpenConjunction);
  // x is 178, and (178 - 44) / 16 = 8.
  s.Click(16 * 8 + 50, 200);  // number 8, drawn only in row 100
  ASSERT_EQ(Live().Chosen.TestedNumber, 8);
  s.Send(Cmd::ExitScreen);
  EXPECT_EQ(Live().State(), Screen::Main);
  EXPECT_EQ(Live().Windows().size(), 1u);
  s.OpenMain(OpenRegression);
  EXPECT_EQ(Live().State(), Screen::Regression);
  EXPECT_EQ(Live().Chosen.TestedNumber, 8);
  // The regression screen shows row r at x 3r + 6. Number 8 is in row 100, at x 306, and not in
  // row 208, at x 630.
  EXPECT_EQ(s.At(3 * 100 + 6, 120), Palette::Purple);
  EXPECT_EQ(s.At(3 * 208 + 6, 120), Palette::LightGrey);
}

TEST(ConjunctionScreen, OpensOnTheNumberChosenOnTheRegressionScreen) {
  const auto rows = SmallFixture();
  ScreenSession s(&rows, 1);
  s.OpenMain(OpenRegression);
  // NumberToTestFirst stands for number 1, so adding 19 chooses 20.
  s.Send(Cmd::NumberToTestFirst + 19);
  s.Send(Cmd::ExitScreen);
  s.OpenMain(OpenConjunction);
  EXPECT_EQ(Live().Chosen.TestedNumber, 20);
  EXPECT_TRUE(HasInk(s.Surface(), LabelArea(20), Palette::Yellow));
  EXPECT_FALSE(HasInk(s.Surface(), LabelArea(1), Palette::Yellow));
}

TEST(DeliveredExamples, ConjunctionScreenTicksOfNumber1) {
  ScreenSession s;
  s.OpenMain(OpenConjunction);
  // Each count adds 45 pixels here, so the seven ticks stand at y 310 down to y 40.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(s.At(37, 355 - 45 * k), Palette::Purple) << k;
  EXPECT_EQ(s.At(BarX(29), 355), Palette::DarkBlue);
  EXPECT_EQ(s.At(BarX(29), 352), Palette::LightGrey);
  // y 41 is one pixel below the seventh tick, so the bar of number 6 reaches at least seven counts
  // above the minimum. Number 29 has only the stub of the least count.
  EXPECT_EQ(s.At(BarX(6), 355 - 314), Palette::DarkBlue);
}
