#include "app/startup_history.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/store_location.h"
#include "app/store_ticket_book.h"
#include "app/wheel_file_keeper.h"
#include "model/delivered_history.h"
#include "shell/failure_messages.h"
#include "shell/session.h"
#include "store/history_store.h"

namespace {

// The program writes; the renderer and the report only read.
StoreLock::Kind KindOf(const std::string& holder) {
  return holder == "pentivo" ? StoreLock::Kind::Program : StoreLock::Kind::Reader;
}

// What a load found wrong, joined in one message; nothing is a success.
Status Reported(const std::string& problem) {
  if (problem.empty()) return {};
  return Fail(problem);
}

StoreLock::Outcome OutcomeOf(const Status& lock) {
  return lock ? StoreLock::Outcome::Acquired : static_cast<StoreLock::Outcome>(lock.Code());
}

}  // namespace

StartupStore::StartupStore(const std::filesystem::path& dataFolder)
    : dataFolder_(dataFolder.empty() ? dataFolder : UserStoreFile(dataFolder).parent_path()) {}

std::filesystem::path StartupStore::File() const {
  return UserStoreFile(dataFolder_);
}

StartupStore::~StartupStore() {
  Close();
}

Status StartupStore::Lock(const std::string& holder, int waitSeconds) {
  return LockFolder(File().parent_path(), holder, waitSeconds);
}

Status StartupStore::LockFolder(const std::filesystem::path& folder, const std::string& holder,
                                int waitSeconds) {
  if (lock_.Held() && lockFolder_ == folder) return {};
  const StoreLock::Kind kind = KindOf(holder);
  StoreLock::Outcome outcome = lock_.Acquire(folder, holder, kind);
  // A tool run (an import) ends within moments; another copy of the program does not.
  if (outcome == StoreLock::Outcome::HeldByOther && !lock_.Holder().starts_with("pentivo ("))
    outcome = lock_.AcquireWaiting(folder, holder, waitSeconds, kind);
  lockFolder_ = outcome == StoreLock::Outcome::Acquired ? folder : std::filesystem::path();
  if (outcome == StoreLock::Outcome::Acquired) return {};
  if (outcome == StoreLock::Outcome::HeldByOther)
    return Fail(lock_.Holder(), static_cast<int>(outcome));
  return Fail(lock_.Error(), static_cast<int>(outcome));
}

StartupRead StartupStore::Read(const std::filesystem::path& file, const std::string& holder) {
  StartupRead out;
  auto report = [&out](const std::string& text) {
    out.Problem += (out.Problem.empty() ? "" : " ") + text;
  };
  auto keepRows = [&out](Result<StoredHistory>& read) {
    if (read && read->Exists) out.Rows = std::move(read->Rows);
  };
  notHeld_.clear();
  store_ = std::make_shared<HistoryStore>(file);
  const Status lock = LockFolder(file.parent_path(), holder, 0);
  const StoreLock::Outcome outcome = OutcomeOf(lock);
  const bool reader = KindOf(holder) == StoreLock::Kind::Reader;
  if (outcome == StoreLock::Outcome::NoLockFile ||
      (reader && outcome == StoreLock::Outcome::Acquired)) {
    // Read as it is, nothing changed beside it: a folder that cannot hold a lock file
    // cannot take a save either, and the renderer and the report save nothing.
    Result<StoredHistory> read = store_->LoadForReading();
    if (read)
      for (const std::string& note : read->Notes) report(note + ".");
    keepRows(read);
    std::string why = reader ? std::string("this run only reads the draws") : lock.Error();
    notHeld_ = why;
    if (!read) {
      report("Your draws in " + store_->File().string() + " could not be read (" + read.Error() +
             "); the delivered history is shown instead and nothing is saved.");
    } else if (!reader) {
      report("Your draws are shown, but new draws cannot be saved: " + why +
             ". Draws you enter are kept for this run only.");
    }
    out.Tickets = StartupRead::TicketPlace::Memory;
    return out;
  }
  if (outcome != StoreLock::Outcome::Acquired) {
    // Someone else may be writing: read what is committed, and save nothing.
    std::string why = outcome == StoreLock::Outcome::HeldByOther
                          ? "the draws are in use by " + lock.Error()
                          : lock.Error();
    notHeld_ = why;
    Result<StoredHistory> read = ReadStore(store_->File());
    keepRows(read);
    if (outcome == StoreLock::Outcome::Failed)
      report("Your draws cannot be saved: " + why +
             ". Draws you enter are kept for this run only.");
    out.Tickets = StartupRead::TicketPlace::FileReadOnly;
    return out;
  }
  Result<StoredHistory> loaded = store_->Load();
  if (!loaded) {
    // A file that cannot be opened for writing (a read-only folder or medium, a folder
    // of another user) may still be read as it is: the user's draws are shown and
    // nothing is saved. Only a file that cannot be read either gives way to the
    // delivered history.
    Result<StoredHistory> read = store_->LoadForReading();
    if (read && read->Exists) {
      std::string why = loaded.Error();
      const std::filesystem::path folder = store_->File().parent_path();
      if (::access(folder.c_str(), W_OK) != 0)
        why = "the folder " + folder.string() + " cannot be written (" + std::strerror(errno) + ")";
      notHeld_ = why;
      for (const std::string& note : read->Notes) report(note + ".");
      keepRows(read);
      report("Your draws are shown, but new draws cannot be saved: " + why +
             ". Draws you enter are kept for this run only.");
      out.Tickets = StartupRead::TicketPlace::FileReadOnly;
      return out;
    }
    report(UnusableStoreMessage(store_->File().string(), loaded.Error()));
  } else {
    for (const std::string& note : loaded->Notes) report(note + ".");
    keepRows(loaded);
  }
  out.Tickets = StartupRead::TicketPlace::Store;
  return out;
}

Status StartupStore::Apply(Session& session, StartupRead read) {
  KeepWheelsBeside(session, store_->File());
  if (read.Rows) {
    session.Draws.Load(*read.Rows);
  } else {
    LoadDeliveredHistory(session.Draws);
  }
  switch (read.Tickets) {
    case StartupRead::TicketPlace::Memory:
      break;
    case StartupRead::TicketPlace::FileReadOnly:
      session.UseTickets(std::make_shared<StoreTicketBook>(store_->File(), notHeld_));
      break;
    case StartupRead::TicketPlace::Store:
      session.UseTickets(std::make_shared<StoreTicketBook>(store_));
      break;
  }
  if (!notHeld_.empty()) {
    session.Persister = [why = notHeld_](int, const DrawRow&) -> Status { return Fail(why); };
  } else {
    // The store may close before the session ends (a signal to end): a save after it
    // says so instead of writing into a closed file.
    std::weak_ptr<HistoryStore> store = store_;
    session.Persister = [store, &session](int index, const DrawRow& numbers) -> Status {
      const std::shared_ptr<HistoryStore> open = store.lock();
      if (!open) return Fail("the program is closing");
      return open->Save(index, numbers, session.Draws.All());
    };
  }
  return Reported(read.Problem);
}

Status StartupStore::Load(Session& session, const std::string& holder) {
  return Apply(session, Read(File(), holder));
}

Result<HistoryStore*> StartupStore::Held() const {
  if (!store_ || !notHeld_.empty()) return Fail(notHeld_);
  return store_.get();
}

Status StartupStore::Follow(Session& session) {
  if (!store_ || !notHeld_.empty()) return Fail(notHeld_);
  TRY_ASSIGN(const std::vector<DrawRow> rows, store_->Current());
  session.Draws.Load(rows);
  return {};
}

void StartupStore::Close() {
  if (store_) static_cast<void>(store_->Close());
  store_.reset();
  lock_.Release();
  lockFolder_.clear();
}
