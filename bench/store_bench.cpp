// The store's costs: the start-up load of a long store, one committed draw (new or
// changed; synchronous=FULL, so this includes the disk flush of the machine it runs
// on), and an import of a whole history of 19,055 draws as pentivo-data makes it
// (parse, backup, replace with its log, close). Read each as a ratio to PhysicalClear.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "bench_support.h"
#include "model/calendar.h"
#include "store/csv_history.h"
#include "store/history_store.h"
#include "store/store_backups.h"

namespace {

using bench::SyntheticHistory;

std::filesystem::path FreshFolder() {
  // mkdtemp writes the real name over the six X characters in the string's own buffer, so after
  // the call `pattern` itself holds the path of the new folder.
  std::string pattern = (std::filesystem::temp_directory_path() / "pentivo-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// A full history (the capacity), the same on every run and in every build compared.
std::vector<DrawRow> FullHistory(unsigned seed) {
  std::mt19937 engine(seed);
  std::vector<DrawRow> rows;
  while (static_cast<int>(rows.size()) < HistoryCapacity) {
    DrawRow row{};
    for (std::size_t j = 0; j < 5; ++j) row[j] = static_cast<std::uint8_t>(engine() % 35 + 1);
    if (IsValidDraw(row)) rows.push_back(row);
  }
  return rows;
}

std::string IsoDate(int index) {
  const DrawDate d = DrawDateOf(index);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
  return text;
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

// What the program does at start-up with a full store: open it, check it, read it.
void LoadFullStore(benchmark::State& state) {
  const auto folder = FreshFolder();
  const auto file = folder / "draws.sqlite";
  static_cast<void>(HistoryStore(file).ReplaceAll(FullHistory(1)));
  for (auto _ : state) {
    HistoryStore store(file);
    auto loaded = store.Load();
    benchmark::DoNotOptimize(loaded->Rows.data());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(LoadFullStore)->Name("LoadStore/full19055")->Unit(benchmark::kMillisecond);

void CommitOneChangedDraw(benchmark::State& state) {
  const auto folder = FreshFolder();
  const auto file = folder / "draws.sqlite";
  std::vector<DrawRow> rows(SyntheticHistory().begin(), SyntheticHistory().begin() + 1000);
  static_cast<void>(HistoryStore(file).ReplaceAll(rows));
  HistoryStore store(file);
  static_cast<void>(store.Load());
  int i = 0;
  for (auto _ : state) {
    // Numbers that differ from the stored ones at every save: each pass over the 100
    // draws writes the other of two rows.
    const int index = 900 + (i % 100);
    DrawRow& row = rows[static_cast<std::size_t>(index)];
    row = DrawRow{static_cast<std::uint8_t>(1 + (i / 100) % 2), 10, 20, 30, 35};
    ++i;
    if (!store.Save(index, row, rows).Ok()) state.SkipWithError("save failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(CommitOneChangedDraw)->Unit(benchmark::kMillisecond);

void CommitOneNewDraw(benchmark::State& state) {
  const auto folder = FreshFolder();
  const auto file = folder / "draws.sqlite";
  std::vector<DrawRow> rows(SyntheticHistory().begin(), SyntheticHistory().begin() + 1000);
  static_cast<void>(HistoryStore(file).ReplaceAll(rows));
  HistoryStore store(file);
  static_cast<void>(store.Load());
  for (auto _ : state) {
    if (static_cast<int>(rows.size()) == HistoryCapacity) {
      state.SkipWithError("the history is full");
      break;
    }
    rows.push_back(SyntheticHistory()[rows.size()]);
    if (!store.Save(static_cast<int>(rows.size()) - 1, rows.back(), rows).Ok())
      state.SkipWithError("save failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(CommitOneNewDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

// pentivo-data import --replace of a 19,055-draw file over a 19,055-draw store in which
// every draw differs.
void ImportFullHistory(benchmark::State& state) {
  const auto folder = FreshFolder();
  const auto file = folder / "draws.sqlite";
  const auto pristine = folder / "pristine.sqlite";
  static_cast<void>(HistoryStore(pristine).ReplaceAll(FullHistory(1)));
  const std::string text = FormatHistoryCsv(FullHistory(2), IsoDate);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder / BackupFolderName);
    std::filesystem::copy_file(pristine, file, std::filesystem::copy_options::overwrite_existing);
    state.ResumeTiming();
    const auto parsed = ParseHistoryCsv(text, IsoDate);
    HistoryStore store(file);
    static_cast<void>(store.Load());
    static_cast<void>(store.BackUp(folder / BackupFolderName, BackupsKept));
    const auto done = store.Replace(*parsed, ChangeKind::Replace);
    if (!done || done->Changed == 0) state.SkipWithError("import failed");
    static_cast<void>(store.Close());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(ImportFullHistory)->Name("Import/full19055")->Unit(benchmark::kMillisecond);

}  // namespace
