#include "app/startup_history.h"

#include <memory>

#include "app/store_location.h"
#include "model/delivered_history.h"
#include "shell/draw_saving.h"
#include "shell/failure_messages.h"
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
      Problem = UnusableStoreMessage(Store->File().string(), loaded.Problem);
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
