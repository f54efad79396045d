#include "shell/draw_saving.h"

#include "shell/failure_messages.h"

namespace {
DrawPersister Persister;
}  // namespace

void SetDrawPersister(DrawPersister persister) {
  Persister = std::move(persister);
}

SaveResult SaveDraw(int row, const DrawRow& numbers) {
  const int index = RowToIndex(row);
  SaveResult result;
  if (StoreDraw(row, numbers) == StoreOutcome::HistoryFull) {
    result.Problem = HistoryFullMessage(HistoryCapacity);
    return result;
  }
  result.Stored = true;
  if (Persister) {
    const std::string reason = Persister(index, numbers);
    if (!reason.empty()) result.Problem = UnsavedDrawMessage(reason);
  }
  return result;
}
