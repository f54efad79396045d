#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/result.h"
#include "store/store_lock.h"

class HistoryStore;
class Session;

// The program's hold on the user's draws for its whole run: the store's lock, the
// history it starts from, the saves of entered draws, and the orderly close (at Exit,
// at the window manager's close and at a signal to end, when the object goes).
class StartupStore {
 public:
  // The draws of the run: in `dataFolder` (pentivo --data-dir), or the user's own when
  // it is empty (UserStoreFile).
  explicit StartupStore(const std::filesystem::path& dataFolder = {});
  ~StartupStore();
  StartupStore(const StartupStore&) = delete;
  StartupStore& operator=(const StartupStore&) = delete;

  // The store file of this run, draws.sqlite in its data folder. The user's own is
  // looked up at each ask, as the environment names it then (tests move it).
  std::filesystem::path File() const;

  // Takes the lock beside the store for this process, noting `holder` in it. A holder
  // other than the program (a pentivo-data or pentivo-render run) is waited for up to
  // `waitSeconds`: an import takes well under a second. Fails with the lock's
  // outcome as code (StoreLock::Outcome) and the holder or the error as message.
  Status Lock(const std::string& holder, int waitSeconds);

  // Loads the history the program starts from into `session`: the user's store file
  // when there is a good one, else the delivered history; and routes every saved
  // draw to that file. Runs once at start-up, before the main window is made.
  // Without the lock (another process holds it) the file is only read, and every
  // save says who holds it. `holder` is noted in the lock. Fails with what was wrong
  // with the store file, as a message for the user; the session holds a history all
  // the same (what could be read of the file, or the delivered one).
  Status Load(Session& session, const std::string& holder = "pentivo");

  // The store held under the lock, for the File menu's changes; when the lock could
  // not be taken, the failure says who or what holds the draws.
  Result<HistoryStore*> Held() const;

  // Makes the draws of `session` the store's current history after a change of it
  // (import, restore, undo): the same load as at start-up.
  Status Follow(Session& session);

  // Folds the store's -wal file into it, closes it and lets the lock go; later saves
  // fail with a reason.
  void Close();

 private:
  std::filesystem::path dataFolder_;  // absolute; empty: the user's own
  StoreLock lock_;
  std::filesystem::path lockFolder_;
  std::shared_ptr<HistoryStore> store_;
  std::string notHeld_;  // why the program saves nothing this run; empty under the lock
};
