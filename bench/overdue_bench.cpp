#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "draw/palette.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "model/random_pick.h"
#include "platform/headless/headless_system.h"
#include "shell/application.h"

// The full paint of the OVERDUE chart (five periods and 35 bars)
// beside the cost of clearing one framebuffer, so that the figures read as ratios.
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

void PaintOverdue(benchmark::State& state) {
  HeadlessWindowSystem system;
  SetPlatform(&system);
  if (state.range(0) == Synthetic) {
    LoadHistory(SyntheticHistory());
  } else {
    LoadDeliveredHistory();
  }
  TAnalyzerApp::Start();
  TAnalyzerApp::MainWindow()->Command(1003);
  TMainWindow& screen = *TAnalyzerApp::TopWindow();
  for (auto _ : state) {
    DeviceContext dc(screen.Host()->Surface());
    screen.Paint(dc);
    benchmark::ClobberMemory();
  }
  TAnalyzerApp::Shutdown();
  SetPlatform(nullptr);
}
BENCHMARK(PaintOverdue)->ArgName("synthetic")->Arg(Delivered)->Arg(Synthetic);

}  // namespace
