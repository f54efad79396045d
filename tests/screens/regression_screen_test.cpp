/*
 * Opens the regression screen over small made-up histories and checks its buttons, pixels, texts
 * and reactions to commands. Fixture builds 208 draws in which chosen numbers fall in chosen rows,
 * a ScreenSession runs the shell on them, and the checks read the painted surface or the pending
 * repaint region. Live().Chosen.TestedNumber decides which number is charted; a test that needs
 * another number on the first paint sets it after the session exists and before the screen opens.
 * The last test runs on the session's default history instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

constexpr int OpenRegression = Cmd::OpenRegression;

// 208 draws in which number n is drawn exactly in hits[n] (rows 1..208); the other
// numbers of a row come from a rotation over the numbers without hits given.
std::vector<DrawRow> Fixture(const std::vector<std::pair<int, std::set<int>>>& hits) {
  std::set<int> planted;
  // A number given with an empty set of rows is kept out of the filler too, which is how {{1, {}}}
  // makes a history where 1 is never drawn.
  for (const auto& [number, rows] : hits) planted.insert(number);
  std::vector<int> filler;
  for (int v = 1; v <= 35; ++v)
    if (planted.count(v) == 0) filler.push_back(v);
  std::vector<DrawRow> rows;
  for (int r = 1; r <= RecentSpan; ++r) {
    DrawRow row{};
    // Takes five neighbouring entries of the filler, wrapping at its end, so they are distinct as
    // long as it holds at least five. With no hits given, row 1 takes positions 5 to 9, the
    // numbers 6 to 10, and row 7 wraps to 1 to 5.
    for (int j = 0; j < 5; ++j)
      row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(
          filler[(static_cast<std::size_t>(r) * 5 + static_cast<std::size_t>(j)) % filler.size()]);
    // Planted numbers overwrite the row from its first slot on. A row has five slots, so at most
    // five numbers may be planted in the same row.
    int slot = 0;
    for (const auto& [number, rowsOfNumber] : hits)
      if (rowsOfNumber.count(r) != 0)
        row[static_cast<std::size_t>(slot++)] = static_cast<std::uint8_t>(number);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(RegressionScreen, HasItsButtonsAndSelectorItems) {
  const auto rows = Fixture({});
  ScreenSession s(&rows);
  s.OpenMain(OpenRegression);
  ASSERT_EQ(Live().Windows().size(), 2u);
  TMainWindow& w = s.Top();
  ASSERT_EQ(w.Buttons.size(), 3u);
  // The buttons join without gaps: 7 + 208 = 215, 215 + 208 = 423.
  const ButtonSpec expected[] = {{Cmd::NumberDown, "Number DOWN", 7, 395, 208, 40},
                                 {Cmd::NumberUp, "Number UP", 215, 395, 208, 40},
                                 {Cmd::ExitScreen, "Exit", 423, 395, 209, 40}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(w.Buttons[i].Id, expected[i].Id);
    EXPECT_EQ(w.Buttons[i].Text, expected[i].Text);
    EXPECT_EQ(w.Buttons[i].X, expected[i].X);
    EXPECT_EQ(w.Buttons[i].Y, expected[i].Y);
    EXPECT_EQ(w.Buttons[i].Width, expected[i].Width);
    EXPECT_EQ(w.Buttons[i].Height, expected[i].Height);
  }
  for (int id : {Cmd::NumberToTestFirst, 635, 110}) EXPECT_TRUE(s.Host().HasMenuItem(id)) << id;
}

TEST(RegressionScreen, PaintsTheFrameTicksAndFlatLinesOfANumberNeverDrawn) {
  const auto rows = Fixture({{1, {}}});
  ScreenSession s(&rows);
  s.OpenMain(OpenRegression);
  using namespace Palette;
  // Draw r stands at x = 3 * r + 6, so row 1 is at 9 and row 208 at 630. A span of s draws begins
  // at row 209 - s: the 104 line at row 105, x 321, and the 12 line at row 197, x 597. The flat
  // lines lie 34 pixels apart, from y 297 up to 161.
  ExpectPixels(s, {
                      {"frame", 1, 200, Red},
                      {"frame", 300, 438, Red},
                      {"inside the frame", 5, 200, LightGrey},
                      {"tick of row 1", 9, 369, DarkBlue},
                      {"tick of row 208", 630, 369, DarkBlue},
                      {"above the ticks", 9, 366, LightGrey},
                      {"below the ticks", 9, 371, LightGrey},
                      {"no hit line", 9, 120, LightGrey},
                      {"no hit line", 630, 120, LightGrey},
                      // Each span's line starts at the column of its first draw and is
                      // drawn up to x 628, its end point left out.
                      {"208 draws", 9, 297, Blue},
                      {"208 draws", 628, 297, Blue},
                      {"104 draws", 321, 263, DarkGreen},
                      {"104 draws", 628, 263, DarkGreen},
                      {"left of the 104 line", 300, 263, LightGrey},
                      {"52 draws", 477, 229, Grey},
                      {"52 draws", 628, 229, Grey},
                      {"24 draws", 561, 195, Red},
                      {"24 draws", 628, 195, Red},
                      {"12 draws", 597, 161, Magenta},
                      {"12 draws", 628, 161, Magenta},
                      {"left of the 12 line", 590, 161, LightGrey},
                  });
}

// A number drawn only in the last twenty draws: every line climbs steeply and its
// left end lies far below the chart. Nothing of it may land outside the area a number
// change repaints, where it would outlive the next number.
TEST(RegressionScreen, SteepLinesStayInsideTheRepaintedArea) {
  std::set<int> late;
  for (int r = 189; r <= 208; ++r) late.insert(r);
  const auto rows = Fixture({{1, late}});
  ScreenSession s(&rows);
  // Set before the screen opens, so that its first paint already charts number 1.
  Live().Chosen.TestedNumber = 1;
  s.OpenMain(OpenRegression);
  // Starts at y 394, where the region repainted on a number change ends. Ink below that would not
  // be painted over by the next number.
  constexpr Rect Below{4, 394, 634, 436};  // inside the red frame, under the texts
  using namespace Palette;
  for (const Rgb c : {Blue, DarkGreen, Grey, Red, Magenta})
    EXPECT_FALSE(HasInk(s.Surface(), Below, c)) << "first paint";
  // Shows that the line does come down to the edge; without this the empty area below would prove
  // nothing.
  EXPECT_TRUE(HasInk(s.Surface(), Rect{4, 380, 634, 394}, Blue)) << "the line runs to the edge";
  s.Send(Cmd::NumberToTestFirst + 1);  // a number never drawn: flat lines
  for (const Rgb c : {Blue, DarkGreen, Grey, Red, Magenta})
    EXPECT_FALSE(HasInk(s.Surface(), Below, c)) << "after the change";
  // This strip is inside the repainted area, so blue ink here would be a remnant of number 1's
  // line.
  EXPECT_FALSE(HasInk(s.Surface(), Rect{4, 310, 634, 365}, Blue)) << "no stale piece above";
}

TEST(RegressionScreen, TextsStandInTheirColours) {
  const auto rows = Fixture({});
  ScreenSession s(&rows);
  s.OpenMain(OpenRegression);
  struct TextCase {
    const char* What;
    Rect Area;
    Rgb Colour;
  };
  using namespace Palette;
  const TextCase cases[] = {
      {"chart title", {230, 375, 420, 391}, DarkRed},
      {"Tested Draws", {10, 3, 90, 17}, DarkBlue},
      {"<-208 Draws Back", {7, 375, 110, 391}, DarkBlue},
      {"Present->", {569, 375, 630, 391}, DarkBlue},
      {"Tested Number:", {500, 3, 600, 17}, DarkBlue},
      {"tested number", {610, 3, 630, 17}, Yellow},
      {"208 row", {10, 18, 130, 33}, Blue},
      {"104 row", {130, 33, 630, 48}, DarkGreen},
      {"52 row", {280, 48, 630, 63}, Grey},
      {"24 row", {470, 63, 630, 78}, Red},
      {"12 row", {570, 78, 630, 93}, Magenta},
  };
  // Only asks whether the colour occurs in the area; the wording and exact position are checked by
  // the next test.
  for (const TextCase& c : cases) EXPECT_TRUE(HasInk(s.Surface(), c.Area, c.Colour)) << c.What;
  // The 208 row has the band from y 18 to 33 to itself, so the colour of the 12 row must not turn
  // up there.
  EXPECT_FALSE(HasInk(s.Surface(), Rect{10, 18, 630, 33}, Magenta));
}

TEST(RegressionScreen, TextsStandExactlyAtTheirPlaces) {
  // Never drawn: every row shows the dashes and the flat lines stay clear of the texts.
  const auto rows = Fixture({{12, {}}});
  ScreenSession s(&rows);
  Live().Chosen.TestedNumber = 12;
  s.OpenMain(OpenRegression);
  using namespace Palette;
  std::vector<TextAt> texts = {
      {230, 375, DarkRed, "Frequency and Regression Chart"},
      {10, 3, DarkBlue, "Tested Draws"},
      {7, 375, DarkBlue, "<-208 Draws Back"},
      {569, 375, DarkBlue, "Present->"},
      {500, 3, DarkBlue, "Tested Number:"},
      {610, 3, Yellow, "12"},
  };
  const struct {
    Rgb Colour;
    const char* Label;
  } spans[] = {{Blue, "Past 208 Draws"},
               {DarkGreen, "Past 104 Draws"},
               {Grey, "Past 52 Draws"},
               {Red, "Past 24 Draws"},
               {Magenta, "Past 12 Draws"}};
  for (int i = 0; i < 5; ++i) {
    // The rows run from y 18 for 208 draws to y 78 for 12 draws.
    const int y = 15 * (i + 1) + 3;
    const Rgb c = spans[i].Colour;
    const std::vector<TextAt> row = {
        {10, y, c, spans[i].Label}, {280, y, c, "Cor="},        {310, y, c, "  --.---"},
        {370, y, c, "{--.---%}"},   {130, y, c, "Reg.Factor="}, {205, y, c, "   0.00"},
        {470, y, c, "Freq="},       {510, y, c, " 0.00%"},      {570, y, c, "{14.29%}"},
    };
    texts.insert(texts.end(), row.begin(), row.end());
  }
  ExpectTextsAt(s.Surface(), texts);
}

TEST(RegressionScreen, HitLinesStandOverTheDrawsThatHoldTheNumber) {
  const auto rows = Fixture({{1, {2, 105, 208}}, {35, {3}}});
  ScreenSession s(&rows);
  s.OpenMain(OpenRegression);
  using namespace Palette;
  // By x = 3 * r + 6 the hits in rows 2, 105 and 208 stand at 12, 321 and 630. Row 3, at 15, holds
  // 35 but not 1 and stays empty until 35 is tested.
  ExpectPixels(s, {
                      {"row 2", 12, 120, Purple},
                      {"row 2 bottom", 12, 364, Purple},
                      {"row 2 top", 12, 96, Purple},
                      {"above row 2's line", 12, 92, LightGrey},
                      {"just above row 2's line", 12, 94, LightGrey},
                      {"row 105", 321, 120, Purple},
                      {"row 208", 630, 120, Purple},
                      {"row 3 (number 35)", 15, 120, LightGrey},
                  });

  s.Send(Cmd::NumberDown);  // Number DOWN from 1 wraps to 35
  EXPECT_EQ(Live().Chosen.TestedNumber, 35);
  // Checks both halves of the change: the new number's line appears and the old one's is gone.
  ExpectPixels(s, {{"row 3", 15, 120, Purple}, {"row 2", 12, 120, LightGrey}});
  EXPECT_TRUE(HasInk(s.Surface(), Rect{610, 3, 630, 17}, Yellow));
}

TEST(RegressionScreen, SelectorsStepWrapAndRepaintTheScreenArea) {
  const auto rows = Fixture({});
  ScreenSession s(&rows);
  s.OpenMain(OpenRegression);
  struct Step {
    int Command;
    int Before;
    int After;
  };
  const Step steps[] = {{Cmd::NumberDown, 1, 35},
                        {Cmd::NumberUp, 35, 1},
                        {Cmd::NumberUp, 1, 2},
                        {Cmd::NumberDown, 2, 1},
                        {Cmd::NumberToTestFirst + 8, 1, 9},
                        {Cmd::NumberToTestFirst + 8, 9, 9}};
  // The steps form a chain in one window, each starting from the number the last one left. The
  // final step chooses 9 while 9 is already tested and still has to cause a repaint.
  for (const Step& step : steps) {
    ASSERT_EQ(Live().Chosen.TestedNumber, step.Before);
    const int paints = s.Host().Paints();
    // Command is used here instead of Send so that the pending region can be read before PaintAll
    // uses it up.
    s.Top().Command(step.Command);
    EXPECT_EQ(Live().Chosen.TestedNumber, step.After) << step.Command;
    EXPECT_EQ(s.Host().PendingRegion(), (Rect{3, 3, 637, 394})) << step.Command;
    s.system.PaintAll();
    EXPECT_EQ(s.Host().Paints(), paints + 1) << step.Command;
  }
}

TEST(RegressionScreen, AStoredDrawShowsAtTheNextPaint) {
  const auto rows = Fixture({{1, {}}});
  ScreenSession s(&rows);
  s.OpenMain(OpenRegression);
  ASSERT_EQ(s.At(630, 120), Palette::LightGrey);
  // Replaces row 208, at x 630, with a draw that holds the tested number 1.
  ASSERT_EQ(Live().Draws.Store(208, DrawRow{1, 2, 3, 4, 5}), StoreOutcome::Stored);
  s.Top().RepaintScreen();
  s.system.PaintAll();
  EXPECT_EQ(s.At(630, 120), Palette::Purple);
}

TEST(RegressionScreen, ExitReturnsToTheMainWindowKeepingTheNumber) {
  const auto rows = Fixture({});
  ScreenSession s(&rows);
  s.OpenMain(OpenRegression);
  s.Send(Cmd::NumberToTestFirst + 19);
  s.Send(Cmd::ExitScreen);
  EXPECT_EQ(Live().State(), Screen::Main);
  EXPECT_EQ(Live().Windows().size(), 1u);
  EXPECT_EQ(Live().Chosen.TestedNumber, 20);
  EXPECT_TRUE(Live().MainWindow()->IsMenuItemEnabled(Cmd::HelpRegression));
}

TEST(DeliveredExamples, RegressionScreenLinesOfNumbers1And9) {
  ScreenSession s;
  s.OpenMain(OpenRegression);
  EXPECT_EQ(s.At(9, 289), Palette::Blue);
  EXPECT_EQ(s.At(628, 297), Palette::Blue);
  s.Send(Cmd::NumberToTestFirst + 8);
  // The line of number 9 is flat at y 161, the height the 12-draw line has for a number never
  // drawn.
  EXPECT_EQ(s.At(597, 161), Palette::Magenta);
  EXPECT_EQ(s.At(628, 161), Palette::Magenta);
}
