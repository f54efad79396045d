#include "dates/frequency_chart_screen.h"

#include <algorithm>
#include <array>
#include <span>

#include "analysis/frequency_chart.h"
#include "base/number_text.h"
#include "dates/date_selection.h"
#include "draw/number_chart.h"
#include "draw/primitives.h"
#include "model/calendar.h"
#include "model/history_memo.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/session.h"

namespace {

constexpr Point Title{50, 5};
constexpr std::string_view TitleText = "Number of Times Numbers Drawn";
constexpr Point FromLabel{5, 395};
constexpr Point ToLabel{22, 415};
constexpr Point FromDate{51, 395};
constexpr Point ToDate{51, 415};
// The count always starts at the very first draw, so its date is fixed text.
constexpr std::string_view FirstDrawDate = "Friday October 4, 1991";

constexpr int Baseline = 355;
constexpr int ScaleLabelX = 3;
constexpr int ScaleLabelAbove = 8;  // a tick label's top stands 8 above its tick
constexpr int LongTickLeft = 35;
constexpr int ShortTickLeft = 37;
constexpr int TickRight = 39;
constexpr int GuideLeft = 41;
constexpr int LabelWidth = 4;

const ButtonSpec ChartButtons[] = {{Cmd::ExitSecondLevel, "Exit", 403, 396, 230, 40}};

// The chart of the draws up to the chosen one, kept while they stay the same: counting
// 19,000 draws costs more than drawing the chart (PaintFrequencyChart/synthetic19000).
const FrequencyChart& ChartOf(Session& s) {
  const std::span<const DrawRow> all = s.Draws.All();
  const int last = s.Chosen.Date.Selected;
  const auto counted =
      static_cast<std::size_t>(std::clamp(last + 1, 0, static_cast<int>(all.size())));
  return s.Memo<HistoryMemo<FrequencyChart>>().Get(
      all.first(counted), [all, last] { return ComputeFrequencyChart(all, last); });
}

}  // namespace

TFrequencyChartScreen::TFrequencyChartScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons.assign(std::begin(ChartButtons), std::end(ChartButtons));
}

void TFrequencyChartScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  // The titles stand clear of the count axis, so the skeleton may draw it first.
  DrawNumberChart(dc, Palette::Yellow);

  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(Title.X, Title.Y, TitleText);
  dc.TextOut(FromLabel.X, FromLabel.Y, "From:");
  dc.TextOut(ToLabel.X, ToLabel.Y, "To:");
  dc.SetTextColor(Palette::Blue);
  dc.TextOut(FromDate.X, FromDate.Y, FirstDrawDate);
  dc.TextOut(ToDate.X, ToDate.Y, DateCountText(Chosen().Date.Selected));

  dc.SetTextColor(Palette::Purple);
  const FrequencyChart& chart = ChartOf(Shared());
  for (const ChartTick& t : chart.Ticks) {
    const int y = Baseline - t.Height;
    if (t.Labelled) {
      dc.TextOut(ScaleLabelX, y - ScaleLabelAbove, FormatNumber(t.Level, LabelWidth));
      DrawLine(dc, LongTickLeft, y, TickRight, y, PenStyle::Solid, 1, Palette::Purple);
    } else {
      DrawLine(dc, ShortTickLeft, y, TickRight, y, PenStyle::Solid, 1, Palette::Purple);
    }
  }
  dc.TextOut(ScaleLabelX, Baseline, FormatNumber(chart.Min, LabelWidth));

  // From 35 down, so each bar covers the guide lines of the higher numbers.
  std::array<GuidedBar, 35> bars;
  for (int n = 35; n >= 1; --n) {
    const auto at = static_cast<std::size_t>(n);
    const int height = chart.BarHeights[at];
    // A zero height still leaves a one-pixel stub on the baseline.
    const int top = height == 0 ? Baseline + 1 : Baseline - height;
    bars[static_cast<std::size_t>(35 - n)] = {n, top, chart.Counts[at] != chart.Min};
  }
  DrawGuidedBars(dc, bars,
                 {.Baseline = Baseline,
                  .BarColour = Palette::Purple,
                  .GuideLeft = GuideLeft,
                  .GuideAbove = 0});
}

std::string TFrequencyChartScreen::ScreenText() const {
  return FrequencyChartText(ComputeFrequencyChart(Draws().All(), Chosen().Date.Selected),
                            DateCountText(Chosen().Date.Selected));
}
