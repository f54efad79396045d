#include "draw/number_chart.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "platform/raster/palette.h"

namespace {
constexpr Point NumberAxisFrom{38, 357};
constexpr Point NumberAxisTo{630, 357};
constexpr Point CountAxisFrom{40, 5};
constexpr Point CountAxisTo{40, 356};
constexpr int AxisWidth = 3;
}  // namespace

void DrawNumberChart(DeviceContext& dc, Rgb labels, int chosen, Rgb chosenLabel) {
  DrawScreenBox(dc, Palette::Red);
  DrawLine(dc, NumberAxisFrom.X, NumberAxisFrom.Y, NumberAxisTo.X, NumberAxisTo.Y, PenStyle::Solid,
           AxisWidth, Palette::DarkGreen);
  for (int n = 1; n <= 35; ++n) {
    dc.SetTextColor(n == chosen ? chosenLabel : labels);
    const std::string text = FormatNumber(n, 2);
    dc.TextOut(NumberChart::LabelX(n), NumberChart::TensY, text.data(), 1);
    dc.TextOut(NumberChart::LabelX(n), NumberChart::UnitsY, text.data() + 1, 1);
  }
  DrawLine(dc, CountAxisFrom.X, CountAxisFrom.Y, CountAxisTo.X, CountAxisTo.Y, PenStyle::Solid,
           AxisWidth, Palette::DarkGreen);
}

void DrawGuidedBars(DeviceContext& dc, std::span<const GuidedBar> bars,
                    const GuidedBarStyle& style) {
  const auto guide = [&](const GuidedBar& b) {
    const int y = b.Top - style.GuideAbove;
    DrawLine(dc, style.GuideLeft, y, b.X, y, PenStyle::Dotted, 1, style.GuideColour);
  };
  for (const GuidedBar& b : bars)
    if (b.Guide) guide(b);
  // A bar covers the guides drawn before it, which those of the higher numbers are;
  // together, so that they are written row by row.
  constexpr std::size_t MostBars = 64;
  std::array<std::pair<Point, Point>, MostBars> lines;
  for (std::size_t first = 0; first < bars.size(); first += MostBars) {
    const std::size_t count = std::min(MostBars, bars.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      const GuidedBar& b = bars[first + i];
      lines[i] = {{b.X, style.Baseline}, {b.X, b.Top}};
    }
    DrawLines(dc, std::span(lines).first(count), PenStyle::Solid, style.Width, style.BarColour);
  }
  // Its own guide was drawn after each bar, so it shows where it crosses it: drawn
  // again from the last start of its dots before the bar (they repeat every four
  // pixels from the guide's start, so they fall where the whole guide put them), which
  // reaches no other bar as long as the bars stand more than four pixels apart.
  constexpr int DotPeriod = 4;
  const int before = std::max(style.Width, 1) / 2;
  for (const GuidedBar& b : bars) {
    if (!b.Guide) continue;
    const int barLeft = b.X - before;
    const int from = barLeft <= style.GuideLeft
                         ? style.GuideLeft
                         : style.GuideLeft + (barLeft - style.GuideLeft) / DotPeriod * DotPeriod;
    const int y = b.Top - style.GuideAbove;
    DrawLine(dc, from, y, b.X, y, PenStyle::Dotted, 1, style.GuideColour);
  }
}
