// Start-up load of a long store and the cost of one committed draw (synchronous=FULL,
// so this includes the disk flush of the machine it runs on).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "bench_support.h"
#include "store/history_store.h"

namespace {

using bench::SyntheticHistory;

std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pentivo-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

void LoadStore(benchmark::State& state) {
  const auto folder = FreshFolder();
  const auto file = folder / "draws.sqlite";
  static_cast<void>(HistoryStore(file).ReplaceAll(SyntheticHistory()));
  for (auto _ : state) {
    HistoryStore store(file);
    auto loaded = store.Load();
    benchmark::DoNotOptimize(loaded->Rows.data());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(LoadStore)->Name("LoadStore/synthetic19000")->Unit(benchmark::kMillisecond);

void CommitOneChangedDraw(benchmark::State& state) {
  const auto folder = FreshFolder();
  const auto file = folder / "draws.sqlite";
  std::vector<DrawRow> rows(SyntheticHistory().begin(), SyntheticHistory().begin() + 1000);
  static_cast<void>(HistoryStore(file).ReplaceAll(rows));
  HistoryStore store(file);
  static_cast<void>(store.Load());
  int i = 0;
  for (auto _ : state) {
    const int index = 900 + (i++ % 100);
    if (!store.Save(index, rows[static_cast<std::size_t>(index)], rows).Ok())
      state.SkipWithError("save failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(CommitOneChangedDraw)->Unit(benchmark::kMillisecond);

}  // namespace
