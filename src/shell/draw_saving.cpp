#include "shell/draw_saving.h"

#include "shell/failure_messages.h"
#include "shell/session.h"

SaveResult SaveDraw(Session& session, int row, const DrawRow& numbers) {
  const int index = session.Draws.RowToIndex(row);
  SaveResult result;
  if (session.Draws.Store(row, numbers) == StoreOutcome::HistoryFull) {
    result.Problem = HistoryFullMessage(HistoryCapacity);
    return result;
  }
  result.Stored = true;
  if (session.Persister) {
    const Status saved = session.Persister(index, numbers);
    if (!saved) result.Problem = UnsavedDrawMessage(saved.Error());
  }
  return result;
}
