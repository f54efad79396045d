#include "dates/frequency_chart_screen.h"

#include "dates/date_selection.h"
#include "dates/frequency_chart.h"
#include "draw/palette.h"
#include "draw/primitives.h"
#include "model/calendar.h"

namespace {

constexpr Rect Frame{1, 1, 637, 439};
constexpr int FrameWidth = 3;
constexpr int AxisWidth = 3;
constexpr Point AxisFrom{38, 357};
constexpr Point AxisTo{630, 357};
constexpr Point VerticalFrom{40, 5};
constexpr Point VerticalTo{40, 356};

// Number n's label (tens above units) and bar stand at 16n + 45 and 16n + 49.
constexpr int ColumnStep = 16;
constexpr int LabelX = 45;
constexpr int TensY = 363;
constexpr int UnitsY = 376;
constexpr int BarX = 49;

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

const ButtonSpec ChartButtons[] = {{1017, "Exit", 403, 396, 230, 40}};

}  // namespace

TFrequencyChartScreen::TFrequencyChartScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons.assign(std::begin(ChartButtons), std::end(ChartButtons));
}

void TFrequencyChartScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, Frame.Left, Frame.Top, Frame.Right, Frame.Bottom, FrameWidth, Palette::Red);
  DrawLine(dc, AxisFrom.X, AxisFrom.Y, AxisTo.X, AxisTo.Y, PenStyle::Solid, AxisWidth,
           Palette::DarkGreen);

  dc.SetTextColor(Palette::Yellow);
  for (int n = 1; n <= 35; ++n) {
    const std::string label = FormatNumber(n, 2);
    dc.TextOut(ColumnStep * n + LabelX, TensY, label.substr(0, 1));
    dc.TextOut(ColumnStep * n + LabelX, UnitsY, label.substr(1, 1));
  }

  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(Title.X, Title.Y, TitleText);
  dc.TextOut(FromLabel.X, FromLabel.Y, "From:");
  dc.TextOut(ToLabel.X, ToLabel.Y, "To:");
  dc.SetTextColor(Palette::Blue);
  dc.TextOut(FromDate.X, FromDate.Y, FirstDrawDate);
  dc.TextOut(ToDate.X, ToDate.Y, DateCountText(SelectedDraw));

  DrawLine(dc, VerticalFrom.X, VerticalFrom.Y, VerticalTo.X, VerticalTo.Y, PenStyle::Solid,
           AxisWidth, Palette::DarkGreen);

  dc.SetTextColor(Palette::Purple);
  const FrequencyChart chart = ComputeFrequencyChart(DrawHistory, SelectedDraw);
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
  for (int n = 35; n >= 1; --n) {
    const int x = ColumnStep * n + BarX;
    const int height = chart.BarHeights[static_cast<std::size_t>(n)];
    // A zero height still leaves a one-pixel stub on the baseline.
    const int top = height == 0 ? Baseline + 1 : Baseline - height;
    DrawLine(dc, x, Baseline, x, top, PenStyle::Solid, AxisWidth, Palette::Purple);
    if (chart.Counts[static_cast<std::size_t>(n)] != chart.Min)
      DrawLine(dc, GuideLeft, top, x, top, PenStyle::Dotted, 1, Palette::Magenta);
  }
}

std::string TFrequencyChartScreen::ScreenText() const {
  return FrequencyChartText(ComputeFrequencyChart(DrawHistory, SelectedDraw),
                            DateCountText(SelectedDraw));
}
