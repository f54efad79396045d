#include "screens/overdue_screen.h"

#include "draw/palette.h"
#include "draw/primitives.h"
#include "model/draw_history.h"
#include "screens/overdue_analysis.h"
#include "shell/selectors.h"

namespace {

constexpr Rect Frame{1, 1, 637, 439};
constexpr int FrameWidth = 3;

constexpr Point AxisLeft{38, 357};
constexpr Point AxisRight{630, 357};
constexpr Point AxisTop{40, 5};
constexpr Point AxisBottom{40, 356};
constexpr int AxisWidth = 3;

constexpr int LabelX(int n) {
  return 16 * n + 45;
}
constexpr int BarX(int n) {
  return 16 * n + 49;
}
constexpr int TensY = 363;
constexpr int UnitsY = 376;

// The rating axis: 0 to 10 at 33 pixels per unit, the label's top 8 above its tick.
constexpr int RatingSteps = 10;
constexpr int RatingPixels = 33;
constexpr int Baseline = 355;
constexpr int RatingLabelX = 18;
constexpr int RatingLabelAbove = 8;
constexpr int TickLeft = 36;
constexpr int TickRight = 39;
constexpr int BarWidth = 3;
constexpr int GuideLeft = 45;

}  // namespace

TOverdueScreen::TOverdueScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = {{1013, "Exit", 7, 395, 625, 40}};
  TestSpan = 1;
}

void TOverdueScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, Frame.Left, Frame.Top, Frame.Right, Frame.Bottom, FrameWidth, Palette::Red);
  DrawLine(dc, AxisLeft.X, AxisLeft.Y, AxisRight.X, AxisRight.Y, PenStyle::Solid, AxisWidth,
           Palette::DarkGreen);

  dc.SetTextColor(Palette::Yellow);
  for (int n = 1; n <= 35; ++n) {
    const std::string label = FormatNumber(n, 2);
    dc.TextOut(LabelX(n), TensY, label.data(), 1);
    dc.TextOut(LabelX(n), UnitsY, label.data() + 1, 1);
  }
  DrawLine(dc, AxisTop.X, AxisTop.Y, AxisBottom.X, AxisBottom.Y, PenStyle::Solid, AxisWidth,
           Palette::DarkGreen);

  const OverdueChart chart = AnalyzeOverdue(LatestDraws());

  dc.SetTextColor(Palette::DarkBlue);
  for (int i = 0; i <= RatingSteps; ++i) {
    const int y = Baseline - RatingPixels * i;
    dc.TextOut(RatingLabelX, y - RatingLabelAbove, FormatNumber(i, 2));
    if (i > 0) DrawLine(dc, TickLeft, y, TickRight, y, PenStyle::Solid, 1, Palette::Blue);
  }

  for (int n = 35; n >= 1; --n) {
    const int top = chart.Top[static_cast<std::size_t>(n)];
    DrawLine(dc, BarX(n), Baseline, BarX(n), top, PenStyle::Solid, BarWidth, Palette::DarkRed);
    if (top < Baseline)
      DrawLine(dc, GuideLeft, top - 1, BarX(n), top - 1, PenStyle::Dotted, 1, Palette::Magenta);
  }
}

std::string TOverdueScreen::ScreenText() const {
  return OverdueText(AnalyzeOverdue(LatestDraws()), RatingPixels);
}
