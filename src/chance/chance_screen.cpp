#include "chance/chance_screen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "base/number_text.h"
#include "chance/chance_chart.h"
#include "chance/chance_commands.h"
#include "chance/chance_drawing.h"
#include "chance/chance_texts.h"
#include "draw/number_chart.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/draw_history.h"
#include "model/history_memo.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/selectors.h"
#include "shell/session.h"
#include "shell/worker_figures.h"
#include "stats/count_chance.h"
#include "stats/family_simulation.h"
#include "stats/span_family.h"
#include "stats/spread_simulation.h"

namespace {

// Numbers and bars stand where the frequency screen has them (NumberChart); the count
// axis starts below the page's lines.
constexpr int CountAxisTop = 107;
constexpr int TextX = 10;
constexpr int HeadingY = 5;
constexpr int LineY[3] = {21, 37, 53};
// The six spans as a family and what the span can still hide, across the page.
constexpr int FamilyY = 69;
constexpr int HiddenY = 85;
constexpr int LegendSampleX = 446;
constexpr int LegendSampleEnd = 466;
constexpr int LegendTextX = 472;
constexpr int LegendY[3] = {21, 37, 53};

// The spread line, up to the legend, and the family line across the page: what is
// drawn again when their figures are ready.
constexpr Rect SpreadLine{TextX, LineY[2], LegendSampleX, LineY[2] + ScreenFont::LineHeight};
constexpr Rect FamilyLineRect{TextX, FamilyY, 634, FamilyY + ScreenFont::LineHeight};

constexpr int ButtonTop = 395;
constexpr int ButtonHeight = 40;

// A number outside its band is labelled red, the others yellow.
NumberColours LabelColours(const SpanChance& c) {
  NumberColours colours{};
  for (int n = 1; n <= Fair::Numbers; ++n)
    colours[static_cast<std::size_t>(n)] = c.IsOutside(n) ? Palette::Red : Palette::Yellow;
  return colours;
}

// What the counts page shows of one span. The spread's share of fair games for a
// length not built in (the whole history) is simulated on a worker: until it is ready
// the spread line says "computing..." and SpreadReady is false.
struct CountsShown {
  SpanChance Chance;
  ChanceChart Chart;
  ChanceLines Lines;
  bool SpreadReady = true;
};

// The spread tallies of the lengths not built in, by length: they depend on nothing
// else, so the session keeps them for the whole run.
using SpreadTables = WorkerMemo<std::vector<int>>;

// The counts of the span with the spread line as it can be shown now.
struct ShownNow {
  CountsShown Shown;
};

// Kept while the span's draws stay the same: the distributions behind the band and
// the tests cost more than the page's drawing.
const CountsShown& ShownForSpan(Session& session) {
  const std::span<const DrawRow> rows = SpanRows(session.Draws.All(), session.Chosen.TestSpan);
  const CountsShown& counts = session.Memo<HistoryMemo<CountsShown>>().Get(rows, [rows] {
    CountsShown c;
    c.Chance = AnalyzeCounts(rows);
    c.Chart = LayOutChance(c.Chance);
    // With the counts, as the least change the spans' power needs costs hundreds of
    // binomial tails (PaintChanceCheck); only the spread line waits for its tally.
    c.Lines = ChanceTexts(c.Chance);
    return c;
  });
  CountsShown& shown = session.Memo<ShownNow>().Shown;
  shown = counts;
  const int draws = counts.Chance.Draws;
  // The worker takes a copy of the session's keeper along, which shares what it keeps.
  const SpreadTails& tails = session.Lasting<SpreadTails>();
  const auto atLeast =
      BuiltSpreadTally(draws).empty()
          ? FigureOnWorker<std::vector<int>>(session, session.Lasting<SpreadTables>(),
                                             static_cast<std::uint64_t>(draws),
                                             [draws, tails] { return *tails.Of(draws); })
          : tails.Of(draws);
  shown.SpreadReady = atLeast != nullptr;
  if (shown.SpreadReady) shown.Chance.PSpread = SpreadShare(*atLeast, shown.Chance.Spread);
  shown.Lines.Spread = shown.SpreadReady ? SpreadText(shown.Chance) : ComputingText;
  return shown;
}

// The law of the smallest of six spans' p for fair histories of a length, by length:
// it depends on nothing else.
using SpanFamilyLaws = WorkerMemo<SimulatedLaw>;

// The six spans as one family: their counts are kept while the history stays the
// same, and the simulated law comes from a worker; until it is there the line says
// "computing...".
struct FamilyShown {
  std::string Text;
  bool Ready = false;
};

FamilyShown FamilyLine(Session& session) {
  const std::span<const DrawRow> all = session.Draws.All();
  const auto& spans =
      session.Memo<HistoryMemo<std::array<SpanChance, ChanceSpans>>>().Get(all, [all] {
        std::array<SpanChance, ChanceSpans> s;
        for (int code = 1; code <= ChanceSpans; ++code)
          s[static_cast<std::size_t>(code - 1)] = AnalyzeCounts(SpanRows(all, code));
        return s;
      });
  const int draws = static_cast<int>(all.size());
  const auto law = FigureOnWorker<SimulatedLaw>(
      session, session.Lasting<SpanFamilyLaws>(), static_cast<std::uint64_t>(draws), [draws] {
        return SimulateLargestSpanChi2(draws, FamilyHistories, FamilySeed, FamilyThreads());
      });
  if (law == nullptr) return {std::string("Six spans as one family: ") + ComputingText, false};
  return {SpanFamilyText(AnalyzeSpanFamily(spans, *law), draws), true};
}

// Draws the page; false while a line of it still says "computing...".
bool DrawCountsPage(DeviceContext& dc, Session& session) {
  const CountsShown& shown = ShownForSpan(session);
  const SpanChance& c = shown.Chance;
  const ChanceChart& chart = shown.Chart;
  const ChanceLines& lines = shown.Lines;

  DrawNumberChart(dc, LabelColours(c), CountAxisTop);
  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(TextX, HeadingY, ChanceHeading(session.Chosen.TestSpan, c.Draws));
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(TextX, LineY[0], lines.Uniformity);
  dc.TextOut(TextX, LineY[1], lines.Outside);
  dc.TextOut(TextX, LineY[2], lines.Spread);
  dc.SetTextColor(Palette::DarkGreen);
  const FamilyShown family = FamilyLine(session);
  dc.TextOut(TextX, FamilyY, family.Text);
  dc.TextOut(TextX, HiddenY, lines.Hidden);

  // The legend: a sample of each mark with its words.
  constexpr int Mid = ScreenFont::LineHeight / 2;
  DrawLine(dc, LegendSampleX, LegendY[0] + Mid, LegendSampleEnd, LegendY[0] + Mid, PenStyle::Solid,
           1, Palette::DarkGreen);
  DrawLine(dc, LegendSampleX, LegendY[1] + Mid, LegendSampleEnd, LegendY[1] + Mid, PenStyle::Dotted,
           1, Palette::Blue);
  DrawLine(dc, LegendSampleX + 9, LegendY[2] + 3, LegendSampleX + 9, LegendY[2] + 13,
           PenStyle::Solid, NumberChart::BarWidth, Palette::Red);
  dc.SetTextColor(Palette::DarkGreen);
  dc.TextOut(LegendTextX, LegendY[0], lines.Expected);
  dc.SetTextColor(Palette::Blue);
  dc.TextOut(LegendTextX, LegendY[1], lines.Band);
  dc.SetTextColor(Palette::Red);
  dc.TextOut(LegendTextX, LegendY[2], "Outside the band");

  dc.SetTextColor(Palette::DarkBlue);
  for (const ChanceTick& t : chart.Ticks) DrawAxisLabel(dc, t.Y, std::to_string(t.Value));

  // Band and expected line first, so the bars stand in front of them.
  for (int y : {chart.BandLowY, chart.BandHighY})
    DrawLine(dc, ChanceAxis::Left, y, ChanceAxis::Right, y, PenStyle::Dotted, 1, Palette::Blue);
  DrawLine(dc, ChanceAxis::Left, chart.ExpectedY, ChanceAxis::Right, chart.ExpectedY,
           PenStyle::Solid, 1, Palette::DarkGreen);
  // Bars stand apart, so they are drawn by colour, each colour's together.
  std::array<std::pair<Point, Point>, Fair::Numbers> inside, outside;
  std::size_t insideCount = 0, outsideCount = 0;
  for (int n = Fair::Numbers; n >= 1; --n) {
    const int x = NumberChart::BarX(n);
    const std::pair<Point, Point> bar{{x, ChanceAxis::BaselineY},
                                      {x, chart.BarTop[static_cast<std::size_t>(n)]}};
    if (c.IsOutside(n))
      outside[outsideCount++] = bar;
    else
      inside[insideCount++] = bar;
  }
  DrawLines(dc, std::span(inside).first(insideCount), PenStyle::Solid, NumberChart::BarWidth,
            Palette::Purple);
  DrawLines(dc, std::span(outside).first(outsideCount), PenStyle::Solid, NumberChart::BarWidth,
            Palette::Red);
  return shown.SpreadReady && family.Ready;
}

std::vector<ButtonSpec> ChanceButtons() {
  // Eight buttons across the 625 pixels the other screens' rows take.
  const std::pair<int, const char*> buttons[] = {
      {717, "208 Draws"},        {718, "104 Draws"},       {719, "52 Draws"},
      {720, "24 Draws"},         {721, "12 Draws"},        {ChanceCmd::WholeHistory, "All Draws"},
      {ChanceCmd::Gaps, "Gaps"}, {Cmd::ExitScreen, "Exit"}};
  std::vector<ButtonSpec> row;
  int x = 7;
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    const int width = i + 1 == std::size(buttons) ? 632 - x : 78;
    row.push_back({buttons[i].first, buttons[i].second, x, ButtonTop, width, ButtonHeight});
    x += width;
  }
  return row;
}

}  // namespace

std::string TChanceScreen::ScreenText() const {
  const CountsShown& shown = ShownForSpan(Shared());
  const SpanChance& c = shown.Chance;
  return ChanceText(ChanceHeading(Chosen().TestSpan, c.Draws), shown.Lines, c) + "\n" +
         FamilyLine(Shared()).Text;
}

TChanceScreen::TChanceScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons = ChanceButtons();
}

void TChanceScreen::FigureReady() {
  // Only the spread and family lines wait for a worker; the rest stays as it is.
  if (Host() == nullptr || page_ != Page::Counts || !spreadComputing_) return;
  Host()->InvalidateRect(SpreadLine);
  Host()->InvalidateRect(FamilyLineRect);
}

void TChanceScreen::Paint(DeviceContext& dc) {
  spreadComputing_ = false;
  dc.SetBkColor(Palette::LightGrey);
  if (page_ == Page::Gaps) {
    DrawScreenBox(dc, Palette::Red);
    PaintGapsPage(dc, Shared());
  } else {
    spreadComputing_ = !DrawCountsPage(dc, Shared());
  }
}

// The span buttons 717..721, "All Draws" and the "Draws to Test" codes 101..106
// show that span's counts; "Gaps" the gaps.
bool TChanceScreen::OnCommand(int id) {
  const bool button = id >= Cmd::SpanButtonFirst && id <= ChanceCmd::WholeHistory;
  const bool menu = id >= Cmd::DrawsToTestFirst && id <= Cmd::DrawsToTestLast;
  if (button || menu) {
    Chosen().TestSpan = button ? id - Cmd::SpanButtonFirst + 1 : id - Cmd::DrawsToTestFirst + 1;
    Show(Page::Counts);
  } else if (id == ChanceCmd::Gaps) {
    Show(Page::Gaps);
  } else {
    return false;
  }
  RepaintScreen();
  return true;
}
