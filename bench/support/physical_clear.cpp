// The yardstick of every bench binary: writing one client-area framebuffer with
// memset, the least any whole paint costs on this machine. Linked into each binary so
// that a figure and its yardstick always come from the same binary and run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t Width = 640;
constexpr std::size_t Height = 440;

void PhysicalClear(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(Width * Height);
  for (auto _ : state) {
    // 192 in every byte: light grey, the colour a window is cleared to.
    std::memset(pixels.data(), 192, pixels.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(pixels.size() * sizeof(std::uint32_t)));
}
BENCHMARK(PhysicalClear);

}  // namespace
