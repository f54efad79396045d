#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chance/chance_drawing.h"
#include "chance/chance_texts.h"
#include "chance/draw_test_texts.h"
#include "platform/raster/font.h"
#include "stats/backtest.h"
#include "stats/count_chance.h"

// Every text of the two chance screens ends before what stands to its right, with the
// widest figures a history of up to 19,055 draws can give, measured in our font.
namespace {

struct Place {
  std::string What;
  std::string Text;
  int X;
  int Limit;
};

void ExpectFits(const std::vector<Place>& places) {
  for (const Place& p : places)
    EXPECT_LE(p.X + ScreenFont::TextWidth(p.Text), p.Limit)
        << p.What << ": \"" << p.Text << "\" from x " << p.X << " is "
        << ScreenFont::TextWidth(p.Text) << " px wide";
}

// The widest counts page: the whole capacity drawn with the same five numbers.
SpanChance Widest() {
  SpanChance c;
  c.Draws = HistoryCapacity;
  c.Expected = HistoryCapacity / 7.0;
  c.Band = BinomialBand(HistoryCapacity, Fair::DrawChance);
  c.Outside = 35;
  c.ExpectedOutside = 35 * (c.Band.Below + c.Band.Above);
  c.Chi2Corrected = 30.0 * HistoryCapacity * 17 / 15;  // the largest X2 is 30 n
  c.P = 0;
  c.Lowest = 0;
  c.Highest = HistoryCapacity;
  c.Spread = HistoryCapacity;
  c.PSpread = 1;
  return c;
}

// The longest gap as wide as it prints: five digits, number 35, a share under 1 %.
GapChance LongestGaps() {
  GapChance g;
  g.Longest = HistoryCapacity;
  g.LongestNumber = 35;
  g.LargestAtLeast = 0.002;
  return g;
}

// Results as wide as they can print: five-digit counts, a three-digit z with a sign.
Backtest WidestBacktest() {
  Backtest b;
  for (RuleResult& r : b.Results) {
    r.Draws = HistoryCapacity - BacktestStart;
    r.Mean = 0.0001;
    r.Expected = Fair::MatchMean;
    r.Z = -888.88;
    r.P = 0;
    r.PHolm = 0;
  }
  return b;
}

}  // namespace

TEST(ChanceTextFit, CountsPage) {
  const ChanceLines lines = ChanceTexts(Widest());
  // Heading and the three lines at x 10 stop short of the legend's samples at 446;
  // the legend's words at 472 stop at the red frame.
  ExpectFits({
      {"heading", ChanceHeading(6, HistoryCapacity), 10, 446},
      {"heading", ChanceHeading(2, 104), 10, 446},
      {"uniformity", lines.Uniformity, 10, 446},
      {"outside", lines.Outside, 10, 446},
      {"spread", lines.Spread, 10, 446},
      {"legend", lines.Expected, 472, 634},
      {"legend", lines.Band, 472, 634},
      {"legend", "Outside the band", 472, 634},
      // The two lines across the page, at their widest.
      {"hidden", lines.Hidden, 10, 634},
      {"hidden", HiddenText(7.0), 10, 634},
      {"family", SpanFamilyText(SpanFamily{1, 0.0, 1e6, 0.0001}, HistoryCapacity), 10, 634},
      {"family", SpanFamilyText(SpanFamily{6, 0.999, 1, 0.999}, HistoryCapacity), 10, 634},
  });
}

TEST(ChanceTextFit, AxisLabelsStayInsideTheFrame) {
  // Up to four digits stand in the margin; wider ones move right of the axis.
  for (const std::string& label :
       {std::string("0"), std::string("9999"), std::string("+500"), std::string("-5000")}) {
    const int x = AxisLabelX(label);
    EXPECT_GE(x, 4) << label;
    if (x < 40) {
      EXPECT_LE(x + ScreenFont::TextWidth(label), 35) << label;
    }
  }
  EXPECT_EQ(AxisLabelX("19056"), AxisLabel::InsideX);
  EXPECT_EQ(AxisLabelX("+100000"), AxisLabel::InsideX);
  EXPECT_LE(AxisLabel::InsideX + ScreenFont::TextWidth("-100000"), 634);
}

TEST(ChanceTextFit, GapsPage) {
  // Five columns 124 pixels apart from x 14: the number ends at +20, the gap at +58,
  // its chance at +110; each must start right of what ends before it.
  for (int col = 0; col < 5; ++col) {
    const int x = 14 + 124 * col;
    for (const GapCell& cell : {GapTexts(35, HistoryCapacity, 0.0), GapTexts(8, 0, 1.0),
                                GapTexts(12, 44, GapAtLeast(44))}) {
      EXPECT_GE(x + 20 - ScreenFont::TextWidth(cell.Number), x - 2);
      EXPECT_GE(x + 58 - ScreenFont::TextWidth(cell.Gap), x + 20 + 2) << cell.Gap;
      EXPECT_GE(x + 110 - ScreenFont::TextWidth(cell.AtLeast), x + 58 + 2) << cell.AtLeast;
    }
    EXPECT_GE(x + 58 - ScreenFont::TextWidth("Gap"), x + 20 + 2);
    EXPECT_GE(x + 110 - ScreenFont::TextWidth("Chance"), x + 58 + 2);
    EXPECT_LE(x + 110, 634);
  }
  ExpectFits({
      {"heading", "Gaps: Draws since each Number was last drawn", 10, 634},
      {"intro", "and the chance of a gap at least that long in a fair game", 10, 634},
      {"sentence", "Chance = (6/7) to the power of the gap: how often a fair game", 10, 634},
      {"sentence", "keeps one number out of that many draws in a row.", 10, 634},
      {"sentence", "Every number has a 1 in 7 chance in the next draw, whatever its gap.", 10, 634},
      {"family", LongestGapLead(LongestGaps()) + " " + LongestGapText(LongestGaps()), 10, 634},
  });
}

TEST(ChanceTextFit, BacktestPage) {
  const Backtest widest = WidestBacktest();
  for (int rule = 0; rule < RuleCount; ++rule) {
    const BacktestLines lines = BacktestTexts(widest, rule);
    ExpectFits({{"heading", lines.Heading, 10, 634},
                {"mean", lines.Mean, 10, 634},
                {"test", lines.Test, 10, 634},
                {"verdict", lines.Verdict, 10, 634}});
  }
  // The line under the chart: first draw at 45, the two legends at 161 and 381, and
  // the last draw ending at 630.
  const std::string last = "draw " + std::to_string(HistoryCapacity - 1);
  ExpectFits({
      {"first draw", "draw 208", 45, 161},
      {"legend", "running sum of (matches - 5/7)", 161, 381},
      {"legend", "95% band, whole curve", 381, 630 - ScreenFont::TextWidth(last)},
  });
  Backtest none;
  const BacktestLines empty = BacktestTexts(none, 0);
  ExpectFits({{"mean", empty.Mean, 10, 634}, {"verdict", empty.Verdict, 10, 634}});
}

TEST(ChanceTextFit, DrawTestsPage) {
  // The widest words the screen can show: a planted change at the last draw of a full
  // history, and every test standing out.
  DrawTests d;
  d.Draws = HistoryCapacity;
  d.ChangeKnown = true;
  d.ChangeNumber = 35;
  d.Change[35] = {88.88, HistoryCapacity};
  d.Rows[ChangePointRow].Observed = 88.88;
  d.Rows[ChangePointRow].P = 0.0001;
  for (DrawTestRow& r : d.Rows) r.PHolm = 0;
  ExpectFits(
      {{"heading", "Draw Tests: " + ChanceHeading(6, HistoryCapacity), 10, 634},
       {"verdict", DrawTestsVerdict(d), 10, 634},
       {"change", ChangePointSentence(d), 10, 634},
       {"legend", "Each number's change point K; blue: 95% of fair histories, all 35", 10, 634},
       {"sums", "Sums by tens; green: expected", 420, 634}});
  d.Rows[ChangePointRow].P = 0.5;
  ExpectFits({{"change", ChangePointSentence(d), 10, 634}});
  // A table row at its widest stays left of the odd and low table at 420.
  d.Rows[0].Observed = 99999;
  d.Rows[0].Expected = 99999.9;
  d.Rows[0].Z = -888.88;
  d.Rows[1].P = 0.0001;
  const DrawTestCells c = DrawTestTexts(d, 0);
  const DrawTestCells p = DrawTestTexts(d, 1);
  // Columns end at 150, 215, 270, 325 and 400, each clear of the one before.
  const auto from = [](int right, const std::string& text) {
    return right - ScreenFont::TextWidth(text);
  };
  EXPECT_LT(10 + ScreenFont::TextWidth("repeat-lag-1"), from(150, "Observed"));
  EXPECT_LT(10 + ScreenFont::TextWidth("repeat-lag-1"), from(150, c.Observed));
  EXPECT_LT(150, from(215, c.Expected));
  EXPECT_LT(215, from(270, c.Z));
  EXPECT_LT(270, from(325, p.P));
  EXPECT_LT(325, from(400, "after Holm"));
  EXPECT_LT(400, 420);
}
