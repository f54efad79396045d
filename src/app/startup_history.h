#pragma once

#include <string>

#include "base/result.h"
#include "store/store_lock.h"

class HistoryStore;

// The program's hold on the user's draws for its whole run: the store's lock, the
// history it starts from, the saves of entered draws, and the orderly close.

// Takes the lock beside the store for this process, noting `holder` in it. A holder
// other than the program (a pentivo-data or pentivo-render run) is waited for up to
// `waitSeconds`: an import takes well under a second. Holder() and Error() of the answer say why it
// failed.
struct StartupLockAnswer {
  StoreLock::Outcome Outcome;
  std::string Holder;
  std::string Error;
};
StartupLockAnswer LockStartupStore(const std::string& holder, int waitSeconds);

// Loads the history the program starts from into the draw model (and builds
// RecentWindow): the user's store file when there is a good one, else the delivered
// history. Also routes every saved draw to that file. Runs once at start-up, before
// the main window is made. Without the lock (another process holds it) the file is
// only read, and every save says who holds it. `holder` is noted in the lock.
void LoadStartupHistory(const std::string& holder = "pentivo");

// Folds the store's -wal file into it, closes it and lets the lock go: at Exit, at
// the window manager's close and at a signal to end.
void CloseStartupHistory();

// The store the program holds the lock of, for the File menu's changes; null when it
// could not take the lock, and then `why` says who or what holds the draws.
HistoryStore* HeldStore(std::string& why);

// Makes the draw model the store's current history after a change of it (import,
// restore, undo): the same load as at start-up.
Status FollowStoredHistory();

// What was wrong with the store file at start-up, as a message for the user; empty
// when nothing was. Reading it clears it.
std::string TakeStartupProblem();
