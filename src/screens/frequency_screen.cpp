#include "screens/frequency_screen.h"

#include <string>

#include "draw/palette.h"
#include "draw/primitives.h"
#include "model/draw_history.h"
#include "screens/frequency_analysis.h"
#include "shell/selectors.h"

namespace {

constexpr Rect Border{1, 1, 637, 439};
constexpr int BorderWidth = 3;

constexpr Point NumberAxisFrom{38, 357};
constexpr Point NumberAxisTo{630, 357};
constexpr Point CountAxisFrom{40, 5};
constexpr Point CountAxisTo{40, 356};
constexpr int AxisWidth = 3;

// Number i's label: tens above units at x = 16 i + 45, its bar at x = 16 i + 49.
constexpr int NumberPitch = 16;
constexpr int NumberLabelX = 45;
constexpr int TensY = 363;
constexpr int UnitsY = 376;
constexpr int BarX = 49;
constexpr int BarWidth = 3;
constexpr int GuideLeft = 41;

constexpr Point HeadingAt{450, 5};

constexpr int CountLabelX = 8;
constexpr int CountLabelAbove = 8;  // a tick's label stands this much above the tick
constexpr int BaselineLabelY = 350;
constexpr int LongTickLeft = 35;
constexpr int ShortTickLeft = 37;
constexpr int TickRight = 39;

int NumberX(int n) {
  return NumberPitch * n + NumberLabelX;
}
int BarXOf(int n) {
  return NumberPitch * n + BarX;
}

void DrawNumberLabels(DeviceContext& dc) {
  dc.SetTextColor(Palette::Yellow);
  for (int n = 1; n <= 35; ++n) {
    const std::string text = FormatNumber(n, 2);
    dc.TextOut(NumberX(n), TensY, text.data(), 1);
    dc.TextOut(NumberX(n), UnitsY, text.data() + 1, 1);
  }
}

void DrawCountScale(DeviceContext& dc, const FrequencyResult& r) {
  using FrequencyAxis::BaselineY;
  dc.SetTextColor(Palette::DarkBlue);
  for (const FrequencyTick& t : r.Ticks) {
    const int y = BaselineY - t.Height;
    if (t.Labelled) {
      dc.TextOut(CountLabelX, y - CountLabelAbove, FormatNumber(t.Value, 3));
      DrawLine(dc, LongTickLeft, y, TickRight, y, PenStyle::Solid, 1, Palette::Purple);
    } else {
      DrawLine(dc, ShortTickLeft, y, TickRight, y, PenStyle::Solid, 1, Palette::Purple);
    }
  }
  dc.TextOut(CountLabelX, BaselineLabelY, FormatNumber(r.Min, 3));
}

void DrawBars(DeviceContext& dc, const FrequencyResult& r) {
  // From 35 down to 1, so each bar stands over the guide lines of the higher numbers.
  for (const FrequencyBar& b : r.Bars) {
    const int x = BarXOf(b.Number);
    DrawLine(dc, x, FrequencyAxis::BaselineY, x, b.Top, PenStyle::Solid, BarWidth, Palette::Purple);
    if (b.Guide) DrawLine(dc, GuideLeft, b.Top, x, b.Top, PenStyle::Dotted, 1, Palette::Magenta);
  }
}

}  // namespace

TFrequencyScreen::TFrequencyScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = SpanButtonRow();
  // Every visit starts on the 208-draw span, whatever another screen left behind.
  TestSpan = 1;
}

void TFrequencyScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, Border.Left, Border.Top, Border.Right, Border.Bottom, BorderWidth, Palette::Red);
  DrawLine(dc, NumberAxisFrom.X, NumberAxisFrom.Y, NumberAxisTo.X, NumberAxisTo.Y, PenStyle::Solid,
           AxisWidth, Palette::DarkGreen);
  DrawNumberLabels(dc);
  DrawLine(dc, CountAxisFrom.X, CountAxisFrom.Y, CountAxisTo.X, CountAxisTo.Y, PenStyle::Solid,
           AxisWidth, Palette::DarkGreen);

  const FrequencyResult r = AnalyzeFrequency(RecentWindow, TestSpan);
  if (!r.Heading.empty()) {
    dc.SetTextColor(Palette::DarkRed);
    dc.TextOut(HeadingAt.X, HeadingAt.Y, r.Heading);
  }
  DrawCountScale(dc, r);
  DrawBars(dc, r);
}

std::string TFrequencyScreen::ScreenText() const {
  return FrequencyText(AnalyzeFrequency(RecentWindow, TestSpan));
}
