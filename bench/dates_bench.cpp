#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "dates/date_selection.h"
#include "draw/palette.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "model/random_pick.h"
#include "platform/headless/headless_system.h"
#include "shell/application.h"
#include "shell/commands.h"
#include "shell/selectors.h"

// The full paint of each date screen, the frequency chart and the trend graph, and
// the date panel's in-place refresh, beside the cost of clearing one framebuffer, so
// that the figures read as ratios. The chart on the last draw of a long history
// counts all of it.
namespace {

enum HistoryKind { Delivered = 0, Synthetic = 1 };

const std::vector<DrawRow>& SyntheticHistory() {
  static const std::vector<DrawRow> rows = [] {
    std::mt19937 engine(19000);
    std::vector<DrawRow> out;
    for (int i = 0; i < 19000; ++i) {
      DrawRow row{};
      for (int k = 0; k < 5;) {
        const auto n = static_cast<std::uint8_t>(UniformBelow(engine, 35) + 1);
        bool taken = false;
        for (int j = 0; j < k; ++j) taken = taken || row[static_cast<std::size_t>(j)] == n;
        if (!taken) row[static_cast<std::size_t>(k++)] = n;
      }
      out.push_back(row);
    }
    return out;
  }();
  return rows;
}

void ClearFramebuffer(benchmark::State& state) {
  Framebuffer fb(ClientWidth, ClientHeight);
  for (auto _ : state) {
    fb.Fill(Palette::LightGrey);
    benchmark::DoNotOptimize(fb.Data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ClearFramebuffer);

// Opens `button`'s date screen, and with `second` its second-level screen.
class Screens {
 public:
  Screens(HistoryKind kind, int button, bool second) {
    SetPlatform(&system_);
    if (kind == Synthetic) {
      LoadHistory(SyntheticHistory());
    } else {
      LoadDeliveredHistory();
    }
    TAnalyzerApp::Start();
    TAnalyzerApp::MainWindow()->Command(button);
    if (second) TAnalyzerApp::TopWindow()->Command(Cmd::OpenSecondLevel);
  }
  ~Screens() {
    TAnalyzerApp::Shutdown();
    SetPlatform(nullptr);
  }
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;
  TMainWindow& Top() { return *TAnalyzerApp::TopWindow(); }

 private:
  HeadlessWindowSystem system_;
};

void PaintTop(benchmark::State& state, int button, bool second) {
  Screens screens(static_cast<HistoryKind>(state.range(0)), button, second);
  TestedNumber = 1;
  TMainWindow& screen = screens.Top();
  for (auto _ : state) {
    DeviceContext dc(screen.Host()->Surface());
    screen.Paint(dc);
    benchmark::ClobberMemory();
  }
}

void PaintChartDate(benchmark::State& state) {
  PaintTop(state, 1004, false);
}
void PaintEntryDate(benchmark::State& state) {
  PaintTop(state, 1006, false);
}
void PaintTrendDate(benchmark::State& state) {
  PaintTop(state, 1007, false);
}
// On the last draw: counts the whole history.
void PaintFrequencyChart(benchmark::State& state) {
  PaintTop(state, 1004, true);
}
// From the first draw: 600 segments.
void PaintTrendGraph(benchmark::State& state) {
  PaintTop(state, 1007, true);
}
BENCHMARK(PaintChartDate)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);
BENCHMARK(PaintEntryDate)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);
BENCHMARK(PaintTrendDate)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);
BENCHMARK(PaintFrequencyChart)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);
BENCHMARK(PaintTrendGraph)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);

// One navigation press: the choice moves and the panel is redrawn in place.
void NavigateAndRefreshPanel(benchmark::State& state) {
  Screens screens(static_cast<HistoryKind>(state.range(0)), 1007, false);
  TMainWindow& screen = screens.Top();
  int id = 1022;
  for (auto _ : state) {
    screen.Command(id);
    // Back and forth across the month's end, so the grid is laid out anew.
    id = id == 1022 ? 1021 : 1022;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(NavigateAndRefreshPanel)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);

}  // namespace
