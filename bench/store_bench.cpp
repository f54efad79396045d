// Start-up load of a long store and the cost of one committed draw (synchronous=FULL,
// so this includes the disk flush of the machine it runs on).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "store/history_store.h"

namespace {

std::vector<DrawRow> Synthetic(int count) {
  std::mt19937 engine(42);
  std::vector<DrawRow> rows;
  while (static_cast<int>(rows.size()) < count) {
    DrawRow row{};
    for (std::size_t j = 0; j < 5; ++j) row[j] = static_cast<std::uint8_t>(engine() % 35 + 1);
    if (IsValidDraw(row)) rows.push_back(row);
  }
  return rows;
}

std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pentivo-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

void BM_LoadStoreOf19000Draws(benchmark::State& state) {
  const auto folder = FreshFolder();
  const auto file = folder / "draws.sqlite";
  HistoryStore(file).ReplaceAll(Synthetic(19000));
  for (auto _ : state) {
    LoadResult loaded = ReadStore(file);
    benchmark::DoNotOptimize(loaded.Rows.data());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadStoreOf19000Draws)->Unit(benchmark::kMillisecond);

void BM_CommitOneChangedDraw(benchmark::State& state) {
  const auto folder = FreshFolder();
  const auto file = folder / "draws.sqlite";
  auto rows = Synthetic(1000);
  HistoryStore(file).ReplaceAll(rows);
  HistoryStore store(file);
  store.Load();
  int i = 0;
  for (auto _ : state) {
    const int index = 900 + (i++ % 100);
    if (!store.Save(index, rows[static_cast<std::size_t>(index)], rows).empty())
      state.SkipWithError("save failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CommitOneChangedDraw)->Unit(benchmark::kMillisecond);

}  // namespace
