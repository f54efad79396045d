/*
 * Plots the trend of one tested number from the chosen draw as a thick red line over a grid around
 * a zero line. Paint and ScreenText each compute the graph afresh from the shared choice and the
 * history, so nothing is kept here that could go stale, and both must pass the same arguments for
 * text and picture to agree.
 */
#include "dates/trend_graph_screen.h"

#include "analysis/trend_graph.h"
#include "base/concat.h"
#include "base/number_text.h"
#include "dates/date_selection.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/calendar.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/selectors.h"

namespace {

constexpr Point TestedLabel{500, 5};
constexpr Point FromLabel{94, 5};
constexpr Point ToLabel{111, 20};
constexpr Point SpanAt{10, 5};
constexpr Point FromDate{140, 5};
constexpr Point ToDate{140, 20};
constexpr Point TestedNumberAt{610, 5};

constexpr int ZeroLineY = 220;
constexpr int LineLeft = 10;
constexpr int GridLeft = 8;
constexpr int LineRight = 610;
// Eight rows above ZeroLineY, as the grid labels stand to their lines.
constexpr Point ZeroLabel{624, 212};
constexpr int GridStep = 18;
// Nine steps of 18 reach 162 rows each way, from row 58 to row 382, which keeps the grid clear of
// the buttons at 395.
constexpr int GridLines = 9;
constexpr int LabelAbove = 8;  // labels stand 8 above their grid line
constexpr int PlusLabelX = 613;
constexpr int MinusLabelX = 616;
constexpr int TrendPenWidth = 4;

const ButtonSpec TrendButtons[] = {
    {Cmd::NumberDown, "Number DN", 7, 395, 208, 40},
    {Cmd::NumberUp, "Number UP", 215, 395, 208, 40},
    {Cmd::ExitSecondLevel, "Exit", 423, 395, 209, 40},
};

}  // namespace

TTrendGraphScreen::TTrendGraphScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons.assign(std::begin(TrendButtons), std::end(TrendButtons));
}

void TTrendGraphScreen::Paint(DeviceContext& dc) {
  const TrendGraph graph = ComputeTrendGraph(Draws().All(), Chosen().Date.Selected,
                                             Chosen().Date.Limit, Chosen().TestedNumber);

  dc.SetBkColor(Palette::LightGrey);
  // Comes before all other drawing because the box wipes the old picture.
  DrawScreenBox(dc, Palette::Red);

  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(TestedLabel.X, TestedLabel.Y, "Tested Number:");
  dc.TextOut(FromLabel.X, FromLabel.Y, "From:");
  dc.TextOut(ToLabel.X, ToLabel.Y, "To:");

  dc.SetTextColor(Palette::Purple);
  dc.TextOut(SpanAt.X, SpanAt.Y, graph.SpanText);
  dc.TextOut(FromDate.X, FromDate.Y, DateText(Chosen().Date.Selected));
  // The end comes from the computed graph, not from Limit, so the date names the draw where the
  // graph really stops.
  dc.TextOut(ToDate.X, ToDate.Y, EndDateText(graph.EndDraw));

  // This blue also colours the zero and the grid labels below, since the lines between them change
  // only the pen.
  dc.SetTextColor(Palette::Blue);
  dc.TextOut(TestedNumberAt.X, TestedNumberAt.Y, FormatNumber(Chosen().TestedNumber, 2));

  DrawLine(dc, LineLeft, ZeroLineY, LineRight, ZeroLineY, PenStyle::Solid, 1, Palette::Blue);
  dc.TextOut(ZeroLabel.X, ZeroLabel.Y, "0");

  for (int k = 1; k <= GridLines; ++k) {
    // Rows grow downwards, so negative levels lie below: level 3 is at row 274 for minus and row
    // 166 for plus.
    const int below = ZeroLineY + GridStep * k;
    const int above = ZeroLineY - GridStep * k;
    DrawLine(dc, GridLeft, below, LineRight, below, PenStyle::Dotted, 1, Palette::Yellow);
    DrawLine(dc, GridLeft, above, LineRight, above, PenStyle::Dotted, 1, Palette::Yellow);
    dc.TextOut(PlusLabelX, above - LabelAbove, Concat({"+", FormatNumber(k, 2)}));
    dc.TextOut(MinusLabelX, below - LabelAbove, Concat({"-", FormatNumber(k, 2)}));
  }

  // One polyline with a pen of its own; a very hot or cold number may run past the
  // outer grid lines. It stays inside the area a number change repaints, or a line
  // that once ran below it would leave red pieces behind after the next change.
  const ClipGuard clip(dc, RepaintArea);
  // Pen and clip both last until Paint returns, so anything added after the line would be clipped
  // too.
  PenGuard pen(dc, Pen{PenStyle::Solid, TrendPenWidth, Palette::Red});
  // Sets where the polyline begins; the computed points continue from here.
  dc.MoveTo(TrendStart.X, TrendStart.Y);
  dc.PolylineTo(graph.Points);
}

std::string TTrendGraphScreen::ScreenText() const {
  const TrendGraph graph = ComputeTrendGraph(Draws().All(), Chosen().Date.Selected,
                                             Chosen().Date.Limit, Chosen().TestedNumber);
  // Takes the same zero row and grid step as the picture, so a change to either constant reaches
  // the text as well.
  return TrendGraphText(graph, Chosen().TestedNumber, DateText(Chosen().Date.Selected),
                        EndDateText(graph.EndDraw), ZeroLineY, GridStep);
}
