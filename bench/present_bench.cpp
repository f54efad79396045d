// One click as the program on screen handles it, at a whole scale factor k: the
// window's handler and paint into its 640 x 440 framebuffer, then the presenting:
// the change taken over and blown up into a backing store of k device pixels per
// logical pixel, as the client view's paint event does. The ratio of scale 2 to scale 1
// is what a HiDPI screen costs a click.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <ctime>

#include "bench_support.h"
#include "platform/qt/presented_image.h"
#include "platform/qt/qt_window_host.h"
#include "platform/qt/qt_window_system.h"
#include "shell/selectors.h"
#include "shell/session.h"

namespace {

using namespace bench;

// The backing store of a window: its client area at k device pixels per pixel.
struct Screen {
  explicit Screen(int k) : backing(640 * k, 480 * k, QImage::Format_RGB32) {
    backing.setDevicePixelRatio(k);
    presented.SetScale(k);
  }
  void Show(const Framebuffer& fb) {
    const Rect changed = presented.TakeChanges(fb);
    if (changed.Empty()) return;
    QPainter painter(&backing);
    presented.Draw(painter, changed);
  }
  QImage backing;
  PresentedImage presented{ClientWidth, ClientHeight};
};

// Two steps on one screen, taken in turn so that every one changes it: numbers 1 and 2
// of the Conjunction Analyzer (a repaint of the chart), rows 1 and 2 of Patterns (the
// marks recoloured in place, no paint), a draw back and on in the trend's date panel
// (its panel redrawn in place), and the opened draw's first number on the entry grid
// taken off and put back (a frame wiped or drawn).
struct Presses {
  int Opener;        // the main window's button of the screen
  bool SecondLevel;  // the screen opened goes on to its second level
  void (*Step)(TMainWindow& screen, bool first);
};
void PressAt(TMainWindow& screen, Point at) {
  screen.LButtonDown(at.X, at.Y);
}
constexpr Presses ConjunctionColumns{
    1002, false, [](TMainWindow& screen, bool first) {
      PressAt(screen, first ? Point{16 * 1 + 52, 200} : Point{16 * 2 + 52, 200});
    }};
constexpr Presses PatternsRows{
    1005, false, [](TMainWindow& screen, bool first) {
      PressAt(screen, first ? Point{300, 9 * 1 + 33} : Point{300, 9 * 2 + 33});
    }};
constexpr Presses DatePanelMoves{
    1007, false, [](TMainWindow& screen, bool first) { screen.Command(first ? 1022 : 1021); }};
constexpr Presses EntryNumber{
    1006, true, [](TMainWindow& screen, bool) {
      const int n = screen.Draws().Row(RecentSpan)[0];
      PressAt(screen, Point{41 * ((n - 1) / 7) + 92, 39 * ((n - 1) % 7) + 158});
    }};

void Click(benchmark::State& state, Presses presses, int k) {
  Program program(History::Delivered);
  TMainWindow& screen = program.Open(presses.Opener, presses.SecondLevel);
  HeadlessHost& host = program.HostOf(screen);
  Screen shown(k);
  shown.Show(host.Surface());
  bool first = false;
  for (auto _ : state) {
    first = !first;
    presses.Step(screen, first);
    host.PaintPending();
    shown.Show(host.Surface());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(Click, conjunction_scale1, ConjunctionColumns, 1);
BENCHMARK_CAPTURE(Click, conjunction_scale2, ConjunctionColumns, 2);
BENCHMARK_CAPTURE(Click, conjunction_scale3, ConjunctionColumns, 3);
BENCHMARK_CAPTURE(Click, patterns_scale1, PatternsRows, 1);
BENCHMARK_CAPTURE(Click, patterns_scale2, PatternsRows, 2);
BENCHMARK_CAPTURE(Click, date_panel_scale1, DatePanelMoves, 1);
BENCHMARK_CAPTURE(Click, date_panel_scale2, DatePanelMoves, 2);
BENCHMARK_CAPTURE(Click, entry_scale1, EntryNumber, 1);
BENCHMARK_CAPTURE(Click, entry_scale2, EntryNumber, 2);

double ThreadCpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The ratio itself, from one run: every step handled and painted once, then presented
// at scale 1 and at scale 2, the CPU time of each part taken apart. A click at scale k
// costs the step and paint plus the presenting at k; the counter is their quotient.
void ClickScaleRatio(benchmark::State& state, Presses presses) {
  Program program(History::Delivered);
  TMainWindow& screen = program.Open(presses.Opener, presses.SecondLevel);
  HeadlessHost& host = program.HostOf(screen);
  Screen one(1);
  Screen two(2);
  one.Show(host.Surface());
  two.Show(host.Surface());
  double painting = 0;
  double presentingOne = 0;
  double presentingTwo = 0;
  bool first = false;
  for (auto _ : state) {
    first = !first;
    const double start = ThreadCpuMicroseconds();
    presses.Step(screen, first);
    host.PaintPending();
    const double painted = ThreadCpuMicroseconds();
    one.Show(host.Surface());
    const double shownOne = ThreadCpuMicroseconds();
    two.Show(host.Surface());
    benchmark::ClobberMemory();
    const double shownTwo = ThreadCpuMicroseconds();
    painting += painted - start;
    presentingOne += shownOne - painted;
    presentingTwo += shownTwo - shownOne;
  }
  state.counters["scale2_per_scale1"] = (painting + presentingTwo) / (painting + presentingOne);
}
BENCHMARK_CAPTURE(ClickScaleRatio, conjunction, ConjunctionColumns);
BENCHMARK_CAPTURE(ClickScaleRatio, patterns, PatternsRows);
BENCHMARK_CAPTURE(ClickScaleRatio, date_panel, DatePanelMoves);
BENCHMARK_CAPTURE(ClickScaleRatio, entry, EntryNumber);

// The presenting alone, for a change of the chart area: the copy's share of a click.
void PresentChange(benchmark::State& state, int k) {
  Framebuffer fb(ClientWidth, ClientHeight);
  Screen shown(k);
  shown.Show(fb);
  std::uint8_t shade = 0;
  for (auto _ : state) {
    fb.FillRect(Rect{3, 3, 637, 394}, Rgb{shade, shade, shade});
    ++shade;
    shown.Show(fb);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(PresentChange, scale1, 1);
BENCHMARK_CAPTURE(PresentChange, scale2, 2);

// The way it was: the whole unscaled framebuffer drawn scaled on every paint.
void PresentWholeScaledByQt(benchmark::State& state, int k) {
  Framebuffer fb(ClientWidth, ClientHeight);
  QImage backing(640 * k, 480 * k, QImage::Format_RGB32);
  backing.setDevicePixelRatio(k);
  const QImage view(reinterpret_cast<const uchar*>(fb.Data()), fb.Width(), fb.Height(),
                    fb.Width() * 4, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&backing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, ClientWidth, ClientHeight), view,
                      QRect(0, 0, ClientWidth, ClientHeight));
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(PresentWholeScaledByQt, scale1, 1);
BENCHMARK_CAPTURE(PresentWholeScaledByQt, scale2, 2);

// The same click in the program's own windows: Qt's offscreen platform with two
// screens, the second scaled by 2, so that both scales run in one process and one run.
// The factor is Qt's own screen scaling, as under X11: the offscreen screens' "dpr"
// setting would only report a ratio of 2 and leave the backing store at one device
// pixel per pixel, which Qt then fills by scaling the picture back down. A click is the press, then
// the events it causes: the paint event, the presenting and Qt's backing store.
QApplication& OffscreenApplication() {
  // Made once and never destroyed: the benchmark library's own statics go at exit in
  // an order that a QApplication torn down among them does not survive.
  static QApplication* app = [] {
    const QString config = QDir::temp().filePath(QStringLiteral("pentivo-bench-screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
      file.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1},
        {"name": "two", "x": 1920, "y": 0, "width": 1920, "height": 1080, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toUtf8());
    qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray("one=1;two=2"));
    static int argc = 1;
    static char name[] = "bench_present_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

void SettleQt() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void ClickOnScreen(benchmark::State& state, Presses presses, int k) {
  OffscreenApplication();
  Session session;
  LoadDeliveredHistory(session.Draws);
  QtWindowSystem system;
  SetPlatform(&system);
  if (const Status started = session.Start(ProgramScreens()); !started) {
    state.SkipWithError(started.Error().c_str());
    return;
  }
  // The main window on the screen of the wanted ratio; its screen opens over it.
  system.FrameOf(session.MainWindow())->move(k == 1 ? 10 : 1930, 10);
  SettleQt();
  session.MainWindow()->Command(presses.Opener);
  if (presses.SecondLevel) session.TopWindow()->Command(Cmd::OpenSecondLevel);
  SettleQt();
  TMainWindow& screen = *session.TopWindow();
  QWidget* client = system.HostOf(screen)->Client();
  // The ratio alone proves nothing: the backing store must hold k device pixels a pixel.
  const auto* backing =
      dynamic_cast<const QImage*>(client->window()->backingStore()->paintDevice());
  if (static_cast<int>(client->devicePixelRatioF()) != k || backing == nullptr ||
      backing->width() < ClientWidth * k)
    state.SkipWithError("the window is not at the wanted scale");
  bool first = false;
  for (auto _ : state) {
    first = !first;
    presses.Step(screen, first);
    SettleQt();
  }
  session.Shutdown();
  SettleQt();
  SetPlatform(nullptr);
}
BENCHMARK_CAPTURE(ClickOnScreen, conjunction_scale1, ConjunctionColumns, 1);
BENCHMARK_CAPTURE(ClickOnScreen, conjunction_scale2, ConjunctionColumns, 2);
BENCHMARK_CAPTURE(ClickOnScreen, patterns_scale1, PatternsRows, 1);
BENCHMARK_CAPTURE(ClickOnScreen, patterns_scale2, PatternsRows, 2);
BENCHMARK_CAPTURE(ClickOnScreen, date_panel_scale1, DatePanelMoves, 1);
BENCHMARK_CAPTURE(ClickOnScreen, date_panel_scale2, DatePanelMoves, 2);
BENCHMARK_CAPTURE(ClickOnScreen, entry_scale1, EntryNumber, 1);
BENCHMARK_CAPTURE(ClickOnScreen, entry_scale2, EntryNumber, 2);

}  // namespace
