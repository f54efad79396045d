/*
 * Shows, for one chosen number, a bar for each of the other numbers, taken from an analysis of the
 * recent draws over the chosen span. The number and the span live in Chosen(), not in the screen,
 * so Paint and ScreenText each run the analysis anew from the same inputs and agree. A click
 * stores the number and asks for a repaint; an arrow key is turned into a click on the
 * neighbouring column, so both take one path.
 */
#include "screens/conjunction_screen.h"

#include <array>
#include <span>

#include "analysis/conjunction_analysis.h"
#include "base/number_text.h"
#include "draw/number_chart.h"
#include "draw/primitives.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "shell/selectors.h"

namespace {

// A point inside number n's clickable column.
constexpr int ColumnMiddleX(int n) {
  // Number 1 gives x = 68 and number 35 gives 612. The point must stay inside the area that
  // ConjunctionNumberAt maps to n, or the arrow keys would choose another number or none.
  return 16 * n + 52;
}
constexpr int ColumnMiddleY = 200;

constexpr Point HeadingAt{150, 5};
constexpr Point NumberLabelAt{420, 5};
constexpr Point NumberAt{480, 5};
constexpr Point DrawnLabelAt{510, 5};
constexpr Point DrawnAt{558, 5};
constexpr Point TimesAt{590, 5};

constexpr int Baseline = 355;
constexpr int TickLabelX = 8;
constexpr int TickLabelAbove = 8;  // the label's top is this far above the tick
constexpr int TickLeft = 36;
constexpr int TickRight = 40;
constexpr Point BaselineLabelAt{8, 348};
constexpr int GuideLeft = 44;

}  // namespace

TConjunctionScreen::TConjunctionScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = SpanButtonRow();
}

void TConjunctionScreen::LButtonDown(int x, int y) {
  const int number = ConjunctionNumberAt(x, y);
  // 0 means the point is on no number's column; the choice stays and nothing is repainted.
  if (number == 0) return;
  Chosen().TestedNumber = static_cast<std::int16_t>(number);
  RepaintScreen();
}

bool TConjunctionScreen::KeyDown(Key key) {
  if (key != Key::Left && key != Key::Right) return false;
  const int number = Chosen().TestedNumber + (key == Key::Left ? -1 : 1);
  // At either end the key stands still, as a click beside the chart does.
  if (number >= 1 && number <= 35) LButtonDown(ColumnMiddleX(number), ColumnMiddleY);
  return true;
}

std::string TConjunctionScreen::ScreenText() const {
  return ConjunctionText(
      AnalyzeConjunction(Draws().Latest(RecentSpan), Chosen().TestedNumber, Chosen().TestSpan));
}

void TConjunctionScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  const int chosen = Chosen().TestedNumber;
  DrawNumberChart(dc, Palette::DarkRed, chosen, Palette::Yellow);

  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(HeadingAt.X, HeadingAt.Y, ConjunctionHeading(Chosen().TestSpan));

  const ConjunctionChart chart =
      AnalyzeConjunction(Draws().Latest(RecentSpan), chosen, Chosen().TestSpan);
  dc.SetTextColor(Palette::Yellow);
  dc.TextOut(NumberAt.X, NumberAt.Y, FormatNumber(chosen, 2));
  dc.TextOut(DrawnAt.X, DrawnAt.Y, FormatNumber(chart.Drawn, 3));
  dc.SetTextColor(Palette::Purple);
  dc.TextOut(NumberLabelAt.X, NumberLabelAt.Y, "Number:");
  dc.TextOut(DrawnLabelAt.X, DrawnLabelAt.Y, "Drawn:");
  dc.TextOut(TimesAt.X, TimesAt.Y, TimesWord(chart.Drawn));

  for (const ConjunctionTick& t : chart.Ticks) {
    // Heights count up from the baseline while y grows downwards: a height of 100 puts the tick at
    // y 255 and its label's top at 247.
    dc.TextOut(TickLabelX, Baseline - TickLabelAbove - t.Height, FormatNumber(t.Value, 3));
    DrawLine(dc, TickLeft, Baseline - t.Height, TickRight, Baseline - t.Height, PenStyle::Solid, 1,
             Palette::Purple);
  }
  // The baseline stands for chart.Min, which need not be zero.
  dc.TextOut(BaselineLabelAt.X, BaselineLabelAt.Y, FormatNumber(chart.Min, 3));

  std::array<GuidedBar, 35> bars;
  std::size_t count = 0;
  for (int n = 35; n >= 1; --n) {
    // The chosen number gets no bar, so a choice from 1 to 35 fills 34 entries; first(count) below
    // keeps the unset last entry from being drawn.
    if (n == chosen) continue;
    const auto at = static_cast<std::size_t>(n);
    bars[count++] = {n, chart.Top[at], chart.Guide[at]};
  }
  DrawGuidedBars(dc, std::span(bars).first(count),
                 {.Baseline = Baseline,
                  .BarColour = Palette::DarkBlue,
                  .GuideLeft = GuideLeft,
                  .GuideAbove = 0});
}
