/*
 * Draws how often the numbers came up in the recent draws as a bar chart with a scale on the left.
 * Paint draws the number chart, runs AnalyzeFrequency once and hands that one result to
 * DrawCountScale and DrawBars, so the scale and the bars rest on the same figures. ScreenText runs
 * the same analysis on the same inputs, so the text matches the picture.
 */
#include "screens/frequency_screen.h"

#include <array>
#include <span>
#include <string>

#include "analysis/frequency_analysis.h"
#include "base/number_text.h"
#include "draw/number_chart.h"
#include "draw/primitives.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "shell/selectors.h"

namespace {

constexpr int GuideLeft = 41;

constexpr Point HeadingAt{450, 5};

constexpr int CountLabelX = 8;
constexpr int CountLabelAbove = 8;  // a tick's label stands this much above the tick
constexpr int BaselineLabelY = 350;
constexpr int LongTickLeft = 35;
constexpr int ShortTickLeft = 37;
constexpr int TickRight = 39;

void DrawCountScale(DeviceContext& dc, const FrequencyResult& r) {
  using FrequencyAxis::BaselineY;
  dc.SetTextColor(Palette::DarkBlue);
  for (const FrequencyTick& t : r.Ticks) {
    const int y = BaselineY - t.Height;
    // Both kinds of tick end at the same right edge; a labelled one starts 2 pixels further left.
    if (t.Labelled) {
      dc.TextOut(CountLabelX, y - CountLabelAbove, FormatNumber(t.Value, 3));
      DrawLine(dc, LongTickLeft, y, TickRight, y, PenStyle::Solid, 1, Palette::Purple);
    } else {
      DrawLine(dc, ShortTickLeft, y, TickRight, y, PenStyle::Solid, 1, Palette::Purple);
    }
  }
  // The bottom of the scale is r.Min, so unless that is 0 a bar twice as high does not mean twice
  // the count.
  dc.TextOut(CountLabelX, BaselineLabelY, FormatNumber(r.Min, 3));
}

void DrawBars(DeviceContext& dc, const FrequencyResult& r) {
  // From 35 down to 1, so each bar stands over the guide lines of the higher numbers.
  std::array<GuidedBar, 35> bars;
  std::size_t count = 0;
  for (const FrequencyBar& b : r.Bars) {
    // Stops at 35 entries so that a longer list cannot write past the array; with a shorter one,
    // first(count) passes on only the entries filled. The order is the one r.Bars comes in, as
    // nothing is sorted here.
    if (count == bars.size()) break;
    bars[count++] = {b.Number, b.Top, b.Guide};
  }
  DrawGuidedBars(dc, std::span(bars).first(count),
                 {.Baseline = FrequencyAxis::BaselineY,
                  .BarColour = Palette::Purple,
                  .GuideLeft = GuideLeft,
                  .GuideAbove = 0});
}

}  // namespace

TFrequencyScreen::TFrequencyScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = SpanButtonRow();
}

void TFrequencyScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawNumberChart(dc, Palette::Yellow);

  const FrequencyResult r = AnalyzeFrequency(Draws().Latest(RecentSpan), Chosen().TestSpan);
  if (!r.Heading.empty()) {
    dc.SetTextColor(Palette::DarkRed);
    dc.TextOut(HeadingAt.X, HeadingAt.Y, r.Heading);
  }
  DrawCountScale(dc, r);
  DrawBars(dc, r);
}

std::string TFrequencyScreen::ScreenText() const {
  return FrequencyText(AnalyzeFrequency(Draws().Latest(RecentSpan), Chosen().TestSpan));
}
