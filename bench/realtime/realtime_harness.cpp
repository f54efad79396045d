// What a user waits for, in real time: starts a program on an X server of its own
// (Xvfb), presses its buttons and keys through the XTEST extension, and reads the
// window's contents off the screen until they settle. Each wait is the time from the
// start (or the input) to the first reading equal to the one the window settles on,
// so a window that shows something early and changes later counts the later change.
//
//   realtime_harness --program PENTIVO --reference MINIMAL [--store19000 DIR]
//                    [--report PENTIVO_REPORT] [--starts N]
//
// prints one line per wait, "name milliseconds", for one run of each; the script
// bench/realtime/realtime_table.py runs it over several runs and programs and prints
// the table of ratios. With --starts N it times only the three starts, N times each.
// The minimal program is bench/startup/reference_main.cpp: the
// same window, menu bar and buttons in Qt Widgets, each button opening a window
// painted from a picture.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int ClientWidth = 640;
constexpr int WindowHeight = 459;  // the client area's 440 under a menu bar of 19
constexpr int MenuHeight = WindowHeight - 440;

// A wait is over when the window has changed and then not changed for this long,
// which is longer than any computation the older builds ran on the window's thread
// between two changes (the 208-draw simulation, some 300 ms on a busy machine).
constexpr auto Settled = std::chrono::milliseconds(600);
constexpr auto GiveUp = std::chrono::seconds(20);
// A pause between two readings. Read back to back, the window's megabyte keeps this
// program and the X server copying without a break, and a start timed meanwhile ran
// some 6 ms slower on every other launch (by where the system placed it), the
// minimal program as much as ours; with the pause every launch takes the same. It
// adds at most this much to a reading's time, for every program alike.
constexpr auto ReadGap = std::chrono::microseconds(300);

struct XServer {
  pid_t Pid = -1;
  std::string Display;
  xcb_connection_t* C = nullptr;
  xcb_window_t Root = 0;
  std::uint8_t TestOpcode = 0;  // XTEST's major opcode
  const xcb_setup_t* Setup = nullptr;
  // What the window showed when the last wait settled: an input is answered when the
  // window differs from it, which may be before the first reading after the input.
  std::vector<std::uint8_t> Shown;
};

bool StartServer(XServer& x) {
  int ready[2];
  if (pipe(ready) != 0) return false;
  x.Pid = fork();
  if (x.Pid == 0) {
    close(ready[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2048x1536x24", "-nolisten",
           "tcp", "-br", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  char number[16] = {};
  const ssize_t got = read(ready[0], number, sizeof number - 1);
  close(ready[0]);
  if (x.Pid < 0 || got <= 0) return false;
  x.Display = ":" + std::string(number, static_cast<std::size_t>(got));
  while (!x.Display.empty() && x.Display.back() == '\n') x.Display.pop_back();
  x.C = xcb_connect(x.Display.c_str(), nullptr);
  if (xcb_connection_has_error(x.C) != 0) return false;
  x.Setup = xcb_get_setup(x.C);
  x.Root = xcb_setup_roots_iterator(x.Setup).data->root;
  const char name[] = "XTEST";
  xcb_query_extension_reply_t* ext =
      xcb_query_extension_reply(x.C, xcb_query_extension(x.C, sizeof name - 1, name), nullptr);
  if (ext == nullptr || ext->present == 0) return false;
  x.TestOpcode = ext->major_opcode;
  std::free(ext);
  return true;
}

void StopServer(XServer& x) {
  if (x.C != nullptr) xcb_disconnect(x.C);
  if (x.Pid > 0) {
    kill(x.Pid, SIGTERM);
    waitpid(x.Pid, nullptr, 0);
  }
}

// XTEST FakeInput: a key or button press or release, or a pointer motion.
void Fake(XServer& x, std::uint8_t type, std::uint8_t detail, int rootX = 0, int rootY = 0) {
  std::uint8_t request[36] = {};
  request[1] = 2;  // X_XTestFakeInput
  request[4] = type;
  request[5] = detail;
  const xcb_window_t root = x.Root;
  std::memcpy(request + 12, &root, 4);
  const auto px = static_cast<std::int16_t>(rootX);
  const auto py = static_cast<std::int16_t>(rootY);
  std::memcpy(request + 24, &px, 2);
  std::memcpy(request + 26, &py, 2);
  iovec parts[3];
  parts[2].iov_base = request;
  parts[2].iov_len = sizeof request;
  xcb_protocol_request_t info{1, nullptr, x.TestOpcode, 1};
  xcb_send_request(x.C, 0, parts + 2, &info);
  xcb_flush(x.C);
}

constexpr std::uint8_t KeyPress = 2, KeyRelease = 3, ButtonPress = 4, ButtonRelease = 5, Motion = 6;

std::uint8_t KeycodeOf(XServer& x, std::uint32_t keysym) {
  const std::uint8_t first = x.Setup->min_keycode;
  const std::uint8_t count = static_cast<std::uint8_t>(x.Setup->max_keycode - first + 1);
  xcb_get_keyboard_mapping_reply_t* map =
      xcb_get_keyboard_mapping_reply(x.C, xcb_get_keyboard_mapping(x.C, first, count), nullptr);
  if (map == nullptr) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
  const int per = map->keysyms_per_keycode;
  std::uint8_t found = 0;
  for (int k = 0; k < count && found == 0; ++k)
    for (int j = 0; j < per; ++j)
      if (syms[k * per + j] == keysym) {
        found = static_cast<std::uint8_t>(first + k);
        break;
      }
  std::free(map);
  return found;
}

// The window's pixels at the screen's top left, in one request. Above scale 1 a
// strip of the full height only: a whole window of 1920 x 1377 takes some 40 ms to
// read, longer than the wait it would time, and a screen reaches the server as one
// picture with its buttons below it, so the strip changes when the rest does.
std::vector<std::uint8_t> Read(XServer& x, int scale) {
  const int left = scale == 1 ? 0 : 280 * scale;
  const int width = scale == 1 ? ClientWidth : 80 * scale;
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      x.C,
      xcb_get_image(x.C, XCB_IMAGE_FORMAT_Z_PIXMAP, x.Root, static_cast<std::int16_t>(left), 0,
                    static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(WindowHeight * scale), ~0U),
      nullptr);
  if (reply == nullptr) return {};
  const std::uint8_t* data = xcb_get_image_data(reply);
  std::vector<std::uint8_t> pixels(data, data + xcb_get_image_data_length(reply));
  std::free(reply);
  return pixels;
}

// The settled picture as a PPM file numbered in order, for looking at what was timed.
void Dump(const char* folder, const std::vector<std::uint8_t>& pixels, int scale) {
  static int number = 0;
  const int width = scale == 1 ? ClientWidth : 80 * scale;
  const int height = static_cast<int>(pixels.size() / 4) / width;
  const std::string name = std::string(folder) + "/" + std::to_string(++number) + ".ppm";
  FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr) return;
  std::fprintf(f, "P6\n%d %d\n255\n", width, height);
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const unsigned char rgb[3] = {pixels[i + 2], pixels[i + 1], pixels[i]};
    std::fwrite(rgb, 1, 3, f);
  }
  std::fclose(f);
}

// A reading's time on the system's monotonic clock, in milliseconds modulo 100 s,
// for the debug output: a program's own time stamps can be set beside it.
double MonotonicMs(Clock::time_point at) {
  const double ms = std::chrono::duration<double, std::milli>(at.time_since_epoch()).count();
  return ms - 100000.0 * static_cast<double>(static_cast<long long>(ms / 100000.0));
}

bool AllBlack(const std::vector<std::uint8_t>& p) {
  for (std::uint8_t b : p)
    if (b != 0) return false;
  return true;
}

// Reads until the window has not changed for Settled; the milliseconds from `start`
// to the first reading equal to the last. Negative when it never settled on a
// painted window.
// `shown`, when given, gets the time of the first change: what the user sees first
// of a screen whose figures come later.
double UntilSettled(XServer& x, Clock::time_point start, int scale = 1, double* shown = nullptr) {
  std::vector<std::uint8_t> last = x.Shown;
  Clock::time_point lastChange = Clock::now();
  bool changed = false;
  while (!changed || Clock::now() - lastChange < Settled) {
    if (Clock::now() - start > GiveUp) return -1;
    std::this_thread::sleep_for(ReadGap);
    std::vector<std::uint8_t> now = Read(x, scale);
    const Clock::time_point at = Clock::now();
    if (now != last) {
      changed = true;
      if (shown != nullptr && *shown < 0)
        *shown = std::chrono::duration<double, std::milli>(at - start).count();
      if (std::getenv("HARNESS_DEBUG") != nullptr)
        std::fprintf(stderr, "  change at %.2f ms (%zu bytes) abs %.2f\n",
                     std::chrono::duration<double, std::milli>(at - start).count(), now.size(),
                     MonotonicMs(at));
      last.swap(now);
      lastChange = at;
    }
  }
  x.Shown = last;
  if (AllBlack(last)) return -1;
  if (const char* folder = std::getenv("HARNESS_DUMP")) Dump(folder, last, scale);
  // The reading that first showed the final picture was taken somewhere between the
  // request before it and this one; its reply's time is the honest bound.
  return std::chrono::duration<double, std::milli>(lastChange - start).count();
}

struct Program {
  pid_t Pid = -1;
  fs::path Home;
};

// Where a program runs: `store` is copied into a home of its own, unless `own` names a
// data folder the program has already used (a user's store, kept from start to start).
struct Where {
  fs::path Store;
  fs::path Own;
};

Program Launch(XServer& x, const std::string& path, const Where& where, int scale,
               Clock::time_point& start, const std::vector<std::string>& args = {}) {
  Program p;
  p.Home = fs::temp_directory_path() / ("pentivo-realtime-" + std::to_string(getpid()));
  fs::remove_all(p.Home);
  fs::create_directories(p.Home / "run");
  fs::permissions(p.Home / "run", fs::perms::owner_all);
  if (!where.Store.empty()) fs::copy(where.Store, p.Home / "data", fs::copy_options::recursive);
  const fs::path data = where.Own.empty() ? p.Home / "data" : where.Own;
  x.Shown = Read(x, scale);
  start = Clock::now();
  if (std::getenv("HARNESS_DEBUG") != nullptr)
    std::fprintf(stderr, "  launch abs %.2f\n", MonotonicMs(start));
  p.Pid = fork();
  if (p.Pid == 0) {
    setenv("DISPLAY", x.Display.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (p.Home / "run").c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("HOME", p.Home.c_str(), 1);
    if (scale != 1) setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  return p;
}

void End(Program& p) {
  if (p.Pid > 0) {
    kill(p.Pid, SIGTERM);
    waitpid(p.Pid, nullptr, 0);
  }
  fs::remove_all(p.Home);
  p.Pid = -1;
}

// A copy of `store` that the program has opened once and closed: what a user's store
// is at every start but the first. The first start after a store was put in place
// (an import, a copied-in backup) records which file it is beside it, and that is
// timed on its own ("start.19000.first").
fs::path OwnStore(XServer& x, const std::string& program, const fs::path& store) {
  const fs::path own =
      fs::temp_directory_path() / ("pentivo-realtime-own-" + std::to_string(getpid()));
  fs::remove_all(own);
  fs::copy(store, own, fs::copy_options::recursive);
  Clock::time_point start;
  Program p = Launch(x, program, {{}, own}, 1, start);
  UntilSettled(x, start);
  End(p);
  return own;
}

void Print(const std::string& name, double ms) {
  std::printf("%s %.3f\n", name.c_str(), ms);
  std::fflush(stdout);
}

// Where the pointer rests between inputs: over the window, on no button.
constexpr int RestX = 320, RestY = 120;

// A click at a client-area point; returns when the release is sent.
Clock::time_point Click(XServer& x, int cx, int cy, int scale = 1) {
  Fake(x, Motion, 0, cx * scale, (cy + MenuHeight) * scale);
  Fake(x, ButtonPress, 1);
  Fake(x, ButtonRelease, 1);
  const Clock::time_point at = Clock::now();
  Fake(x, Motion, 0, RestX * scale, RestY * scale);
  return at;
}

Clock::time_point Key(XServer& x, std::uint8_t code, std::uint8_t modifier = 0) {
  if (modifier != 0) Fake(x, KeyPress, modifier);
  Fake(x, KeyPress, code);
  Fake(x, KeyRelease, code);
  if (modifier != 0) Fake(x, KeyRelease, modifier);
  return Clock::now();
}

struct Button {
  const char* Name;
  int X, Y;  // its middle in the client area
};
constexpr Button MainButtons[] = {
    {"frequency", 124, 277}, {"regression", 144, 312}, {"conjunction", 164, 347},
    {"overdue", 184, 382},   {"freqchart", 204, 417},  {"patterns", 513, 277},
    {"skipping", 493, 312},  {"archives", 473, 347},   {"entry", 453, 382},
    {"random", 433, 417},
};

struct Keys {
  std::uint8_t Escape, Alt, S, Return, Down;
};

// Opens the Statistics menu by keyboard and chooses its `item`th entry (0 first).
Clock::time_point Statistics(XServer& x, const Keys& k, int item) {
  // Each key waits for the menu to show what the one before did: a key that reaches
  // a popup still opening is lost.
  UntilSettled(x, Key(x, k.S, k.Alt));
  for (int i = 0; i < item; ++i) UntilSettled(x, Key(x, k.Down));
  return Key(x, k.Return);
}

// Leaves a screen by Esc and waits for the main window to settle again.
void Leave(XServer& x, const Keys& k) {
  const Clock::time_point at = Key(x, k.Escape);
  UntilSettled(x, at);
}

void Measure(XServer& x, const Keys& k, const std::string& program, const std::string& reference,
             const fs::path& store19000, const std::string& report) {
  Clock::time_point start;
  // Start-up: the minimal program, the program on its delivered history and on a
  // store of 19,000 draws.
  {
    Program p = Launch(x, reference, {}, 1, start);
    Print("start.reference", UntilSettled(x, start));
    for (const Button& b : MainButtons) {
      Print(std::string("click.reference.") + b.Name, UntilSettled(x, Click(x, b.X, b.Y)));
      Leave(x, k);
    }
    End(p);
  }
  {
    Program p = Launch(x, program, {}, 1, start);
    Print("start.delivered", UntilSettled(x, start));
    for (const Button& b : MainButtons) {
      Print(std::string("click.") + b.Name, UntilSettled(x, Click(x, b.X, b.Y)));
      Leave(x, k);
    }
    double shown = -1;
    Print("chance.first", UntilSettled(x, Statistics(x, k, 0), 1, &shown));
    Print("chance.first.shown", shown);
    // "All Draws": the whole history's spread, the one figure simulated at run time.
    shown = -1;
    Print("chance.all", UntilSettled(x, Click(x, 7 + 5 * 78 + 39, 415), 1, &shown));
    Print("chance.all.shown", shown);
    Leave(x, k);
    Print("backtest.first.delivered", UntilSettled(x, Statistics(x, k, 1)));
    Leave(x, k);
    End(p);
  }
  if (!store19000.empty()) {
    {
      Program p = Launch(x, program, {store19000, {}}, 1, start);
      Print("start.19000.first", UntilSettled(x, start));
      End(p);
    }
    const fs::path own = OwnStore(x, program, store19000);
    Program p = Launch(x, program, {{}, own}, 1, start);
    Print("start.19000", UntilSettled(x, start));
    Print("click.frequency.19000", UntilSettled(x, Click(x, 124, 277)));
    Leave(x, k);
    Print("backtest.first.19000", UntilSettled(x, Statistics(x, k, 1)));
    Leave(x, k);
    End(p);
    fs::remove_all(own);
  }
  for (int scale : {2, 3}) {
    Program p = Launch(x, program, {}, scale, start);
    UntilSettled(x, start, scale);
    Print("click.frequency.scale" + std::to_string(scale),
          UntilSettled(x, Click(x, 124, 277, scale), scale));
    End(p);
  }
  if (!report.empty()) {
    std::vector<std::pair<std::string, fs::path>> stores{{"report.delivered", {}}};
    if (!store19000.empty()) stores.emplace_back("report.19000", store19000);
    for (const auto& [name, store] : stores) {
      const fs::path out =
          fs::temp_directory_path() / ("pentivo-report-" + std::to_string(getpid()));
      fs::remove_all(out);
      Program p = Launch(x, report, {store, {}}, 1, start, {"--out", out.string()});
      waitpid(p.Pid, nullptr, 0);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      p.Pid = -1;
      End(p);
      fs::remove_all(out);
      Print(name, ms);
    }
  }
}

// Only the three starts, `rounds` times over, interleaved: a start is the shortest
// wait and the noisiest, and this gives its figures many readings in a few seconds.
void MeasureStarts(XServer& x, const std::string& program, const std::string& reference,
                   const fs::path& store19000, int rounds) {
  Clock::time_point start;
  const fs::path own = store19000.empty() ? fs::path() : OwnStore(x, program, store19000);
  for (int r = 0; r < rounds; ++r) {
    const std::vector<std::pair<std::string, Where>> starts{{"start.reference", {}},
                                                            {"start.delivered", {}},
                                                            {"start.19000.first", {store19000, {}}},
                                                            {"start.19000", {{}, own}}};
    for (const auto& [name, where] : starts) {
      if (name.starts_with("start.19000") && store19000.empty()) continue;
      Program p = Launch(x, name == "start.reference" ? reference : program, where, 1, start);
      Print(name, UntilSettled(x, start));
      End(p);
    }
  }
  if (!own.empty()) fs::remove_all(own);
}

}  // namespace

int main(int argc, char** argv) {
  std::string program, reference, report;
  fs::path store19000;
  int starts = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--program")
      program = argv[i + 1];
    else if (option == "--reference")
      reference = argv[i + 1];
    else if (option == "--store19000")
      store19000 = argv[i + 1];
    else if (option == "--report")
      report = argv[i + 1];
    else if (option == "--starts")
      starts = std::atoi(argv[i + 1]);
  }
  if (program.empty() || reference.empty()) {
    std::fprintf(stderr,
                 "usage: realtime_harness --program PENTIVO --reference MINIMAL "
                 "[--store19000 DIR] [--report PENTIVO_REPORT] [--starts N]\n");
    return 2;
  }
  XServer x;
  if (!StartServer(x)) {
    std::fprintf(stderr, "realtime_harness: Xvfb with XTEST could not be started\n");
    StopServer(x);
    return 1;
  }
  const Keys k{KeycodeOf(x, 0xff1b), KeycodeOf(x, 0xffe9), KeycodeOf(x, 's'), KeycodeOf(x, 0xff0d),
               KeycodeOf(x, 0xff54)};
  if (starts > 0)
    MeasureStarts(x, program, reference, store19000, starts);
  else
    Measure(x, k, program, reference, store19000, report);
  StopServer(x);
  return 0;
}
