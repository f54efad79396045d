#include "chance/backtest_screen.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "chance/backtest_chart.h"
#include "chance/chance_commands.h"
#include "chance/chance_drawing.h"
#include "chance/chance_texts.h"
#include "chance/history_memo.h"
#include "draw/primitives.h"
#include "model/draw_history.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "stats/backtest.h"

namespace {

constexpr Rect Border{1, 1, 637, 439};
constexpr int BorderWidth = 3;
constexpr int AxisWidth = 3;
constexpr int AxisTop = 80;
constexpr int AxisBottom = 380;

constexpr int TextX = 10;
constexpr int LineY[4] = {5, 21, 37, 53};
constexpr int DrawLabelY = 379;
constexpr const char* BandLegend = "95% band, whole curve";

std::string Signed(double value) {
  const std::string text = FormatFixed(value, 0);
  return value > 0 ? "+" + text : text;
}

void DrawCurve(DeviceContext& dc, const std::array<int, BacktestAxis::Columns + 1>& y, int sign,
               PenStyle style, Rgb colour) {
  const auto at = [&](std::size_t c) {
    return BacktestAxis::ZeroY + sign * (y[c] - BacktestAxis::ZeroY);
  };
  Pen pen{style, 1, colour};
  PenGuard guard(dc, pen);
  dc.MoveTo(BacktestAxis::Left, at(0));
  std::array<Point, BacktestAxis::Columns> points;
  for (std::size_t c = 1; c < y.size(); ++c)
    points[c - 1] = Point{BacktestAxis::Left + static_cast<int>(c), at(c)};
  dc.PolylineTo(points);
}

// What the screen shows of one rule.
struct RuleView {
  BacktestLines Lines;
  BacktestChart Chart;
};

// The walk-forward test is kept while the history stays the same, and what one rule
// shows of it while the rule does too: run afresh it costs more than a hundred
// paints of the screen at 19,000 draws.
const RuleView& ViewOf(int rule) {
  static HistoryMemo<Backtest> tests;
  static std::pair<unsigned long, int> shownKey{0, -1};
  static RuleView shown;
  const Backtest& b = tests.Get(AllDraws(), [] { return RunBacktest(AllDraws()); });
  const std::pair<unsigned long, int> key{tests.Generation(), rule};
  if (key != shownKey) {
    shown = RuleView{BacktestTexts(b, rule), LayOutBacktest(b, rule)};
    shownKey = key;
  }
  return shown;
}

}  // namespace

std::string TBacktestScreen::ScreenText() const {
  const BacktestLines& lines = ViewOf(rule_).Lines;
  return lines.Heading + "\n" + lines.Mean + "\n" + lines.Test + "\n" + lines.Verdict;
}

TBacktestScreen::TBacktestScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = {{Cmd::ExitScreen, "Exit", 7, 395, 625, 40}};
}

void TBacktestScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, Border.Left, Border.Top, Border.Right, Border.Bottom, BorderWidth, Palette::Red);

  const RuleView& shown = ViewOf(rule_);
  const BacktestLines& lines = shown.Lines;
  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(TextX, LineY[0], lines.Heading);
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(TextX, LineY[1], lines.Mean);
  dc.TextOut(TextX, LineY[2], lines.Test);
  dc.SetTextColor(Palette::DarkGreen);
  dc.TextOut(TextX, LineY[3], lines.Verdict);

  DrawLine(dc, 40, AxisTop, 40, AxisBottom, PenStyle::Solid, AxisWidth, Palette::DarkGreen);
  const BacktestChart& chart = shown.Chart;
  DrawLine(dc, BacktestAxis::Left, BacktestAxis::ZeroY, BacktestAxis::Right, BacktestAxis::ZeroY,
           PenStyle::Solid, 1, Palette::DarkGreen);
  dc.SetTextColor(Palette::DarkBlue);
  const int top = BacktestAxis::ZeroY - BacktestAxis::Half;
  const int bottom = BacktestAxis::ZeroY + BacktestAxis::Half;
  for (const auto& [y, text] :
       {std::pair{top, Signed(chart.Limit)}, std::pair{BacktestAxis::ZeroY, std::string("0")},
        std::pair{bottom, Signed(-chart.Limit)}}) {
    DrawAxisLabel(dc, y, text);
  }
  if (chart.Draws > 0) {
    DrawCurve(dc, chart.BandY, 1, PenStyle::Dotted, Palette::Blue);
    DrawCurve(dc, chart.BandY, -1, PenStyle::Dotted, Palette::Blue);
    DrawCurve(dc, chart.SumY, 1, PenStyle::Solid, Palette::Red);
    dc.SetTextColor(Palette::Purple);
    dc.TextOut(BacktestAxis::Left + 4, DrawLabelY, "draw " + std::to_string(BacktestStart));
    DrawRightAligned(dc, BacktestAxis::Right, DrawLabelY,
                     "draw " + std::to_string(BacktestStart + chart.Draws - 1));
    dc.SetTextColor(Palette::Red);
    const std::string legend = "running sum of (matches - 5/7)";
    dc.TextOut(BacktestAxis::Left + 120, DrawLabelY, legend);
    dc.SetTextColor(Palette::Blue);
    dc.TextOut(BacktestAxis::Left + 340, DrawLabelY, BandLegend);
  }
}

namespace {

void ChooseRule(TMainWindow& w, int id) {
  auto* screen = dynamic_cast<TBacktestScreen*>(&w);
  if (screen == nullptr) return;
  screen->ShowRule(id - ChanceCmd::RuleFirst);
  w.RepaintScreen();
}

constexpr CommandEntry Commands[] = {{ChanceCmd::RuleFirst, ChanceCmd::RuleLast, ChooseRule}};

}  // namespace

std::span<const CommandEntry> BacktestCommands() {
  return Commands;
}
