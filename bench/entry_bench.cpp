#include <benchmark/benchmark.h>

#include "draw/palette.h"
#include "entry/data_entry_screen.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "platform/headless/headless_system.h"
#include "shell/application.h"
#include "shell/commands.h"

// The full paint of the entry screen and one click's in-place refresh, beside the
// cost of clearing one framebuffer.
namespace {

void ClearFramebuffer(benchmark::State& state) {
  Framebuffer fb(ClientWidth, ClientHeight);
  for (auto _ : state) {
    fb.Fill(Palette::LightGrey);
    benchmark::DoNotOptimize(fb.Data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ClearFramebuffer);

class EntryOpen {
 public:
  EntryOpen() {
    SetPlatform(&system_);
    LoadDeliveredHistory();
    TAnalyzerApp::Start();
    TAnalyzerApp::MainWindow()->Command(1006);
    TAnalyzerApp::TopWindow()->Command(Cmd::OpenSecondLevel);
  }
  ~EntryOpen() {
    TAnalyzerApp::Shutdown();
    SetPlatform(nullptr);
  }
  EntryOpen(const EntryOpen&) = delete;
  EntryOpen& operator=(const EntryOpen&) = delete;
  TMainWindow& Screen() { return *TAnalyzerApp::TopWindow(); }

 private:
  HeadlessWindowSystem system_;
};

void PaintEntry(benchmark::State& state) {
  EntryOpen open;
  TMainWindow& screen = open.Screen();
  for (auto _ : state) {
    DeviceContext dc(screen.Host()->Surface());
    screen.Paint(dc);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PaintEntry);

// Clicks on a number of the opened draw: deselect and select alternate, so every
// refresh changes the selection and wipes or draws a frame.
void ClickAndRefresh(benchmark::State& state) {
  EntryOpen open;
  TMainWindow& screen = open.Screen();
  const int n = RecentWindow[RecentSpan][0];
  const int x = 41 * ((n - 1) / 7) + 92;
  const int y = 39 * ((n - 1) % 7) + 158;
  for (auto _ : state) {
    screen.LButtonDown(x, y);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ClickAndRefresh);

}  // namespace
