// The full paint of the random screen with the delivered history and with a long
// synthetic history, beside the clearing of one framebuffer as the yardstick.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "platform/headless/headless_system.h"
#include "shell/application.h"
#include "shell/commands.h"
#include "shell/selectors.h"

namespace {

constexpr int OpenButton = 1009;

std::vector<DrawRow> Synthetic(int count) {
  std::mt19937 engine(42);
  std::vector<DrawRow> rows;
  while (static_cast<int>(rows.size()) < count) {
    DrawRow row{};
    for (std::size_t j = 0; j < 5; ++j) row[j] = static_cast<std::uint8_t>(engine() % 35 + 1);
    if (IsValidDraw(row)) rows.push_back(row);
  }
  return rows;
}

// Argument 0: the delivered history; otherwise a synthetic history of that many draws.
HeadlessHost* OpenWith(HeadlessWindowSystem& system, int draws) {
  SetPlatform(&system);
  if (draws == 0) {
    LoadDeliveredHistory();
  } else {
    const auto rows = Synthetic(draws);
    LoadHistory(rows);
  }
  TAnalyzerApp::Start();
  TAnalyzerApp::TopWindow()->Command(OpenButton);
  return system.HostOf(*TAnalyzerApp::TopWindow());
}

void BM_FramebufferFill(benchmark::State& state) {
  Framebuffer fb(640, 440);
  for (auto _ : state) {
    fb.Fill(Rgb{192, 192, 192});
    benchmark::DoNotOptimize(fb.Data());
  }
}
BENCHMARK(BM_FramebufferFill);

void BM_RandomFullPaint(benchmark::State& state) {
  HeadlessWindowSystem system;
  HeadlessHost* host = OpenWith(system, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    host->PaintWhole();
    benchmark::DoNotOptimize(host->Surface().Data());
  }
  TAnalyzerApp::Shutdown();
  SetPlatform(nullptr);
}
BENCHMARK(BM_RandomFullPaint)->Arg(0)->Arg(19000);

}  // namespace
