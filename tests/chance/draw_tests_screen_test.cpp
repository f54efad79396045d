/*
 * Opens the Draw Tests screen in a full session and compares its painted surface and screen text
 * with figures known for the history used. One case skips the session and lays out the chart from
 * hand-made values. The last case follows the simulated law from its placeholder to the result, in
 * a fixed order: open, run the posted work, read the pending region, paint.
 */
#include "chance/draw_tests_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "chance/chance_commands.h"
#include "chance/draw_test_texts.h"
#include "chance/draw_tests_chart.h"
#include "model/delivered_history.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "support/planted_history.h"
#include "support/screen_session.h"

namespace {

// The law as the screen takes it: all fair histories of the delivered length.
const SimulatedLaw& DeliveredLaw() {
  // The static runs the simulation once for all callers. 820 has to equal the delivered history's
  // number of draws, because the law is simulated for one length.
  static const SimulatedLaw law = SimulateLargestChangePoint(820, FamilyHistories, FamilySeed, 4);
  return law;
}

}  // namespace

TEST(DrawTestsScreen, DeliveredHistoryTextsAndMarks) {
  ScreenSession s;
  s.OpenMain(ChanceCmd::OpenDrawTests);
  const DrawTests d = AnalyzeDrawTests(DeliveredHistory(), DeliveredLaw());
  ExpectTextsAt(s.Surface(),
                {{10, 5, Palette::DarkRed, "Draw Tests: All 820 Draws since October 4, 1991"},
                 {10, 21, Palette::DarkGreen,
                  "None of the nine tests stands out once all nine are allowed for."},
                 {10, 37, Palette::DarkBlue,
                  "Largest change in a rate: number 8, K = 1.34, as large in 83% of fair "
                  "histories"},
                 {10, 73, Palette::DarkRed, "repeat-lag-1"},
                 {10, 201, Palette::DarkRed, "change-point"}});
  EXPECT_EQ(ChangePointSentence(d),
            "Largest change in a rate: number 8, K = 1.34, as large in 83% of fair histories");
  // The family's line is drawn, dotted blue, and no number's bar reaches it.
  const DrawTestsChart chart = LayOutDrawTests(d);
  EXPECT_TRUE(HasInk(s.Surface(), Rect{41, chart.FamilyY, 630, chart.FamilyY + 1}, Palette::Blue));
  EXPECT_FALSE(HasInk(s.Surface(), Rect{41, 258, 630, 356}, Palette::Red));
  const std::string text = s.Top().ScreenText();
  // Holm's method multiplies the smallest of nine p values by nine: 0.215 / 9 is about 0.0239,
  // printed as 0.024.
  EXPECT_NE(text.find("repeat-lag-1: observed 537, expected 585.0, z -2.28, p 0.024, after Holm "
                      "0.215"),
            std::string::npos);
}

TEST(DrawTestsScreen, BarsStartAtZeroAndTheFamilyLineFollowsTheLaw) {
  DrawTests d;
  d.Change[7].K = 3.1;
  d.Change[8].K = 0;
  d.FamilyLine = 1.9;
  d.ChangeKnown = true;
  const DrawTestsChart c = LayOutDrawTests(d);
  EXPECT_EQ(c.Limit, 3.5);
  // K = 3.1 is drawn on an axis ending at 3.5, and the cast drops the fraction of a pixel;
  // rounding here instead could miss by one row.
  EXPECT_EQ(c.BarTop[7], ChangeAxis::BaselineY - static_cast<int>(3.1 * ChangeAxis::Height / 3.5));
  EXPECT_EQ(c.BarTop[8], ChangeAxis::BaselineY + 1);  // a bar of no height
  EXPECT_EQ(c.FamilyY, ChangeAxis::BaselineY - static_cast<int>(1.9 * ChangeAxis::Height / 3.5));
  d.ChangeKnown = false;
  // FamilyLine still holds 1.9, so ChangeKnown alone decides; 0 stands for no line.
  EXPECT_EQ(LayOutDrawTests(d).FamilyY, 0);
}

TEST(DrawTestsScreen, APlantedChangeIsNamedWithItsDraw) {
  // Number 7 at 1.5 times its chance, then 0.7 times from draw 1,001 on.
  const std::vector<DrawRow> rows =
      PlantedHistory(5, 2000, 7, [](int t) { return t < 1000 ? 1.5 : 0.7; });
  ScreenSession s(&rows);
  s.OpenMain(ChanceCmd::OpenDrawTests);
  const std::string text = s.Top().ScreenText();
  const std::size_t at = text.find("Number 7 changed its rate at draw ");
  ASSERT_NE(at, std::string::npos) << text;
  // The phrase searched for is 34 characters long, so the digits start there and stoi stops after
  // them. The rate changes at t = 1000, which is draw 1,001 counted from one.
  const int draw = std::stoi(text.substr(at + 34));
  EXPECT_NEAR(draw, 1001, 100);
  EXPECT_NE(text.find("1 of the nine tests stand"), std::string::npos);
  // Its bar in red, above the family's line.
  EXPECT_TRUE(HasInk(s.Surface(), Rect{16 * 7 + 48, 300, 16 * 7 + 51, 355}, Palette::Red));
}

TEST(DrawTestsScreen, TheFamilysLawIsComputedOnAWorker) {
  std::vector<DrawRow> rows = DeliveredHistory();
  rows.resize(789);  // a length no other test asks for
  ScreenSession s(&rows);
  s.system.DeliverPosted = true;
  s.OpenMain(ChanceCmd::OpenDrawTests);
  EXPECT_NE(s.Top().ScreenText().find("computing..."), std::string::npos);
  ExpectTextsAt(s.Surface(),
                {{10, 21, Palette::DarkGreen, "The nine tests after Holm: computing..."}});
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int posted = 0;
  // The worker finishes at a time of its own, so the loop polls until the first delivery or the
  // deadline; the assertion after it fails if nothing came.
  while (posted == 0 && std::chrono::steady_clock::now() < until) {
    posted += s.system.RunPosted();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_GT(posted, 0);
  // What the family changes is drawn again, not the frame or the buttons.
  EXPECT_EQ(s.Host().PendingRegion(), (Rect{3, 21, 634, 392}));
  s.system.PaintAll();
  EXPECT_EQ(s.Top().ScreenText().find("computing..."), std::string::npos);
  ExpectTextsAt(s.Surface(),
                {{10, 21, Palette::DarkGreen,
                  "None of the nine tests stands out once all nine are allowed for."}});
}
