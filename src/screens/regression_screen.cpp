/*
 * Paints a chart of the tested number over the latest draws: a row of ticks, one per draw, a tall
 * bar for each draw that hit, and for each span a row of figures and a regression line in one
 * colour. Paint asks AnalyzeRegression for the figures and line ends afresh each time, so nothing
 * is kept between paints and a changed number shows at the next one. ScreenText runs the same
 * analysis on the same inputs, which keeps the text in step with the picture.
 */
#include "screens/regression_screen.h"

#include <array>
#include <span>
#include <utility>

#include "analysis/regression_analysis.h"
#include "base/number_text.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/selectors.h"

namespace {

constexpr int ButtonTop = 395;
constexpr int ButtonHeight = 40;

constexpr Point ChartTitleAt{230, 375};
constexpr Point TestedDrawsAt{10, 3};
constexpr Point DrawsBackAt{7, 375};
constexpr Point PresentAt{569, 375};
constexpr Point TestedNumberLabelAt{500, 3};
constexpr Point TestedNumberAt{610, 3};

// Row k of the latest draws stands at x = 3k + 6: row 1 at 9, row 208 at 630.
constexpr int RowX(int row) {
  return 3 * row + 6;
}
constexpr int TickTop = 368;
constexpr int TickBottom = 371;
constexpr int TickWidth = 2;
// The bars end at y = 365, just above the ticks that start at 368, and reach up to 95, clear of
// the fifth text row at 15 * 5 + 3 = 78.
constexpr int HitBottom = 365;
constexpr int HitTop = 95;
constexpr int HitWidth = 2;
constexpr int RegressionLineWidth = 3;

// The text row of span s is at y = 15s + 3.
constexpr int SpanRowY(int s) {
  return 15 * s + 3;
}
constexpr int LabelX = 10;
constexpr int FactorLabelX = 130;
constexpr int FactorX = 205;
constexpr int CorrelationLabelX = 280;
constexpr int CorrelationX = 310;
constexpr int PercentX = 370;
constexpr int FrequencyLabelX = 470;
constexpr int FrequencyX = 510;
constexpr int ExpectedX = 570;

struct SpanStyle {
  Rgb Colour;
  const char* Label;
};
// Indexed by span number from 1, so entry 0 is a filler the loop in Paint skips. The order must
// match that of chart.Spans.
constexpr SpanStyle SpanStyles[RegressionSpans + 1] = {
    {Palette::Black, ""},
    {Palette::Blue, "Past 208 Draws"},
    {Palette::DarkGreen, "Past 104 Draws"},
    {Palette::Grey, "Past 52 Draws"},
    {Palette::Red, "Past 24 Draws"},
    {Palette::Magenta, "Past 12 Draws"},
};

}  // namespace

TRegressionScreen::TRegressionScreen(TMainWindow* parent) : TMainWindow(parent) {
  // The buttons join edge to edge: 7 + 208 = 215, 215 + 208 = 423, and the last ends at 632.
  Buttons = {
      {Cmd::NumberDown, "Number DOWN", 7, ButtonTop, 208, ButtonHeight},
      {Cmd::NumberUp, "Number UP", 215, ButtonTop, 208, ButtonHeight},
      {Cmd::ExitScreen, "Exit", 423, ButtonTop, 209, ButtonHeight},
  };
}

void TRegressionScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawScreenBox(dc, Palette::Red);

  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(ChartTitleAt.X, ChartTitleAt.Y, "Frequency and Regression Chart");
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(TestedDrawsAt.X, TestedDrawsAt.Y, "Tested Draws");
  dc.TextOut(DrawsBackAt.X, DrawsBackAt.Y, "<-208 Draws Back");
  dc.TextOut(PresentAt.X, PresentAt.Y, "Present->");
  dc.TextOut(TestedNumberLabelAt.X, TestedNumberLabelAt.Y, "Tested Number:");

  // A bar per tested draw at the most: room on the stack, no allocation per paint.
  std::array<std::pair<Point, Point>, RecentSpan> bars;
  for (int k = 1; k <= RecentSpan; ++k)
    bars[static_cast<std::size_t>(k - 1)] = {{RowX(k), TickTop}, {RowX(k), TickBottom}};
  DrawLines(dc, bars, PenStyle::Solid, TickWidth, Palette::DarkBlue);

  dc.SetTextColor(Palette::Yellow);
  dc.TextOut(TestedNumberAt.X, TestedNumberAt.Y, FormatNumber(Chosen().TestedNumber, 2));

  const RegressionChart chart =
      AnalyzeRegression(Draws().Latest(RecentSpan), Chosen().TestedNumber);
  // The ticks are drawn by now, so their array is used again. At draw k at most k - 1 hits are
  // stored, so a write stays inside it: hits at draws 3 and 7 go to bars[0] and bars[1].
  std::size_t hits = 0;
  for (int k = 1; k <= RecentSpan; ++k) {
    if (chart.Hit[static_cast<std::size_t>(k)])
      bars[hits++] = {{RowX(k), HitBottom}, {RowX(k), HitTop}};
  }
  // Entries from index hits on still hold ticks, hence the shortened span.
  DrawLines(dc, std::span(bars).first(hits), PenStyle::Solid, HitWidth, Palette::Purple);

  for (int s = 1; s <= RegressionSpans; ++s) {
    const SpanStyle& style = SpanStyles[s];
    const SpanRegression& r = chart.Spans[static_cast<std::size_t>(s)];
    const int y = SpanRowY(s);
    dc.SetTextColor(style.Colour);
    dc.TextOut(LabelX, y, style.Label);
    dc.TextOut(CorrelationLabelX, y, "Cor=");
    dc.TextOut(CorrelationX, y, r.CorrelationText);
    dc.TextOut(PercentX, y, r.PercentText);
    dc.TextOut(FactorLabelX, y, "Reg.Factor=");
    dc.TextOut(FactorX, y, r.FactorText);
    dc.TextOut(FrequencyLabelX, y, "Freq=");
    dc.TextOut(FrequencyX, y, r.FrequencyText);
    // A fixed text, the same for every span: five numbers drawn out of 35 give each a chance of 5
    // / 35 = 14.29%.
    dc.TextOut(ExpectedX, y, "{14.29%}");
    // A steep line may run far off the chart; it stays inside the area a number
    // change repaints, or its pieces outside would outlive the next number.
    const ClipGuard clip(dc, RepaintArea);
    // The clip ends with each pass of the loop, so the next span's text is written without it.
    DrawLine(dc, r.LineStart.X, r.LineStart.Y, r.LineEnd.X, r.LineEnd.Y, PenStyle::Solid,
             RegressionLineWidth, style.Colour);
  }
}

std::string TRegressionScreen::ScreenText() const {
  return RegressionText(AnalyzeRegression(Draws().Latest(RecentSpan), Chosen().TestedNumber));
}
