// The cost of the drawing layer's primitives, each as a screen uses them.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "draw/primitives.h"
#include "platform/raster/device_context.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"

namespace {

constexpr int Width = 640;
constexpr int Height = 440;

// The whole framebuffer in one colour, as the window system clears a window.
void RasterFill(benchmark::State& state) {
  Framebuffer fb(Width, Height);
  for (auto _ : state) {
    fb.Fill(Palette::LightGrey);
    benchmark::DoNotOptimize(fb.Data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(RasterFill);

// Every line of the client area full of text, as a dense table would be.
void RasterFullScreenText(benchmark::State& state) {
  Framebuffer fb(Width, Height);
  DeviceContext dc(fb);
  dc.SetBkColor(Palette::LightGrey);
  dc.SetTextColor(Palette::Blue);
  std::string line;
  while (ScreenFont::TextWidth(line) < Width) line += "Past 6 Months - 104 Draws 13.94% ";
  int characters = 0;
  for (auto _ : state) {
    for (int y = 0; y < Height; y += ScreenFont::LineHeight) {
      dc.TextOut(0, y, line);
      characters += static_cast<int>(line.size());
    }
    benchmark::DoNotOptimize(fb.Data());
  }
  state.counters["chars"] = benchmark::Counter(characters, benchmark::Counter::kIsRate);
}
BENCHMARK(RasterFullScreenText);

// Steep regression and trend lines that start and end far outside the window.
void RasterLongClippedLines(benchmark::State& state) {
  Framebuffer fb(Width, Height);
  DeviceContext dc(fb);
  const int width = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < 35; ++i)
      DrawLine(dc, 9, -235 - 1000 * i, 629, 880 + 1000 * i, PenStyle::Solid, width, Palette::Blue);
    DrawLine(dc, -1000000, -500000, 1000000, 900000, PenStyle::Solid, width, Palette::Red);
    benchmark::DoNotOptimize(fb.Data());
  }
  state.SetItemsProcessed(state.iterations() * 36);
}
BENCHMARK(RasterLongClippedLines)->Arg(1)->Arg(3)->Arg(5);

// A chart's worth of short wide lines and frames, as a screen paint draws them.
void RasterChartPrimitives(benchmark::State& state) {
  Framebuffer fb(Width, Height);
  DeviceContext dc(fb);
  for (auto _ : state) {
    DrawBox(dc, 1, 1, 637, 439, 3, Palette::Red);
    for (int i = 0; i < 208; ++i)
      DrawLine(dc, 3 * i + 9, 400, 3 * i + 9, 400 - (i * 7) % 300, PenStyle::Solid, 2,
               Palette::DarkGreen);
    for (int i = 0; i < 35; ++i)
      DrawFrame(dc, 17 * i + 10, 20, 17 * i + 24, 40, 3, Palette::Magenta);
    benchmark::DoNotOptimize(fb.Data());
  }
}
BENCHMARK(RasterChartPrimitives);

}  // namespace
