#pragma once

// Set-up every bench shares, so that figures from different files are taken on the
// same histories, the same headless program and the same yardstick, and stay
// comparable from one run (and one file) to the next.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "app/program_screens.h"
#include "draw/palette.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "model/random_pick.h"
#include "platform/headless/headless_system.h"
#include "platform/raster/device_context.h"
#include "platform/raster/framebuffer.h"
#include "platform/window/window.h"
#include "shell/application.h"
#include "shell/commands.h"
#include "shell/main_window.h"

namespace bench {

// The first argument of the screen benches: which history the program starts on.
enum HistoryKind { Delivered = 0, Synthetic = 1 };

// 19,000 draws of five distinct numbers, the same on every run. Built once, so that
// only the first run of a binary pays for it.
inline const std::vector<DrawRow>& SyntheticHistory() {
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

// `count` valid draws from a second seeded generator that throws away rows with a
// repeated number. Its draws differ from SyntheticHistory(); the benches that were
// first measured on it keep it, or their figures would no longer compare.
inline std::vector<DrawRow> SeededDraws(int count) {
  std::mt19937 engine(42);
  std::vector<DrawRow> rows;
  while (static_cast<int>(rows.size()) < count) {
    DrawRow row{};
    for (std::size_t j = 0; j < 5; ++j) row[j] = static_cast<std::uint8_t>(engine() % 35 + 1);
    if (IsValidDraw(row)) rows.push_back(row);
  }
  return rows;
}

// A bench argument of 0 asks for the delivered history, any other for that many
// SeededDraws().
struct SeededHistory {
  int Draws;
};

// The program started headless, with only the main window open; shut down again when
// the bench is done, so the next bench starts from nothing.
class Program {
 public:
  explicit Program(HistoryKind kind) {
    SetPlatform(&system_);
    if (kind == Synthetic) {
      LoadHistory(SyntheticHistory());
    } else {
      LoadDeliveredHistory();
    }
    TAnalyzerApp::Start(ProgramScreens());
  }
  explicit Program(SeededHistory history) {
    SetPlatform(&system_);
    if (history.Draws == 0) {
      LoadDeliveredHistory();
    } else {
      const auto rows = SeededDraws(history.Draws);
      LoadHistory(rows);
    }
    TAnalyzerApp::Start(ProgramScreens());
  }
  ~Program() {
    TAnalyzerApp::Shutdown();
    SetPlatform(nullptr);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Presses the main window's `button`, and with `second` the opened screen's way on
  // to its second level; returns the screen now on top.
  TMainWindow& Open(int button, bool second = false) {
    TAnalyzerApp::MainWindow()->Command(button);
    if (second) TAnalyzerApp::TopWindow()->Command(Cmd::OpenSecondLevel);
    return *TAnalyzerApp::TopWindow();
  }
  HeadlessHost& HostOf(const TWindow& w) { return *system_.HostOf(w); }

 private:
  HeadlessWindowSystem system_;
};

// Paints `w` whole on every iteration, as after RepaintScreen of the entire client
// area, without the background clear the window system adds.
inline void PaintEveryIteration(benchmark::State& state, TMainWindow& w) {
  for (auto _ : state) {
    DeviceContext dc(w.Host()->Surface());
    w.Paint(dc);
    benchmark::ClobberMemory();
  }
}

// Clears and paints the window of `host` whole on every iteration, as the window
// system does when it is uncovered.
inline void PaintWholeEveryIteration(benchmark::State& state, HeadlessHost& host) {
  for (auto _ : state) {
    host.PaintWhole();
    benchmark::DoNotOptimize(host.Surface().Data());
  }
}

// Sends `command` to the top screen on every iteration, the surface of `host` taking
// whatever it redraws in place.
inline void CommandEveryIteration(benchmark::State& state, HeadlessHost& host, int command) {
  for (auto _ : state) {
    TAnalyzerApp::TopWindow()->Command(command);
    benchmark::DoNotOptimize(host.Surface().Data());
  }
}

// The yardstick: clearing one client-area framebuffer, the least any full paint
// costs. `Barrier` adds a memory barrier after each clear, as the benches whose
// paints end with one do, so that both sides of the ratio pay for it.
template <bool Barrier>
void TimeFramebufferClear(benchmark::State& state) {
  Framebuffer fb(ClientWidth, ClientHeight);
  for (auto _ : state) {
    fb.Fill(Palette::LightGrey);
    benchmark::DoNotOptimize(fb.Data());
    if constexpr (Barrier) benchmark::ClobberMemory();
  }
}

// Registered under these names by the benches that time against them.
inline void ClearFramebuffer(benchmark::State& state) {
  TimeFramebufferClear<true>(state);
}
inline void BM_FramebufferFill(benchmark::State& state) {
  TimeFramebufferClear<false>(state);
}

}  // namespace bench
