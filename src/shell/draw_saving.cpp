#include "shell/draw_saving.h"

namespace {
DrawPersister Persister;
}

void SetDrawPersister(DrawPersister persister) {
  Persister = std::move(persister);
}

SaveResult SaveDraw(int row, const DrawRow& numbers) {
  const int index = RowToIndex(row);
  SaveResult result;
  if (StoreDraw(row, numbers) == StoreOutcome::HistoryFull) {
    result.Problem = "The history is full: it holds " + std::to_string(HistoryCapacity) +
                     " draws, the most this program can keep. The new draw was not stored.";
    return result;
  }
  result.Stored = true;
  if (Persister) {
    const std::string reason = Persister(index, numbers);
    if (!reason.empty())
      result.Problem = "The draw could not be saved: " + reason + ". It is kept for this run only.";
  }
  return result;
}
