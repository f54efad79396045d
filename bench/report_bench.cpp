// pentivo-report's whole run on the delivered history: every screen drawn and written
// as a PNG, the five tables and the page, the spread simulation started cold each time
// (every run has a session of its own).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/report_run.h"

namespace {

int Refuse(const std::string& /*reason*/) {
  return 2;
}

void ReportWholeRun(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pentivo-report-bench-" + std::to_string(getpid()));
  // A data folder of its own: the delivered history, whatever the user stored.
  setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  for (auto _ : state) {
    if (RunReport(dir / "report", Refuse) != 0) state.SkipWithError("the report failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(ReportWholeRun)->Unit(benchmark::kMillisecond);

}  // namespace
