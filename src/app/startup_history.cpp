#include "app/startup_history.h"

#include <memory>

#include "app/store_location.h"
#include "model/delivered_history.h"
#include "shell/draw_saving.h"
#include "store/history_store.h"

namespace {
std::unique_ptr<HistoryStore> Store;
std::string Problem;
}  // namespace

void LoadStartupHistory() {
  Store = std::make_unique<HistoryStore>(UserStoreFile());
  const LoadResult loaded = Store->Load();
  switch (loaded.Status) {
    case LoadStatus::Loaded:
      LoadHistory(loaded.Rows);
      BuildRecentWindow();
      break;
    case LoadStatus::Damaged:
      Problem = "The file of your draws, " + Store->File().string() +
                ", cannot be used: " + loaded.Problem +
                ". The program runs on the delivered history and saves nothing over that file.";
      LoadDeliveredHistory();
      break;
    case LoadStatus::NoFile:
      LoadDeliveredHistory();
      break;
  }
  SetDrawPersister(
      [](int index, const DrawRow& numbers) { return Store->Save(index, numbers, DrawHistory); });
}

std::string TakeStartupProblem() {
  std::string problem;
  problem.swap(Problem);
  return problem;
}
