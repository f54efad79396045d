#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "draw/palette.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "model/random_pick.h"
#include "platform/headless/headless_system.h"
#include "shell/application.h"
#include "shell/main_window.h"

// The full paint of the main window and of the Frequency Analyzer beside the cost of
// clearing one framebuffer, so the figures read as ratios: a full paint should cost
// no more than three clears.
namespace {

enum HistoryKind { Delivered = 0, Synthetic = 1 };

// 19,000 draws of five distinct numbers, the same on every run.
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

// The program started headless on one of the two histories.
class Program {
 public:
  explicit Program(int kind) {
    SetPlatform(&system_);
    if (kind == Synthetic) {
      LoadHistory(SyntheticHistory());
    } else {
      LoadDeliveredHistory();
    }
    TAnalyzerApp::Start();
  }
  ~Program() {
    TAnalyzerApp::Shutdown();
    SetPlatform(nullptr);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Paints `w` whole, as after RepaintScreen of the entire client area.
  static void FullPaint(TMainWindow& w) {
    Framebuffer& surface = w.Host()->Surface();
    DeviceContext dc(surface);
    w.Paint(dc);
  }

 private:
  HeadlessWindowSystem system_;
};

void ClearFramebuffer(benchmark::State& state) {
  Framebuffer fb(ClientWidth, ClientHeight);
  for (auto _ : state) {
    fb.Fill(Palette::LightGrey);
    benchmark::DoNotOptimize(fb.Data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ClearFramebuffer);

void PaintMainWindow(benchmark::State& state) {
  Program program(static_cast<int>(state.range(0)));
  TMainWindow& main = *TAnalyzerApp::MainWindow();
  for (auto _ : state) {
    Program::FullPaint(main);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PaintMainWindow)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);

void PaintFrequency(benchmark::State& state) {
  Program program(static_cast<int>(state.range(0)));
  TAnalyzerApp::MainWindow()->Command(1000);
  TMainWindow& screen = *TAnalyzerApp::TopWindow();
  screen.Command(716 + static_cast<int>(state.range(1)));
  for (auto _ : state) {
    Program::FullPaint(screen);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PaintFrequency)
    ->ArgNames({"synthetic", "span"})
    ->ArgsProduct({{Delivered, Synthetic}, {1, 2, 3, 4, 5}});

}  // namespace
