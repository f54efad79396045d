// Start-up as a user meets it: a fresh process of the program on an X server until its
// main window is painted on the screen, and the memory it holds then; and the same for
// startup_reference, a minimal Qt Widgets program with the same window, menu bar and
// buttons, which is the least any Qt program of this window costs. Both start on an X
// server of the benchmark's own (Xvfb), with fresh runtime and data folders, one after
// the other in one run, so their figures compare; PhysicalClear, in this binary too,
// is the yardstick of the time.
//
// "Painted" is read off the screen: the root window of Xvfb is black (-br) where no
// window has drawn, and the menu bar, the window's background and the "Exit Program"
// button are polled until each shows something else.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "base/concat.h"

namespace {

struct XServer {
  pid_t Pid = -1;
  std::string Display;
  xcb_connection_t* Connection = nullptr;
  xcb_window_t Root = 0;
};

// Started once for the whole run and ended with the process.
XServer* Server() {
  static XServer server;
  static bool tried = false;
  if (tried) return server.Connection != nullptr ? &server : nullptr;
  tried = true;
  int ready[2];
  if (pipe(ready) != 0) return nullptr;
  server.Pid = fork();
  if (server.Pid == 0) {
    close(ready[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", "-br", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  char number[16] = {};
  const ssize_t got = read(ready[0], number, sizeof number - 1);  // written once it is ready
  close(ready[0]);
  if (server.Pid < 0 || got <= 0) return nullptr;
  server.Display = Concat({":", std::string_view(number, static_cast<std::size_t>(got))});
  while (!server.Display.empty() && server.Display.back() == '\n') server.Display.pop_back();
  server.Connection = xcb_connect(server.Display.c_str(), nullptr);
  if (xcb_connection_has_error(server.Connection) != 0) {
    server.Connection = nullptr;
    return nullptr;
  }
  server.Root = xcb_setup_roots_iterator(xcb_get_setup(server.Connection)).data->root;
  std::atexit([] {
    xcb_disconnect(server.Connection);
    kill(server.Pid, SIGTERM);
    waitpid(server.Pid, nullptr, 0);
  });
  return &server;
}

// The colour of one pixel of the screen, 0 where nothing has drawn.
std::uint32_t PixelAt(const XServer& x, int px, int py) {
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      x.Connection,
      xcb_get_image(x.Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, x.Root, static_cast<std::int16_t>(px),
                    static_cast<std::int16_t>(py), 1, 1, ~0U),
      nullptr);
  if (reply == nullptr) return 0;
  const std::uint8_t* pixel = xcb_get_image_data(reply);
  const std::uint32_t colour = pixel[0] | (pixel[1] << 8U) | (pixel[2] << 16U);
  std::free(reply);
  return colour;
}

// The window sits at the screen's top left, with no window manager to frame it; the
// client area starts below a menu bar some 20 pixels high. The button's face must
// differ from the background: a window the server merely filled is not painted.
bool WindowPainted(const XServer& x) {
  const std::uint32_t background = PixelAt(x, 630, 250);
  const std::uint32_t button = PixelAt(x, 270, 345);
  return PixelAt(x, 3, 3) != 0 && background != 0 && button != 0 && button != background;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status(Concat({"/proc/", std::to_string(pid), "/status"}));
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

void Startup(benchmark::State& state, const char* program) {
  XServer* x = Server();
  if (x == nullptr) {
    state.SkipWithError("Xvfb could not be started (apt-get install xvfb)");
    return;
  }
  double residentKiB = 0;
  for (auto _ : state) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                       Concat({"pentivo-startup-", std::to_string(getpid())});
    std::filesystem::create_directories(home / "run");
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
    while (WindowPainted(*x)) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("DISPLAY", x->Display.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
      setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("QT_QPA_PLATFORM");
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      execl(program, program, static_cast<char*>(nullptr));
      _exit(127);
    }
    bool painted = false;
    while (!painted && waitpid(pid, nullptr, WNOHANG) == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
      painted = WindowPainted(*x);
      if (!painted) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto end = std::chrono::steady_clock::now();
    residentKiB += static_cast<double>(ResidentKiB(pid));
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(home);
    if (!painted) {
      state.SkipWithError("the window was not painted within 30 s");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["rss_MiB"] = residentKiB / 1024.0 / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(Startup, pentivo, PENTIVO_BIN)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, minimal_qt_widgets, REFERENCE_BIN)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
