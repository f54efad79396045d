#include "app/startup_history.h"

#include <memory>

#include "app/store_location.h"
#include "app/store_ticket_book.h"
#include "app/wheel_file_keeper.h"
#include "model/delivered_history.h"
#include "shell/draw_saving.h"
#include "shell/failure_messages.h"
#include "store/history_store.h"

namespace {
StoreLock Lock;
std::filesystem::path LockFolder;
std::unique_ptr<HistoryStore> Store;
// The tickets go to the same store, under the same lock, as the draws.
std::unique_ptr<StoreTicketBook> Tickets;
std::string Problem;
// Why the program saves nothing this run; empty while it holds the lock.
std::string NotHeld;

void Report(const std::string& text) {
  Problem += (Problem.empty() ? "" : " ") + text;
}
}  // namespace

namespace {
// The program writes; the renderer and the report only read.
StoreLock::Kind KindOf(const std::string& holder) {
  return holder == "pentivo" ? StoreLock::Kind::Program : StoreLock::Kind::Reader;
}
}  // namespace

StartupLockAnswer LockStartupStore(const std::string& holder, int waitSeconds) {
  const std::filesystem::path folder = UserStoreFile().parent_path();
  if (Lock.Held() && LockFolder == folder) return {StoreLock::Outcome::Acquired, {}, {}};
  const StoreLock::Kind kind = KindOf(holder);
  StoreLock::Outcome outcome = Lock.Acquire(folder, holder, kind);
  // A tool run (an import) ends within moments; another copy of the program does not.
  if (outcome == StoreLock::Outcome::HeldByOther && !Lock.Holder().starts_with("pentivo ("))
    outcome = Lock.AcquireWaiting(folder, holder, waitSeconds, kind);
  LockFolder = outcome == StoreLock::Outcome::Acquired ? folder : std::filesystem::path();
  return {outcome, Lock.Holder(), Lock.Error()};
}

void LoadStartupHistory(const std::string& holder) {
  Problem.clear();
  KeepWheelsInUserFolder();
  NotHeld.clear();
  Store = std::make_unique<HistoryStore>(UserStoreFile());
  const StartupLockAnswer lock = LockStartupStore(holder, 0);
  const bool reader = KindOf(holder) == StoreLock::Kind::Reader;
  if (lock.Outcome == StoreLock::Outcome::NoLockFile ||
      (reader && lock.Outcome == StoreLock::Outcome::Acquired)) {
    // Read as it is, nothing changed beside it: a folder that cannot hold a lock file
    // cannot take a save either, and the renderer and the report save nothing.
    Result<StoredHistory> read = Store->LoadForReading();
    if (read && read->Exists) {
      LoadHistory(read->Rows);
      BuildRecentWindow();
    } else {
      LoadDeliveredHistory();
    }
    if (read)
      for (const std::string& note : read->Notes) Report(note + ".");
    std::string why = reader ? std::string("this run only reads the draws") : lock.Error;
    if (!read) {
      Report("Your draws in " + Store->File().string() + " could not be read (" + read.Error() +
             "); the delivered history is shown instead and nothing is saved.");
    } else if (!reader) {
      Report("Your draws are shown, but new draws cannot be saved: " + why +
             ". Draws you enter are kept for this run only.");
    }
    NotHeld = why;
    SetDrawPersister([why = std::move(why)](int, const DrawRow&) { return why; });
    return;
  }
  if (lock.Outcome != StoreLock::Outcome::Acquired) {
    // Someone else may be writing: read what is committed, and save nothing.
    std::string why = lock.Outcome == StoreLock::Outcome::HeldByOther
                          ? "the draws are in use by " + lock.Holder
                          : lock.Error;
    Result<StoredHistory> read = ReadStore(Store->File());
    if (read && read->Exists) {
      LoadHistory(read->Rows);
      BuildRecentWindow();
    } else {
      LoadDeliveredHistory();
    }
    if (lock.Outcome == StoreLock::Outcome::Failed)
      Report("Your draws cannot be saved: " + why +
             ". Draws you enter are kept for this run only.");
    Tickets = std::make_unique<StoreTicketBook>(Store->File(), why);
    UseTicketBook(Tickets.get());
    NotHeld = why;
    SetDrawPersister([why = std::move(why)](int, const DrawRow&) { return why; });
    return;
  }
  Result<StoredHistory> loaded = Store->Load();
  if (!loaded) {
    Report(UnusableStoreMessage(Store->File().string(), loaded.Error()));
    LoadDeliveredHistory();
  } else if (loaded->Exists) {
    LoadHistory(loaded->Rows);
    BuildRecentWindow();
  } else {
    LoadDeliveredHistory();
  }
  if (loaded)
    for (const std::string& note : loaded->Notes) Report(note + ".");
  Tickets = std::make_unique<StoreTicketBook>(*Store);
  UseTicketBook(Tickets.get());
  SetDrawPersister([](int index, const DrawRow& numbers) {
    const Status saved = Store->Save(index, numbers, DrawHistory);
    return saved ? std::string() : saved.Error();
  });
}

void CloseStartupHistory() {
  UseTicketBook(nullptr);
  Tickets.reset();
  if (Store) static_cast<void>(Store->Close());
  Store.reset();
  SetDrawPersister(nullptr);
  Lock.Release();
  LockFolder.clear();
}

HistoryStore* HeldStore(std::string& why) {
  why = NotHeld;
  return Store && NotHeld.empty() ? Store.get() : nullptr;
}

Status FollowStoredHistory() {
  if (!Store || !NotHeld.empty()) return Fail(NotHeld);
  Result<std::vector<DrawRow>> rows = Store->Current();
  if (!rows) return Fail(rows.Error());
  LoadHistory(*rows);
  BuildRecentWindow();
  return {};
}

std::string TakeStartupProblem() {
  std::string problem;
  problem.swap(Problem);
  return problem;
}
