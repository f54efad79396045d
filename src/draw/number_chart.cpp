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
  // At most this many bars at a time, their lines on the stack.
  constexpr std::size_t MostBars = 64;
  std::array<std::pair<Point, Point>, MostBars> lines;
  const auto guides = [&](std::span<const GuidedBar> part, auto from) {
    std::size_t count = 0;
    for (const GuidedBar& b : part) {
      if (!b.Guide) continue;
      const int y = b.Top - style.GuideAbove;
      lines[count++] = {{from(b), y}, {b.X, y}};
    }
    DrawLines(dc, std::span(lines).first(count), PenStyle::Dotted, 1, style.GuideColour);
  };
  // Its own guide was drawn after each bar, so it shows where it crosses it: drawn
  // again from the last start of its dots before the bar (they repeat every four
  // pixels from the guide's start, so they fall where the whole guide put them), which
  // reaches no other bar as long as the bars stand more than four pixels apart.
  constexpr int DotPeriod = 4;
  const int before = std::max(style.Width, 1) / 2;
  const auto whole = [&](const GuidedBar&) { return style.GuideLeft; };
  const auto overOwnBar = [&](const GuidedBar& b) {
    const int barLeft = b.X - before;
    return barLeft <= style.GuideLeft
               ? style.GuideLeft
               : style.GuideLeft + (barLeft - style.GuideLeft) / DotPeriod * DotPeriod;
  };
  for (std::size_t first = 0; first < bars.size(); first += MostBars) {
    const auto part = bars.subspan(first, std::min(MostBars, bars.size() - first));
    guides(part, whole);
  }
  // A bar covers the guides drawn before it, which those of the higher numbers are;
  // together, so that they are written row by row.
  for (std::size_t first = 0; first < bars.size(); first += MostBars) {
    const auto part = bars.subspan(first, std::min(MostBars, bars.size() - first));
    for (std::size_t i = 0; i < part.size(); ++i)
      lines[i] = {{part[i].X, style.Baseline}, {part[i].X, part[i].Top}};
    DrawLines(dc, std::span(lines).first(part.size()), PenStyle::Solid, style.Width,
              style.BarColour);
  }
  for (std::size_t first = 0; first < bars.size(); first += MostBars) {
    const auto part = bars.subspan(first, std::min(MostBars, bars.size() - first));
    guides(part, overOwnBar);
  }
}
