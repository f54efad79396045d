#include "draw/number_chart.h"

#include <string>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "platform/raster/palette.h"

namespace {
constexpr int AxisWidth = 3;
// The count axis ends a row above the number axis, which covers that row anyway.
constexpr int CountAxisBottom = 356;
}  // namespace

void DrawNumberChart(DeviceContext& dc, const NumberColours& labels, int countAxisTop) {
  DrawScreenBox(dc, Palette::Red);
  DrawNumberAxes(dc, labels, countAxisTop);
}

void DrawNumberAxes(DeviceContext& dc, const NumberColours& labels, int countAxisTop) {
  DrawLine(dc, NumberChart::AxisFrom.X, NumberChart::AxisFrom.Y, NumberChart::AxisTo.X,
           NumberChart::AxisTo.Y, PenStyle::Solid, AxisWidth, Palette::DarkGreen);
  for (int n = 1; n <= 35; ++n) {
    dc.SetTextColor(labels[static_cast<std::size_t>(n)]);
    const std::string text = FormatNumber(n, 2);
    dc.TextOut(NumberChart::LabelX(n), NumberChart::TensY, text.data(), 1);
    dc.TextOut(NumberChart::LabelX(n), NumberChart::UnitsY, text.data() + 1, 1);
  }
  DrawLine(dc, NumberChart::CountAxisX, countAxisTop, NumberChart::CountAxisX, CountAxisBottom,
           PenStyle::Solid, AxisWidth, Palette::DarkGreen);
}

void DrawNumberChart(DeviceContext& dc, Rgb labels, int chosen, Rgb chosenLabel) {
  NumberColours colours;
  colours.fill(labels);
  if (chosen >= 1 && chosen <= 35) colours[static_cast<std::size_t>(chosen)] = chosenLabel;
  DrawNumberChart(dc, colours);
}

void DrawGuidedBars(DeviceContext& dc, std::span<const GuidedBar> bars,
                    const GuidedBarStyle& style) {
  using NumberChart::BarX;
  // Its own guide was drawn after each bar, so it shows where it crosses it: drawn
  // again from the last start of its dots before the bar (they repeat every four
  // pixels from the guide's start, so they fall where the whole guide put them), which
  // reaches no other bar, the bars standing 16 pixels apart.
  constexpr int DotPeriod = 4;
  const auto overOwnBar = [&](const GuidedBar& b) {
    const int barLeft = BarX(b.Number) - NumberChart::BarWidth / 2;
    return barLeft <= style.GuideLeft
               ? style.GuideLeft
               : style.GuideLeft + (barLeft - style.GuideLeft) / DotPeriod * DotPeriod;
  };
  std::vector<std::pair<Point, Point>> whole, own, columns;
  for (const GuidedBar& b : bars) {
    const int x = BarX(b.Number);
    columns.push_back({{x, style.Baseline}, {x, b.Top}});
    if (!b.Guide) continue;
    const int y = b.Top - style.GuideAbove;
    whole.push_back({{style.GuideLeft, y}, {x, y}});
    own.push_back({{overOwnBar(b), y}, {x, y}});
  }
  // A bar covers the guides drawn before it, which those of the higher numbers are.
  DrawLines(dc, whole, PenStyle::Dotted, 1, Palette::Magenta);
  DrawLines(dc, columns, PenStyle::Solid, NumberChart::BarWidth, style.BarColour);
  DrawLines(dc, own, PenStyle::Dotted, 1, Palette::Magenta);
}
