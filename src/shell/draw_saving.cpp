/*
 * Stores the draw in the history first and calls the persister only once that has worked.
 */
#include "shell/draw_saving.h"

#include "shell/failure_messages.h"
#include "shell/session.h"

Result<Status> SaveDraw(Session& session, int row, const DrawRow& numbers) {
  const int index = session.Draws.RowToIndex(row);
  if (session.Draws.Store(row, numbers) == StoreOutcome::HistoryFull)
    return Fail(HistoryFullMessage(HistoryCapacity));
  if (!session.Persister) return Status();
  const Status saved = session.Persister(index, numbers);
  // The inner Status fails inside a successful Result, because the history already holds the draw.
  if (!saved) return Status(Fail(UnsavedDrawMessage(saved.Error())));
  return Status();
}
