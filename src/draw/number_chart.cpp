#include "draw/number_chart.h"

#include <string>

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
