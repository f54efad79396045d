/*
 * Draws each number's overdue rating as a bar against a fixed axis. The analysis takes only the
 * recent draws, without a chosen span, so Exit is the one button. Paint and ScreenText each run it
 * anew, and nothing is kept between them.
 */
#include "screens/overdue_screen.h"

#include <array>

#include "analysis/overdue_analysis.h"
#include "base/number_text.h"
#include "draw/number_chart.h"
#include "draw/primitives.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/selectors.h"

namespace {

// The rating axis: 0 to 10 at 33 pixels per unit, the label's top 8 above its tick.
constexpr int RatingSteps = 10;
constexpr int RatingPixels = 33;
constexpr int Baseline = 355;
constexpr int RatingLabelX = 18;
constexpr int RatingLabelAbove = 8;
constexpr int TickLeft = 36;
constexpr int TickRight = 39;
constexpr int GuideLeft = 45;

}  // namespace

TOverdueScreen::TOverdueScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = {{Cmd::ExitScreen, "Exit", 7, 395, 625, 40}};
}

void TOverdueScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawNumberChart(dc, Palette::Yellow);

  const OverdueChart chart = AnalyzeOverdue(Draws().Latest(RecentSpan));

  dc.SetTextColor(Palette::DarkBlue);
  for (int i = 0; i <= RatingSteps; ++i) {
    // Rating 0 falls on y 355, 5 on 190 and 10 on 25. Rating 0 gets a label but no tick.
    const int y = Baseline - RatingPixels * i;
    dc.TextOut(RatingLabelX, y - RatingLabelAbove, FormatNumber(i, 2));
    if (i > 0) DrawLine(dc, TickLeft, y, TickRight, y, PenStyle::Solid, 1, Palette::Blue);
  }

  // From 35 down to 1, each guide a row above its bar's top.
  std::array<GuidedBar, 35> bars;
  for (int n = 35; n >= 1; --n) {
    const int top = chart.Top[static_cast<std::size_t>(n)];
    // Number 35 goes to index 0 and number 1 to index 34, so the whole array is filled. Top is a y
    // position, not a height: a bar whose top is on the baseline gets no guide.
    bars[static_cast<std::size_t>(35 - n)] = {n, top, top < Baseline};
  }
  DrawGuidedBars(dc, bars,
                 {.Baseline = Baseline,
                  .BarColour = Palette::DarkRed,
                  .GuideLeft = GuideLeft,
                  .GuideAbove = 1});
}

std::string TOverdueScreen::ScreenText() const {
  return OverdueText(AnalyzeOverdue(Draws().Latest(RecentSpan)), RatingPixels);
}
