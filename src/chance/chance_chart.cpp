/*
 * Turns the counts of one span into pixel rows for the bars, the expected line, the band and the
 * axis labels. LayOutChance fixes the chart's Low and High first, because ChanceY scales every
 * later value by them.
 */
#include "chance/chance_chart.h"

#include <algorithm>
#include <cstdlib>

#include "platform/raster/font.h"

int ChanceY(const ChanceChart& chart, long long value, long long den) {
  // Floor of (value/den - Low) * Height / (High - Low), in whole numbers.
  const long long num = (value - chart.Low * den) * ChanceAxis::Height;
  const long long div = den * (chart.High - chart.Low);
  long long q = num / div;
  // Division in C++ cuts toward zero, so a negative inexact quotient is stepped down to the floor:
  // -1/7 gives 0, then -1.
  if (num % div != 0 && (num < 0) != (div < 0)) --q;
  return ChanceAxis::BaselineY - static_cast<int>(q);
}

ChanceChart LayOutChance(const SpanChance& c) {
  ChanceChart chart;
  chart.Low = 0;
  // The added one keeps the axis range above zero when no number was drawn, so ChanceY never
  // divides by zero here.
  chart.High = std::max(c.Highest, c.Band.High) + 1;
  for (int n = 1; n <= Fair::Numbers; ++n) {
    const int y = ChanceY(chart, c.Count[static_cast<std::size_t>(n)]);
    chart.BarTop[static_cast<std::size_t>(n)] = y == ChanceAxis::BaselineY ? y + 1 : y;
  }
  // Five of 35 numbers a draw make Draws/7 the expected count, passed as a fraction to stay in
  // whole numbers.
  chart.ExpectedY = ChanceY(chart, c.Draws, 7);
  chart.BandLowY = ChanceY(chart, c.Band.Low);
  chart.BandHighY = ChanceY(chart, c.Band.High);
  // The band's ends first, then the axis ends where there is room for them.
  for (int value : {c.Band.Low, c.Band.High, chart.Low, chart.High}) {
    const int y = ChanceY(chart, value);
    const bool clear = std::all_of(
        chart.Ticks.begin(), chart.Ticks.end(),
        [&](const ChanceTick& t) { return std::abs(t.Y - y) >= ScreenFont::LineHeight; });
    if (clear) chart.Ticks.push_back({value, y});
  }
  return chart;
}
