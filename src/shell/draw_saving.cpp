/*
 * Stores an entered draw in memory first and then hands it to the persistence hook, if one is set.
 * A full history ends the save before the hook is called.
 */
#include "shell/draw_saving.h"

namespace {
DrawPersister Persister;

// "19,055": the way a user reads a count of draws.
std::string WithThousands(int value) {
  std::string digits = std::to_string(value);
  // Works from the right so that earlier insertions do not shift later positions: 1234567 becomes
  // 1234,567, then 1,234,567.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), 1, ',');
  return digits;
}
}  // namespace

void SetDrawPersister(DrawPersister persister) {
  Persister = std::move(persister);
}

SaveResult SaveDraw(int row, const DrawRow& numbers) {
  const int index = RowToIndex(row);
  SaveResult result;
  if (StoreDraw(row, numbers) == StoreOutcome::HistoryFull) {
    result.Problem = "The history is full: it holds " + WithThousands(HistoryCapacity) +
                     " draws, the most this program can keep. The new draw was not stored.";
    return result;
  }
  result.Stored = true;
  if (Persister) {
    const std::string reason = Persister(index, numbers);
    // Stored stays true here, so a caller must check Problem too.
    if (!reason.empty())
      result.Problem = "The draw could not be saved: " + reason + ". It is kept for this run only.";
  }
  return result;
}
