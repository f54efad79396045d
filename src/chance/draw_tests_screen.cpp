/*
 * Shows the nine draw tests, the odd and low counts, the sums and each number's change point on
 * one screen. Painting and the screen reader's text both go through ShownTests, which keeps the
 * finished figures in the session and asks a worker for the simulated family law. Until that law
 * arrives the screen is painted with placeholders and computing_ is set; FigureReady then
 * invalidates the area the law changes, and the next paint picks the law up.
 */
#include "chance/draw_tests_screen.h"

#include <array>
#include <string>
#include <utility>

#include "analysis/frequency_analysis.h"
#include "base/number_text.h"
#include "chance/chance_commands.h"
#include "chance/chance_drawing.h"
#include "chance/chance_texts.h"
#include "chance/draw_test_texts.h"
#include "chance/draw_tests_chart.h"
#include "draw/number_chart.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "model/draw_history.h"
#include "model/history_memo.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/session.h"
#include "shell/worker_figures.h"
#include "stats/family_simulation.h"

namespace {

constexpr int TextX = 10;
constexpr int HeadingY = 5;
constexpr int VerdictY = 21;
constexpr int ChangeY = 37;

// The nine tests: a header row, then one row each.
constexpr int TableHeaderY = 57;
// The ninth row lands at 73 + 8 * 16 = 201, clear of the legend at 242. The odd and low counts
// share these rows and end at 73 + 5 * 16 = 153, above the sums' title at 166.
constexpr int FirstRowY = 73;
constexpr int RowPitch = 16;
constexpr int ObservedRight = 150;
constexpr int ExpectedRight = 215;
constexpr int ZRight = 270;
constexpr int PRight = 325;
constexpr int HolmRight = 400;

// Odd and low counts per draw, k = 0..5, beside the tests.
constexpr int KRight = 432;
constexpr int OddRight = 474;
constexpr int OddExpectedRight = 522;
constexpr int LowRight = 566;
constexpr int LowExpectedRight = 614;

constexpr int SumTitleY = 166;
constexpr int SumBarWidth = 7;
constexpr int SumLabelY = 230;

// Each number's K, where the chance screens put their numbers and bars, under the
// tables and the sums.
constexpr int LegendY = 242;
constexpr int KAxisTop = 258;

// What the figures of the family change on the screen: drawn again when they come.
constexpr Rect FamilyArea{3, VerdictY, 634, 392};

// The change-point family's law for a history length, by length.
struct ChangeLaws : WorkerMemo<SimulatedLaw> {};

// The chart is laid out from these very tests, so the two are replaced together.
struct Shown {
  DrawTests Tests;
  DrawTestsChart Chart;
};

// The tests without the family's law are kept while the history stays the same; with
// the law they are made again only when it arrives or the history changes.
struct ShownNow {
  // The generation of the memoised tests, and whether the family's law was there when View was
  // made.
  std::pair<unsigned long, bool> Key{0, false};
  Shown View;
};

// Works in two layers: the plain tests are memoised by history, and a copy of them, with the law
// applied once it is there, is kept under its own key. The reference returned points into the
// session's memo, so a later call can change what it shows.
const Shown& ShownTests(Session& session) {
  HistoryMemo<DrawTests>& tests = session.Memo<HistoryMemo<DrawTests>>();
  ShownNow& now = session.Memo<ShownNow>();
  std::pair<unsigned long, bool>& shownKey = now.Key;
  Shown& shown = now.View;
  const std::span<const DrawRow> all = session.Draws.All();
  const DrawTests& plain = tests.Get(all, [all] { return AnalyzeDrawTests(all, SimulatedLaw{}); });
  const int draws = static_cast<int>(all.size());
  // The law depends on the number of draws and fixed settings, not on the numbers drawn, so the
  // draw count is its key. The pointer is null until the law is ready. The count is captured by
  // value because the worker may run the lambda after this function has returned.
  const auto law = FigureOnWorker<SimulatedLaw>(
      session, session.Lasting<ChangeLaws>(), static_cast<std::uint64_t>(draws), [draws] {
        return SimulateLargestChangePoint(draws, FamilyHistories, FamilySeed, FamilyThreads());
      });
  // Read after tests.Get, so that the generation belongs to the figures in plain.
  const std::pair<unsigned long, bool> key{tests.Generation(), law != nullptr};
  if (key != shownKey) {
    // Starts again from the plain figures, so the law is applied to a fresh copy and the memoised
    // tests stay without it. The layout comes last because it reads ChangeKnown and the family
    // line that the law brings.
    shown.Tests = plain;
    if (law != nullptr) ApplyChangeLaw(shown.Tests, *law);
    shown.Chart = LayOutDrawTests(shown.Tests);
    shownKey = key;
  }
  return shown;
}

// A number whose change point stands above the family's line is labelled red, the
// others yellow.
bool AboveFamilyLine(const DrawTests& d, int n) {
  // Labels and bars both ask here, so a number's two colours agree. A K exactly on the line does
  // not count as above it.
  return d.ChangeKnown && d.Change[static_cast<std::size_t>(n)].K > d.FamilyLine;
}

// Indexed by the number itself; entry 0 belongs to no number and keeps its default.
NumberColours LabelColours(const DrawTests& d) {
  NumberColours colours{};
  for (int n = 1; n <= Fair::Numbers; ++n)
    colours[static_cast<std::size_t>(n)] = AboveFamilyLine(d, n) ? Palette::Red : Palette::Yellow;
  return colours;
}

void DrawTable(DeviceContext& dc, const DrawTests& d) {
  dc.SetTextColor(Palette::Purple);
  dc.TextOut(TextX, TableHeaderY, "Test");
  DrawRightAligned(dc, ObservedRight, TableHeaderY, "Observed");
  DrawRightAligned(dc, ExpectedRight, TableHeaderY, "Expected");
  DrawRightAligned(dc, ZRight, TableHeaderY, "z");
  DrawRightAligned(dc, PRight, TableHeaderY, "p");
  DrawRightAligned(dc, HolmRight, TableHeaderY, "after Holm");
  for (int r = 0; r < DrawTestCount; ++r) {
    const DrawTestCells c = DrawTestTexts(d, r);
    const int y = FirstRowY + r * RowPitch;
    dc.SetTextColor(Palette::DarkRed);
    dc.TextOut(TextX, y, c.Name);
    dc.SetTextColor(Palette::DarkBlue);
    DrawRightAligned(dc, ObservedRight, y, c.Observed);
    DrawRightAligned(dc, ExpectedRight, y, c.Expected);
    DrawRightAligned(dc, ZRight, y, c.Z);
    DrawRightAligned(dc, PRight, y, c.P);
    // Judged on the unrounded value: 0.0496 is printed as 0.050 and is still red. The limit has to
    // match Level in draw_test_texts.cpp, or the red cells would no longer add up to the count in
    // the verdict.
    const bool flagged = d.ChangeKnown && d.Rows[static_cast<std::size_t>(r)].PHolm < 0.05;
    dc.SetTextColor(flagged ? Palette::Red : Palette::DarkBlue);
    DrawRightAligned(dc, HolmRight, y, c.PHolm);
  }
}

void DrawClassTables(DeviceContext& dc, const DrawTests& d) {
  dc.SetTextColor(Palette::Purple);
  DrawRightAligned(dc, KRight, TableHeaderY, "k");
  DrawRightAligned(dc, OddRight, TableHeaderY, "odd");
  DrawRightAligned(dc, OddExpectedRight, TableHeaderY, "exp.");
  DrawRightAligned(dc, LowRight, TableHeaderY, "low");
  DrawRightAligned(dc, LowExpectedRight, TableHeaderY, "exp.");
  // A draw has five numbers, so k runs from 0 to 5 and indexes the counts directly.
  for (std::size_t k = 0; k <= 5; ++k) {
    const int y = FirstRowY + static_cast<int>(k) * RowPitch;
    dc.SetTextColor(Palette::DarkRed);
    DrawRightAligned(dc, KRight, y, std::to_string(k));
    dc.SetTextColor(Palette::DarkBlue);
    DrawRightAligned(dc, OddRight, y, std::to_string(d.Odd[k]));
    DrawRightAligned(dc, OddExpectedRight, y, FormatFixed(d.OddExpected[k], 1));
    DrawRightAligned(dc, LowRight, y, std::to_string(d.Low[k]));
    DrawRightAligned(dc, LowExpectedRight, y, FormatFixed(d.LowExpected[k], 1));
  }
}

void DrawSums(DeviceContext& dc, const DrawTestsChart& chart) {
  dc.SetTextColor(Palette::Purple);
  dc.TextOut(SumAxis::Left, SumTitleY, "Sums by tens; green: expected");
  DrawLine(dc, SumAxis::Left - 2, SumAxis::BaselineY + 1,
           SumAxis::Left + SumBins * SumAxis::BinWidth, SumAxis::BaselineY + 1, PenStyle::Solid, 1,
           Palette::DarkGreen);
  std::array<std::pair<Point, Point>, SumBins> bars{};
  std::array<std::pair<Point, Point>, SumBins> expected{};
  for (std::size_t b = 0; b < SumBins; ++b) {
    const int left = SumAxis::Left + static_cast<int>(b) * SumAxis::BinWidth;
    // For the first bin left is 420 and mid is 426, so the 7 pixel pen covers 423 to 429, while
    // the expected mark runs from 421 to 431 and shows on both sides of the bar.
    const int mid = left + SumAxis::BinWidth / 2;
    bars[b] = {{mid, SumAxis::BaselineY}, {mid, chart.SumTop[b]}};
    expected[b] = {{left + 1, chart.SumExpectedY[b]},
                   {left + SumAxis::BinWidth - 2, chart.SumExpectedY[b]}};
  }
  DrawLines(dc, bars, PenStyle::Solid, SumBarWidth, Palette::Purple);
  // Drawn after the bars, so that an expected count below the observed one stays visible across
  // the bar.
  DrawLines(dc, expected, PenStyle::Solid, 1, Palette::DarkGreen);
  dc.SetTextColor(Palette::DarkBlue);
  // The two labels are the ends of the whole range: 16 bins of ten sums starting at 10 end at 169.
  dc.TextOut(SumAxis::Left - 4, SumLabelY, "10");
  DrawRightAligned(dc, SumAxis::Left + SumBins * SumAxis::BinWidth + 4, SumLabelY, "169");
}

void DrawChangeChart(DeviceContext& dc, const DrawTests& d, const DrawTestsChart& chart) {
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(TextX, LegendY,
             d.ChangeKnown ? "Each number's change point K; blue: 95% of fair histories, all 35"
                           : "Each number's change point K; the line of all 35: computing...");
  // After the legend, whose line the K axis reaches into by its top row.
  DrawNumberAxes(dc, LabelColours(d), KAxisTop);
  dc.SetTextColor(Palette::DarkBlue);
  DrawAxisLabel(dc, ChangeAxis::BaselineY, "0");
  DrawAxisLabel(dc, ChangeAxis::TopY, FormatFixed(chart.Limit, 1));
  // FamilyY is 0 while the law is unknown, which would put the line at the top edge of the screen.
  if (d.ChangeKnown)
    DrawLine(dc, ChangeAxis::Left, chart.FamilyY, ChangeAxis::Right, chart.FamilyY,
             PenStyle::Dotted, 1, Palette::Blue);
  // Sorted into two groups so that each colour needs one DrawLines call. Both arrays have room for
  // all 35 numbers, since all may fall into the same group.
  std::array<std::pair<Point, Point>, Fair::Numbers> inside{}, above{};
  std::size_t insideCount = 0, aboveCount = 0;
  for (int n = 1; n <= Fair::Numbers; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const bool over = AboveFamilyLine(d, n);
    const int x = NumberChart::BarX(n);
    (over ? above[aboveCount++] : inside[insideCount++]) =
        std::pair<Point, Point>{{x, ChangeAxis::BaselineY}, {x, chart.BarTop[i]}};
  }
  // Cut to the filled part; the remaining entries are default points and not bars.
  DrawLines(dc, std::span(inside).first(insideCount), PenStyle::Solid, NumberChart::BarWidth,
            Palette::Purple);
  DrawLines(dc, std::span(above).first(aboveCount), PenStyle::Solid, NumberChart::BarWidth,
            Palette::Red);
}

}  // namespace

TDrawTestsScreen::TDrawTestsScreen(TMainWindow* parent) : TMainWindow(parent) {
  // The button starts at 395, below the end of FamilyArea at 392, so the redraw for the family
  // leaves it alone.
  Buttons = {{Cmd::ExitScreen, "Exit", 7, 395, 625, 40}};
}

// Reads the same kept figures as Paint, so the text matches the screen, placeholders included. It
// leaves computing_ alone, because that flag describes what was last painted.
std::string TDrawTestsScreen::ScreenText() const {
  const DrawTests& d = ShownTests(Shared()).Tests;
  std::string text = "Draw Tests: " + ChanceHeading(6, d.Draws) + "\n" + DrawTestsVerdict(d) +
                     "\n" + ChangePointSentence(d);
  for (int r = 0; r < DrawTestCount; ++r) {
    const DrawTestCells c = DrawTestTexts(d, r);
    text += "\n" + c.Name + ": observed " + c.Observed + ", expected " + c.Expected + ", z " + c.Z +
            ", p " + c.P + ", after Holm " + c.PHolm;
  }
  return text;
}

void TDrawTestsScreen::FigureReady() {
  // Without a host there is nothing to redraw, and if the last paint already had the law, a figure
  // that arrives now changes nothing here.
  if (Host() == nullptr || !computing_) return;
  Host()->InvalidateRect(FamilyArea);
}

void TDrawTestsScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  // Fetched once for the whole paint, so the verdict, the tables and both charts show the same
  // state.
  const Shown& shown = ShownTests(Shared());
  const DrawTests& d = shown.Tests;
  DrawScreenBox(dc, Palette::Red);
  // Must follow the figures being painted: left false while placeholders are shown, it would make
  // FigureReady ignore the law and the placeholders would stay.
  computing_ = !d.ChangeKnown;
  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(TextX, HeadingY, "Draw Tests: " + ChanceHeading(6, d.Draws));
  dc.SetTextColor(Palette::DarkGreen);
  dc.TextOut(TextX, VerdictY, DrawTestsVerdict(d));
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(TextX, ChangeY, ChangePointSentence(d));
  DrawTable(dc, d);
  DrawClassTables(dc, d);
  DrawSums(dc, shown.Chart);
  DrawChangeChart(dc, d, shown.Chart);
}
