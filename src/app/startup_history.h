#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "model/draw_history.h"
#include "store/store_lock.h"

class HistoryStore;
class Session;

// What the start-up read found of the store, before any of it reaches the session.
struct StartupRead {
  // Where the tickets of the run are kept: in memory only (nothing beside the draws can
  // be written), read from the file with every change refused, or in the store.
  enum class TicketPlace { Memory, FileReadOnly, Store };

  std::optional<std::vector<DrawRow>> Rows;  // none: the delivered history
  std::string Problem;                       // for the user; empty when all is well
  TicketPlace Tickets = TicketPlace::Memory;
};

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

  // Load in two steps: Read touches only `file` (this run's File(), looked up by the
  // caller: the lookup asks Qt) and this object, so the program runs it on a thread of
  // its own while Qt sets up; Apply hands its result to the session, on the session's
  // thread. Nothing else may use this object in between.
  StartupRead Read(const std::filesystem::path& file, const std::string& holder = "pentivo");
  Status Apply(Session& session, StartupRead read);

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
  Status LockFolder(const std::filesystem::path& folder, const std::string& holder,
                    int waitSeconds);

  std::filesystem::path dataFolder_;  // absolute; empty: the user's own
  StoreLock lock_;
  std::filesystem::path lockFolder_;
  std::shared_ptr<HistoryStore> store_;
  std::string notHeld_;  // why the program saves nothing this run; empty under the lock
};
