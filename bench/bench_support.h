#pragma once

// Set-up every bench shares, so that figures from different files are taken on the
// same histories, the same headless program and the same yardstick, and stay
// comparable from one run (and one file) to the next.
//
// The convention: a screen's whole paint is `Paint<Screen>/<history>`, one of its
// in-place refreshes `Refresh<Screen>/<history>`, the history being `delivered` or
// `synthetic19000`. Every bench binary also runs `PhysicalClear` (support/
// physical_clear.cpp), and every figure is read as a ratio to it; bench/clears.py
// prints them so from a run's JSON output.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/program_screens.h"
#include "model/delivered_history.h"
#include "model/draw_history.h"
#include "model/random_pick.h"
#include "platform/headless/headless_system.h"
#include "platform/raster/device_context.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/session.h"

namespace bench {

enum class History { Delivered, Synthetic19000 };

inline const char* NameOf(History h) {
  return h == History::Delivered ? "delivered" : "synthetic19000";
}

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

// The program started headless, with only the main window open; shut down again when
// the bench is done, so the next bench starts from nothing.
class Program {
 public:
  explicit Program(History history) {
    SetPlatform(&system_);
    if (history == History::Synthetic19000) {
      session_.Draws.Load(SyntheticHistory());
    } else {
      LoadDeliveredHistory(session_.Draws);
    }
    // A bench of a program without its main window would measure nothing.
    if (const Status started = session_.Start(ProgramScreens()); !started) {
      std::fprintf(stderr, "the main window could not be made: %s\n", started.Error().c_str());
      std::abort();
    }
  }
  ~Program() {
    session_.Shutdown();
    SetPlatform(nullptr);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Presses the main window's `button`, and with `second` the opened screen's way on
  // to its second level; returns the screen now on top.
  TMainWindow& Open(int button, bool second = false) {
    session_.MainWindow()->Command(button);
    if (second) session_.TopWindow()->Command(Cmd::OpenSecondLevel);
    system_.PaintAll();
    return *session_.TopWindow();
  }
  HeadlessHost& HostOf(const TWindow& w) { return *system_.HostOf(w); }
  // Paints what a command left to repaint, so that work done once per process (the
  // spread simulation of a span's length) falls outside the timed paints.
  void PaintPending() { system_.PaintAll(); }

  Session& Shared() { return session_; }

 private:
  HeadlessWindowSystem system_;
  Session session_;
};

// Paints `w` whole on every iteration, as after RepaintScreen of the entire client
// area: without the background clear the window system adds when it uncovers one.
inline void PaintEveryIteration(benchmark::State& state, TMainWindow& w) {
  for (auto _ : state) {
    DeviceContext dc(w.Host()->Surface());
    w.Paint(dc);
    benchmark::ClobberMemory();
  }
}

// Runs `step` on every iteration: one command or click whose answer the screen
// redraws in place.
inline void RefreshEveryIteration(benchmark::State& state, const std::function<void()>& step) {
  for (auto _ : state) {
    step();
    benchmark::ClobberMemory();
  }
}

// The screen that the main window's `button` opens, painted whole on every iteration.
inline void PaintScreen(benchmark::State& state, History history, int button) {
  Program program(history);
  PaintEveryIteration(state, program.Open(button));
}

// The same screen sent `command` on every iteration, which it answers in place.
inline void RefreshScreen(benchmark::State& state, History history, int button) {
  Program program(history);
  TMainWindow& screen = program.Open(button);
  RefreshEveryIteration(state, [&] { screen.RefreshSelection(); });
}

// Registers `bench` once per history as `<name>/delivered` and `<name>/synthetic19000`.
// The return value lets a file register at namespace scope.
inline bool ForEveryHistory(const std::string& name,
                            void (*bench)(benchmark::State&, History history)) {
  for (const History h : {History::Delivered, History::Synthetic19000}) {
    const std::string full = name + "/" + NameOf(h);
    benchmark::RegisterBenchmark(full.c_str(), [bench, h](benchmark::State& s) { bench(s, h); });
  }
  return true;
}

}  // namespace bench
