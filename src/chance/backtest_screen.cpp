#include "chance/backtest_screen.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "chance/backtest_chart.h"
#include "chance/chance_commands.h"
#include "chance/chance_drawing.h"
#include "chance/chance_texts.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/draw_history.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/session.h"
#include "shell/worker_figures.h"
#include "stats/backtest.h"

namespace {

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

// The walk-forward test with the draws it was run on.
struct KeptBacktest {
  std::vector<DrawRow> Rows;
  Backtest Test;
};

// At most this many new draws are walked on the window's thread; a longer way (a new
// history, an import) goes to a worker.
constexpr std::size_t StepsInPlace = 16;

// The test of `rows`: a step per draw from `before` when its draws are the first of
// `rows`, else a whole run.
KeptBacktest TestOf(std::vector<DrawRow> rows, const std::shared_ptr<const KeptBacktest>& before) {
  KeptBacktest kept;
  const bool prefix = before != nullptr && before->Rows.size() <= rows.size() &&
                      std::equal(before->Rows.begin(), before->Rows.end(), rows.begin());
  kept.Test = prefix ? ExtendBacktest(before->Test, static_cast<int>(before->Rows.size()), rows)
                     : RunBacktest(rows);
  kept.Rows = std::move(rows);
  return kept;
}

// The walk-forward test of the history in use, kept per history version. The first
// one is run on a worker (started with the program, so it is mostly there before
// the screen is opened); after a new draw the kept test takes one step per draw.
class BacktestKeeper {
 public:
  std::shared_ptr<const KeptBacktest> Find(Session& session) {
    const std::uint64_t version = session.Draws.Version();
    if (last_ != nullptr && version == lastVersion_) return last_;
    const std::span<const DrawRow> draws = session.Draws.All();
    std::shared_ptr<const KeptBacktest> answer;
    if (last_ != nullptr && last_->Rows.size() <= draws.size() &&
        draws.size() - last_->Rows.size() <= StepsInPlace &&
        std::equal(last_->Rows.begin(), last_->Rows.end(), draws.begin())) {
      answer = memo_.Get(version, [this, rows = std::vector<DrawRow>(draws.begin(), draws.end())] {
        return TestOf(rows, last_);
      });
    } else {
      // The worker gets its own copy of the draws: the window's thread may change them.
      answer =
          FigureOnWorker<KeptBacktest>(session, memo_, version,
                                       [rows = std::vector<DrawRow>(draws.begin(), draws.end()),
                                        before = last_] { return TestOf(rows, before); });
    }
    if (answer != nullptr) {
      last_ = answer;
      lastVersion_ = version;
    }
    return answer;
  }

 private:
  WorkerMemo<KeptBacktest> memo_;
  std::shared_ptr<const KeptBacktest> last_;  // the newest test this thread has seen
  std::uint64_t lastVersion_ = 0;
};

// What one rule shows of the kept test, remade when the test or the rule changes;
// null while the test is computed.
struct RuleShown {
  std::shared_ptr<const KeptBacktest> Test;
  int Rule = -1;
  RuleView View;
};

// The keeper and what was shown outlive a history version: a new draw takes the
// kept test one step further.
const RuleView* ViewOf(Session& session, int rule) {
  const std::shared_ptr<const KeptBacktest> kept = session.Lasting<BacktestKeeper>().Find(session);
  if (kept == nullptr) return nullptr;
  RuleShown& shown = session.Lasting<RuleShown>();
  if (kept != shown.Test || rule != shown.Rule) {
    shown.View = RuleView{BacktestTexts(kept->Test, rule), LayOutBacktest(kept->Test, rule)};
    shown.Test = kept;
    shown.Rule = rule;
  }
  return &shown.View;
}

}  // namespace

void PrepareBacktest(Session& session) {
  static_cast<void>(session.Lasting<BacktestKeeper>().Find(session));
}

std::string TBacktestScreen::ScreenText() const {
  const RuleView* view = ViewOf(Shared(), rule_);
  if (view == nullptr)
    return std::string("Rule ") + std::string(Rules[static_cast<std::size_t>(rule_)].Name) + "\n" +
           ComputingText;
  const BacktestLines& lines = view->Lines;
  return lines.Heading + "\n" + lines.Mean + "\n" + lines.Test + "\n" + lines.Verdict;
}

TBacktestScreen::TBacktestScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = {{Cmd::ExitScreen, "Exit", 7, 395, 625, 40}};
}

void TBacktestScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawScreenBox(dc, Palette::Red);

  const RuleView* view = ViewOf(Shared(), rule_);
  computing_ = view == nullptr;
  if (computing_) {
    // Every figure of the screen comes from the test: until it is there the screen
    // says so where its figures go.
    dc.SetTextColor(Palette::DarkRed);
    dc.TextOut(TextX, LineY[0],
               "Rule " + std::string(Rules[static_cast<std::size_t>(rule_)].Name) + ": " +
                   std::string(Rules[static_cast<std::size_t>(rule_)].Plain));
    dc.SetTextColor(Palette::DarkBlue);
    dc.TextOut(TextX, LineY[1], ComputingText);
    return;
  }
  const RuleView& shown = *view;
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

void TBacktestScreen::FigureReady() {
  if (Host() != nullptr && computing_) RepaintScreen();
}

bool TBacktestScreen::OnCommand(int id) {
  if (id < ChanceCmd::RuleFirst || id > ChanceCmd::RuleLast) return false;
  ShowRule(id - ChanceCmd::RuleFirst);
  RepaintScreen();
  return true;
}
