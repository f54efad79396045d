#include <gtest/gtest.h>

#include <string>

#include "base/number_text.h"
#include "chance/backtest_chart.h"
#include "chance/chance_chart.h"
#include "chance/chance_texts.h"
#include "model/delivered_history.h"
#include "stats/backtest.h"
#include "stats/count_chance.h"

namespace {

std::size_t RuleIndex(std::string_view name) {
  for (std::size_t r = 0; r < RuleCount; ++r)
    if (Rules[r].Name == name) return r;
  return RuleCount;
}

}  // namespace

TEST(ChanceChart, DeliveredYearOfDraws) {
  const SpanChance c = AnalyzeChance(SpanRows(DeliveredHistory(), 1));
  const ChanceChart chart = LayOutChance(c);
  // Counts 15 to 41 and the band 20 to 40: the axis runs from 0, whatever the lowest
  // count, to 42 over 243 pixels, so a bar's height is its count.
  EXPECT_EQ(ChanceAxis::Height, 243);
  EXPECT_EQ(chart.Low, 0);
  EXPECT_EQ(chart.High, 42);
  EXPECT_EQ(chart.BarTop[8], 355 - 41 * 243 / 42);    // 41 draws
  EXPECT_EQ(chart.BarTop[18], 355 - 15 * 243 / 42);   // 15 draws
  EXPECT_EQ(chart.ExpectedY, 355 - 208 * 243 / 294);  // 208/7
  EXPECT_EQ(chart.BandLowY, 355 - 20 * 243 / 42);
  EXPECT_EQ(chart.BandHighY, 355 - 40 * 243 / 42);
  // 42 stands too close to the band's 40 for a label of its own.
  ASSERT_EQ(chart.Ticks.size(), 3u);
  EXPECT_EQ(chart.Ticks[0].Value, 20);
  EXPECT_EQ(chart.Ticks[1].Value, 40);
  EXPECT_EQ(chart.Ticks[2].Value, 0);
  EXPECT_EQ(chart.Ticks[2].Y, ChanceAxis::BaselineY);
}

TEST(ChanceChart, ACountAtTheBaselineIsAStubAndCrowdedTicksGiveWay) {
  // Twelve draws of the same five numbers: 30 counts of 0 on the baseline, and the
  // band 0 to 4 puts its low end there too.
  SpanChance c;
  c.Draws = 12;
  c.Band = BinomialBand(12, Fair::DrawChance);
  for (int n = 1; n <= 5; ++n) c.Count[static_cast<std::size_t>(n)] = 12;
  c.Lowest = 0;
  c.Highest = 12;
  const ChanceChart chart = LayOutChance(c);
  EXPECT_EQ(chart.Low, 0);
  EXPECT_EQ(chart.High, 13);
  EXPECT_EQ(chart.BarTop[6], ChanceAxis::BaselineY + 1);
  EXPECT_EQ(chart.BarTop[1], 355 - 12 * 243 / 13);
  // 0 (the band's low end and the axis's) is labelled once.
  int zeros = 0;
  for (const ChanceTick& t : chart.Ticks) zeros += t.Value == 0;
  EXPECT_EQ(zeros, 1);
  for (std::size_t i = 0; i < chart.Ticks.size(); ++i)
    for (std::size_t j = i + 1; j < chart.Ticks.size(); ++j)
      EXPECT_GE(std::abs(chart.Ticks[i].Y - chart.Ticks[j].Y), 16);
}

TEST(ChanceTexts, FiguresRoundedToTheirPrintedDigits) {
  struct Case {
    double Value;
    int Decimals;
    const char* Text;
  };
  const Case cases[] = {
      {35.667308, 2, "35.67"}, {0.389888, 3, "0.390"}, {1.285106, 1, "1.3"}, {-0.0004, 3, "0.000"},
      {-0.0049, 2, "0.00"},    {-2.027, 2, "-2.03"},   {12.815, 1, "12.8"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.Value, c.Decimals), c.Text) << c.Value;
  EXPECT_EQ(FormatP(0.0426), "= 0.043");
  EXPECT_EQ(FormatP(0.0004), "< 0.001");
  EXPECT_EQ(FormatP(1.0), "= 1.000");
}

TEST(ChanceTexts, DeliveredYearOfDraws) {
  const SpanChance c = AnalyzeChance(SpanRows(DeliveredHistory(), 1));
  const ChanceLines t = ChanceTexts(c);
  EXPECT_EQ(t.Uniformity, "Uniformity: corrected X2 = 35.67 on 34 df, p = 0.390");
  EXPECT_EQ(t.Outside, "2 of 35 outside the 95% band; 1.3 expected by chance");
  EXPECT_EQ(t.Spread, "Spread 26 (15 to 41): as wide in " + FormatFixed(100 * c.PSpread, 1) +
                          "% of fair games");
  EXPECT_EQ(t.Expected, "Expected 29.71");
  EXPECT_EQ(t.Band, "95% band 20 to 40");
  EXPECT_EQ(ChanceHeading(1, 208), "Past Year - 208 Draws");
  EXPECT_EQ(ChanceHeading(6, 820), "All 820 Draws since October 4, 1991");
}

TEST(ChanceTexts, GapCells) {
  const GapCell cell = GapTexts(29, 22, GapAtLeast(22));
  EXPECT_EQ(cell.Number, "29");
  EXPECT_EQ(cell.Gap, "22");
  EXPECT_EQ(cell.AtLeast, "0.034");
  EXPECT_EQ(GapTexts(1, 0, 1.0).AtLeast, "1.000");
  EXPECT_EQ(GapTexts(1, 60, GapAtLeast(60)).AtLeast, "< 0.001");
}

TEST(BacktestTexts, DeliveredMost52) {
  const Backtest b = RunBacktest(DeliveredHistory());
  const BacktestLines t = BacktestTexts(b, static_cast<int>(RuleIndex("most-52")));
  EXPECT_EQ(t.Heading, "Rule most-52: the 5 most drawn of the last 52");
  EXPECT_EQ(t.Mean, "612 draws tested: mean 0.7745 matches a draw; random picks 0.7143; z = 2.03");
  EXPECT_EQ(t.Test,
            "most-52: as good as random picks once twelve rules are allowed for (p = 0.045; "
            "0.536 after Holm)");
  EXPECT_EQ(t.Verdict, "No rule beats random picks once twelve rules are allowed for.");
}

TEST(BacktestTexts, ARuleFoundEvenAfterHolmIsNamed) {
  std::vector<DrawRow> rigged(DeliveredHistory());
  for (std::size_t i = 400; i < rigged.size(); ++i) rigged[i] = {7, 8, 9, 10, 11};
  const BacktestLines t = BacktestTexts(RunBacktest(rigged), 0);
  // The strongest rule is named, not the first in the list.
  EXPECT_EQ(t.Verdict,
            "Standing out most of the twelve: most-52, better than random picks (p < 0.001 "
            "after Holm)");
  // Each rule's page says what that rule did; most-12 beats random picks too here.
  EXPECT_EQ(t.Test,
            "most-12: better than random picks even allowing for twelve rules (p < 0.001; < "
            "0.001 after Holm)");
  const BacktestLines most52 =
      BacktestTexts(RunBacktest(rigged), static_cast<int>(RuleIndex("most-52")));
  EXPECT_NE(most52.Test.find(
                "most-52: better than random picks even allowing for twelve rules (p < 0.001"),
            std::string::npos);
  std::vector<DrawRow> few(DeliveredHistory().begin(), DeliveredHistory().begin() + 208);
  EXPECT_EQ(BacktestTexts(RunBacktest(few), 0).Verdict, "Nothing can be said about any rule yet.");
}

TEST(BacktestChart, ColumnsReadTheRunningSumAtTheirDraw) {
  const Backtest b = RunBacktest(DeliveredHistory());
  const std::size_t rule = RuleIndex("most-52");
  const BacktestChart chart = LayOutBacktest(b, static_cast<int>(rule));
  EXPECT_EQ(chart.Draws, 612);
  // 474 matches against 612 x 5/7: the sum ends at 474 - 437.14 = +36.86; the band of
  // the whole curve is 2.2414 sqrt(612 x 450/833) = 40.75 from the first draw on; both
  // fit below 50.
  EXPECT_EQ(RunningSumTimes7(b.Matches[rule], 612), 7 * 474 - 5 * 612);
  EXPECT_EQ(chart.Limit, 50);
  EXPECT_EQ(chart.SumY[0], BacktestAxis::ZeroY);
  for (int y : chart.BandY) EXPECT_EQ(y, BacktestAxis::ZeroY - static_cast<int>(40.75 * 145 / 50));
  EXPECT_EQ(chart.SumY.back(), BacktestAxis::ZeroY - static_cast<int>(258.0 / 7.0 * 145 / 50));
  EXPECT_EQ(AxisLimit(0.5), 1);
  EXPECT_EQ(AxisLimit(35.6), 50);
  EXPECT_EQ(AxisLimit(200), 200);
  EXPECT_EQ(AxisLimit(201), 500);
}
