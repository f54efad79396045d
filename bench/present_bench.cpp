// One click as the program on screen handles it, at a whole scale factor k: the
// window's handler and paint into its 640 x 440 framebuffer, then the presenting:
// the change taken over into the scaled copy and copied into a backing store of k
// device pixels per logical pixel, as the client view's paint event does. The ratio
// of scale 2 to scale 1 is what a HiDPI screen costs a click.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bench_support.h"
#include "platform/qt/presented_image.h"
#include "shell/selectors.h"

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

// Alternating numbers, so that every click changes the chart.
void ClickConjunction(benchmark::State& state, int k) {
  Program program(History::Delivered);
  TMainWindow& screen = program.Open(1002);
  HeadlessHost& host = program.HostOf(screen);
  Screen shown(k);
  shown.Show(host.Surface());
  int n = 0;
  for (auto _ : state) {
    n = n == 1 ? 2 : 1;
    screen.LButtonDown(16 * n + 52, 200);
    host.PaintPending();
    shown.Show(host.Surface());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(ClickConjunction, scale1, 1);
BENCHMARK_CAPTURE(ClickConjunction, scale2, 2);
BENCHMARK_CAPTURE(ClickConjunction, scale3, 3);

// A press on a row: the marks recoloured in place, no paint.
void ClickPatterns(benchmark::State& state, int k) {
  Program program(History::Delivered);
  TMainWindow& screen = program.Open(1005);
  HeadlessHost& host = program.HostOf(screen);
  Screen shown(k);
  shown.Show(host.Surface());
  int n = 0;
  for (auto _ : state) {
    n = n == 1 ? 2 : 1;
    screen.LButtonDown(300, 9 * n + 33);
    shown.Show(host.Surface());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(ClickPatterns, scale1, 1);
BENCHMARK_CAPTURE(ClickPatterns, scale2, 2);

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

}  // namespace
