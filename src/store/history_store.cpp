#include "store/history_store.h"

#include <system_error>

#include "model/delivered_history.h"
#include "store/data_files.h"
#include "store/file_owner.h"
#include "store/sqlite_db.h"
#include "store/store_backups.h"
#include "store/store_owner.h"
#include "store/ticket_schema.h"

namespace {

void ConfigureForWriting(Database& db) {
  // The one journal mode of the file's life: switching modes is itself a change that
  // can be cut off, and WAL keeps each save to one synced append.
  std::string mode;
  {
    Statement query = db.Prepare("PRAGMA journal_mode");
    if (query.Step()) mode = query.Text(0);
  }
  if (mode != "wal") db.Exec("PRAGMA journal_mode = WAL");
  db.Exec("PRAGMA synchronous = FULL");
  // A whole history and its log rows fit in memory, so an import is not spilled to
  // the -wal file page by page before it commits.
  db.Exec("PRAGMA cache_size = -16384");
}

// Side files whose database is gone must never be read with a new file of the same
// name: SQLite would replay an old -wal file onto it or roll a new one back with an
// old journal. They may hold the user's draws, so they are kept, not deleted. False
// when one could not be moved: then no new file may be made beside it.
bool PutAsideOrphans(const std::filesystem::path& file, std::vector<std::string>& notes) {
  return PutSideFilesAside(file,
                           "was left without " + file.filename().string() +
                               " (it may hold draws saved before the file was moved)",
                           notes);
}

std::string ForeignSideFiles(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  return "was written for another file at this place (" + name +
         " was replaced, for example by a copied-in backup), so " + name + " is read as it is";
}

}  // namespace

Result<StoredHistory> ReadStore(const std::filesystem::path& file) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) return StoredHistory{};
  if (!std::filesystem::is_regular_file(status)) return Fail("it is not a file");
  StoredHistory out;
  // A reader moves nothing: side files of another file are only left unread.
  const bool foreign = HasPendingSideFiles(file) && !SideFilesBelongTo(file);
  if (foreign) {
    out.Notes.push_back("the side files beside " + file.string() +
                        " were written for another file; they are not read with it (the next "
                        "change puts them into recovered/)");
  }
  try {
    Database db(file.string(), foreign ? Database::Mode::Immutable : Database::Mode::ReadOnly);
    TRY(CheckStoreFile(db));
    TRY_ASSIGN(out.Rows, ReadDraws(db));
    out.Exists = true;
    return out;
  } catch (const SqliteError& e) {
    return Fail(PlainReason(e));
  }
}

bool EndedUncleanly(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(file.string() + "-wal"), ec);
}

Result<int> CheckStore(const std::filesystem::path& file) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) return Fail("there is no store yet");
  if (!std::filesystem::is_regular_file(status)) return Fail("it is not a file");
  try {
    Database db(file.string(), Database::Mode::ReadOnly);
    TRY(CheckStoreFile(db, StoreCheck::Integrity));
    TRY_ASSIGN(const std::vector<DrawRow> rows, ReadDraws(db));
    return static_cast<int>(rows.size());
  } catch (const SqliteError& e) {
    return Fail(PlainReason(e));
  }
}

std::int64_t ChangeToUndo(std::span<const LogEntry> log) {
  std::int64_t target = 0;
  for (const LogEntry& e : log)
    if (e.Kind != "undo" && !e.Undone) target = e.Change;
  return target;
}

HistoryStore::HistoryStore(std::filesystem::path file, const char* vfs)
    : file_(std::move(file)), vfs_(vfs) {}

// Defined here because the header merely declares Database, and unique_ptr needs the complete type
// to delete it.
HistoryStore::~HistoryStore() = default;

Failure HistoryStore::Broken(const SqliteError& e) {
  // What is in memory may no longer be what is on disk: read it again before the next
  // change.
  db_.reset();
  loaded_ = false;
  return Fail(PlainReason(e) + " (" + file_.string() + ")");
}

void HistoryStore::RemoveDebris() {
  // Only this program's own temporaries, under the writers' lock: a store being made
  // (file.new) and backups being copied.
  std::filesystem::path fresh = file_;
  fresh += ".new";
  std::error_code ec;
  std::filesystem::remove(fresh, ec);
  for (const auto& side : SideFilesOf(fresh)) std::filesystem::remove(side, ec);
  RemoveInterruptedBackups(file_.parent_path() / BackupFolderName);
}

Result<StoredHistory> HistoryStore::Load() {
  db_.reset();
  loaded_ = false;
  refusal_.clear();
  readOnly_ = false;
  StoredHistory out;
  auto refuse = [&](const std::string& problem) -> Result<StoredHistory> {
    db_.reset();
    // Becomes the reason of a failed save: a clause, with no brackets of its own around
    // a reason that may hold some.
    refusal_ = file_.string() + " cannot be used: " + problem + ", so nothing is saved over it";
    return Fail(problem);
  };
  std::error_code ec;
  const auto status = std::filesystem::status(file_, ec);
  RemoveDebris();
  if (!std::filesystem::exists(status)) {
    if (!PutAsideOrphans(file_, out.Notes))
      refusal_ = out.Notes.back() + "; nothing is saved until it is moved away";
    rows_ = DeliveredHistory();
    exists_ = false;
    loaded_ = true;
    out.Rows = rows_;
    return out;
  }
  if (!std::filesystem::is_regular_file(status)) return refuse("it is not a file");
  if (HasPendingSideFiles(file_) && !SideFilesBelongTo(file_) &&
      !PutSideFilesAside(file_, ForeignSideFiles(file_), out.Notes))
    return refuse(out.Notes.back());
  std::string readOnly;
  const StoreCheck check = EndedUncleanly(file_) ? StoreCheck::Quick : StoreCheck::Header;
  try {
    // A start after a clean end does not check the file's structure: the check grows
    // with the store (5 of the 8 ms of reading 19,000 draws), and every row read is
    // validated anyway. After an unclean end SQLite has just replayed or rolled back
    // a cut-off change, and the draws' table is checked before it is believed.
    db_ = std::make_unique<Database>(file_.string(), Database::Mode::ReadWrite, vfs_);
    Result<int> version = CheckStoreFile(*db_, check);
    if (!version) return refuse(version.Error());
    try {
      ConfigureForWriting(*db_);
      if (*version < StoreVersion) MigrateToCurrentVersion(*db_, *version);
    } catch (const SqliteError& e) {
      // A read-only store of an older build is still read; only saving is refused.
      if ((e.Code() & 0xFF) != SQLITE_READONLY) throw;
      readOnly = PlainReason(e);
    }
    // Only "cannot tell" follows a failed claim, as for a store of an older build.
    if (readOnly.empty()) static_cast<void>(ClaimSideFiles(*db_, file_));
    Result<std::vector<DrawRow>> rows = ReadDraws(*db_);
    if (!rows) return refuse(rows.Error());
    rows_ = std::move(rows).Value();
    // A read-only file of the first version has no log to look at.
    lastChange_ = NewestChange();
  } catch (const SqliteError& e) {
    return refuse(PlainReason(e));
  }
  if (!readOnly.empty())
    refusal_ = readOnly + " (" + file_.string() + "), so nothing can be saved in it";
  exists_ = true;
  loaded_ = true;
  out.Exists = true;
  out.Checked = check;
  out.Rows = rows_;
  return out;
}

Result<StoredHistory> HistoryStore::LoadForReading() {
  db_.reset();
  loaded_ = false;
  refusal_.clear();
  readOnly_ = true;
  StoredHistory out;
  std::error_code ec;
  const auto status = std::filesystem::status(file_, ec);
  if (!std::filesystem::exists(status)) {
    rows_ = DeliveredHistory();
    exists_ = false;
    loaded_ = true;
    out.Rows = rows_;
    return out;
  }
  if (!std::filesystem::is_regular_file(status)) return Fail("it is not a file");
  const bool foreign = HasPendingSideFiles(file_) && !SideFilesBelongTo(file_);
  if (foreign) {
    out.Notes.push_back("the side files beside " + file_.string() +
                        " were written for another file; they are not read with it (the next "
                        "change puts them into recovered/)");
  }
  try {
    try {
      // Without side files the file is whole, and opening it immutable leaves none
      // behind (a plain read-only open of a WAL file makes both).
      bool whole = true;
      for (const auto& side : SideFilesOf(file_))
        whole = whole && !std::filesystem::exists(std::filesystem::symlink_status(side, ec));
      db_ = std::make_unique<Database>(
          file_.string(), foreign || whole ? Database::Mode::Immutable : Database::Mode::ReadOnly,
          vfs_);
      TRY(CheckStoreFile(*db_));
    } catch (const SqliteError& e) {
      // A folder that cannot hold the -shm file: the file alone, as it is on the disk.
      if (foreign) throw;
      db_ = std::make_unique<Database>(file_.string(), Database::Mode::Immutable, vfs_);
      TRY(CheckStoreFile(*db_));
      if (HasPendingSideFiles(file_)) {
        out.Notes.push_back("changes waiting in the side files of " + file_.string() +
                            " cannot be read here (" + PlainReason(e) +
                            "); the draws are read as the file itself holds them");
      }
    }
    TRY_ASSIGN(rows_, ReadDraws(*db_));
  } catch (const SqliteError& e) {
    db_.reset();
    return Fail(PlainReason(e));
  }
  exists_ = true;
  loaded_ = true;
  out.Exists = true;
  out.Rows = rows_;
  return out;
}

Status HistoryStore::EnsureLoaded() {
  if (!refusal_.empty()) return Fail(refusal_);
  if (loaded_) return {};
  if (Result<StoredHistory> loaded = Load(); !loaded) return Fail(refusal_);
  return {};
}

Result<Database*> HistoryStore::OpenDatabase() {
  TRY(EnsureLoaded());
  if (!exists_) return static_cast<Database*>(nullptr);
  if (!db_ && !Load()) return Fail(refusal_);
  return db_.get();
}

Status HistoryStore::Write(const std::function<void(Database&)>& write) {
  TRY_ASSIGN(Database* const db, OpenDatabase());
  // The records written need the draws they belong to beside them: the history in
  // use becomes the file, with no change of the draws logged for it.
  if (db == nullptr) return Create(rows_, {}, ChangeKind::Replace, write);
  try {
    Transaction t(*db);
    write(*db);
    t.Commit();
  } catch (const SqliteError& e) {
    return Broken(e);
  }
  return {};
}

Result<std::vector<DrawRow>> HistoryStore::Current() {
  TRY(EnsureLoaded());
  return rows_;
}

bool HistoryStore::Exists() {
  return EnsureLoaded() && exists_;
}

Status HistoryStore::Create(std::span<const DrawRow> rows, std::span<const DrawChange> changes,
                            ChangeKind kind, const std::function<void(Database&)>& also) {
  if (readOnly_) return Fail(file_.string() + " was opened for reading only; nothing was changed");
  // Built beside the target and renamed into place, so a crash never leaves a
  // half-made store where the program looks for one.
  std::filesystem::path fresh = file_;
  fresh += ".new";
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (Status made = CreateStoreFile(fresh, rows, changes, kind, "wal", vfs_, also); !made)
    return made;
  std::vector<std::string> notes;
  if (!PutAsideOrphans(file_, notes)) {
    std::filesystem::remove(fresh, ec);
    return Fail(notes.back());
  }
  std::filesystem::rename(fresh, file_, ec);
  if (ec) {
    std::filesystem::remove(fresh, ec);
    return Fail("the file " + file_.string() + " cannot be created");
  }
  MatchFolderOwner(file_);
  // The new file is in place: a failed sync of the folder no longer undoes the change.
  if (Status synced = SyncPath(file_.parent_path()); !synced) warning_ = synced.Error();
  // Its writer records it as the owner of the side files at once: the program's next
  // start then finds the record in place, instead of writing and syncing one before
  // it can show the draws (an import's new file is such a file). A record that could
  // not be written only leaves that to the next writer.
  try {
    Database db(file_.string(), Database::Mode::ReadWrite, vfs_);
    static_cast<void>(ClaimSideFiles(db, file_));
  } catch (const SqliteError&) {
  }
  rows_.assign(rows.begin(), rows.end());
  exists_ = true;
  loaded_ = false;  // opened again, in its own mode, at the next change
  return {};
}

std::int64_t HistoryStore::NewestChange() {
  // SQLite's count of commits by other connections: the log itself is not read (a
  // start reads no more than the draws), and this connection's own saves leave it.
  return db_->PragmaInteger("data_version");
}

Status HistoryStore::Apply(const HistoryDiff& diff, ChangeKind kind, std::int64_t undoes) {
  if (readOnly_) return Fail(file_.string() + " was opened for reading only; nothing was changed");
  if (!db_) {
    if (Result<StoredHistory> loaded = Load(); !loaded) return Fail(refusal_);
  }
  bool changedElsewhere = false;
  try {
    Transaction t(*db_);
    // Inside the write transaction: nothing can come between this look and the write.
    changedElsewhere = NewestChange() != lastChange_;
    if (changedElsewhere) throw SqliteError(SQLITE_ABORT, "changed elsewhere");
    const std::int64_t change = WriteChanges(*db_, diff.Changes, kind);
    if (undoes > 0) {
      Statement mark = db_->Prepare("UPDATE changes SET undone = ?1 WHERE change = ?2");
      mark.Bind(1, change).Bind(2, undoes);
      mark.Step();
    }
    t.Commit();
  } catch (const SqliteError& e) {
    if (!changedElsewhere) return Broken(e);
    // What this process shows is not what is stored: every later save would be made
    // against draws it never read, so all are refused until the store is read again.
    db_.reset();
    refusal_ = "the draws in " + file_.string() +
               " were changed by another program since they were read; nothing is written "
               "over them until they are read again";
    return Fail(refusal_);
  }
  // After the change and apart from it: a log that cannot be folded now is folded at
  // a later change, and the change stands.
  try {
    CompactLog(*db_);
  } catch (const SqliteError& e) {
    warning_ = "the change log could not be shortened (" + PlainReason(e) + ")";
  }
  for (const DrawChange& c : diff.Changes) {
    if (c.New && static_cast<std::size_t>(c.Index) < rows_.size())
      rows_[static_cast<std::size_t>(c.Index)] = *c.New;
    else if (c.New)
      rows_.push_back(*c.New);
  }
  rows_.resize(rows_.size() - static_cast<std::size_t>(diff.Removed));
  return {};
}

Status HistoryStore::Save(int index, const DrawRow& numbers, std::span<const DrawRow> history) {
  if (Status ready = EnsureLoaded(); !ready) return ready;
  if (!exists_) {
    const HistoryDiff diff = DiffHistories(rows_, history);
    return Create(history, diff.Changes, ChangeKind::NewDraw);
  }
  if (!db_ && !Load()) return Fail(refusal_);
  if (index < 0 || index > static_cast<int>(rows_.size()))
    return Fail("draw " + std::to_string(index) + " does not follow the stored draws");
  HistoryDiff diff;
  const bool added = index == static_cast<int>(rows_.size());
  diff.Changes.push_back(
      {index, added ? std::nullopt : std::optional<DrawRow>(rows_[static_cast<std::size_t>(index)]),
       numbers});
  (added ? diff.Added : diff.Changed) = 1;
  return Apply(diff, ChangeKind::NewDraw, 0);
}

Result<HistoryDiff> HistoryStore::Replace(std::span<const DrawRow> rows, ChangeKind kind) {
  TRY(EnsureLoaded());
  HistoryDiff diff = DiffHistories(rows_, rows);
  if (!exists_) {
    TRY(Create(rows, diff.Changes, kind));
    return diff;
  }
  if (diff.Empty()) return diff;
  TRY(Apply(diff, kind, 0));
  return diff;
}

Status HistoryStore::ReplaceAll(std::span<const DrawRow> rows) {
  TRY(Replace(rows, ChangeKind::Replace));
  return {};
}

Result<std::vector<CompactedDay>> HistoryStore::CompactedLog() {
  TRY(EnsureLoaded());
  if (!exists_ || !db_) return std::vector<CompactedDay>();
  try {
    return ReadCompactedDays(*db_);
  } catch (const SqliteError& e) {
    return Broken(e);
  }
}

Result<std::vector<LogEntry>> HistoryStore::Log() {
  TRY(EnsureLoaded());
  std::vector<LogEntry> entries;
  if (!exists_) return entries;
  if (!db_ && !Load()) return Fail(refusal_);
  try {
    Statement rows =
        db_->Prepare("SELECT change, time, kind, idx, old, new, undone FROM changes ORDER BY seq");
    while (rows.Step()) {
      LogEntry e;
      e.Change = rows.Integer(0);
      e.Time = rows.Text(1);
      e.Kind = rows.Text(2);
      e.Index = static_cast<int>(rows.Integer(3));
      for (int column : {4, 5}) {
        std::optional<DrawRow>& numbers = column == 4 ? e.Old : e.New;
        if (rows.Type(column) == SQLITE_NULL) continue;
        numbers = ParseNumbersText(rows.Text(column));
        if (!numbers || rows.Type(column) != SQLITE_TEXT)
          return Fail("the change log of " + file_.string() + " is damaged at draw " +
                      std::to_string(e.Index));
      }
      e.Undone = rows.Type(6) != SQLITE_NULL;
      entries.push_back(std::move(e));
    }
  } catch (const SqliteError& e) {
    return Broken(e);
  }
  return entries;
}

Result<std::optional<UndoOutcome>> HistoryStore::PlanUndo() {
  TRY_ASSIGN(const std::vector<LogEntry> log, Log());
  const std::int64_t target = ChangeToUndo(log);
  // The two logs share their change numbers: the newer change of either is undone.
  if (exists_ && db_) {
    try {
      if (const std::int64_t own = TicketUndoTarget(*db_); own > target) {
        UndoOutcome tickets;
        tickets.TicketChange = own;
        return std::optional<UndoOutcome>(std::move(tickets));
      }
    } catch (const SqliteError& e) {
      return Broken(e);
    }
  }
  if (target == 0) return std::optional<UndoOutcome>();
  // The history before the change: its log rows hold every draw it touched, with the
  // numbers it found there (the same history as the backup made before an import).
  UndoOutcome outcome;
  outcome.Change = target;
  std::size_t added = 0;
  std::size_t removed = 0;
  for (const LogEntry& e : log) {
    if (e.Change != target) continue;
    added += e.Old ? 0 : 1;
    removed += e.New ? 0 : 1;
  }
  auto mismatch = [&](int index) {
    return Fail("the store " + file_.string() + " does not match its change log at draw " +
                std::to_string(index) + "; nothing was undone");
  };
  if (added > rows_.size()) return mismatch(static_cast<int>(rows_.size()));
  const std::size_t kept = rows_.size() - added;
  for (const LogEntry& e : log) {
    if (e.Change != target) continue;
    outcome.Kind = e.Kind;
    outcome.Time = e.Time;
    const auto at = static_cast<std::size_t>(e.Index);
    // Exactly what the change wrote: a draw it added is one of the last ones and holds
    // its numbers, one it changed holds them, one it removed is gone.
    bool matches = false;
    if (e.New && !e.Old)
      matches = at >= kept && at < rows_.size() && rows_[at] == *e.New;
    else if (e.New)
      matches = at < kept && rows_[at] == *e.New;
    else
      matches = at >= kept;
    if (!matches) return mismatch(e.Index);
  }
  std::vector<DrawRow> before = rows_;
  before.resize(kept + removed, DrawRow{});
  for (const LogEntry& e : log) {
    if (e.Change != target || !e.Old) continue;
    if (static_cast<std::size_t>(e.Index) >= before.size())
      return Fail("the change log of " + file_.string() + " is damaged at draw " +
                  std::to_string(e.Index) + "; nothing was undone");
    before[static_cast<std::size_t>(e.Index)] = *e.Old;
  }
  for (const DrawRow& row : before)
    if (!IsValidDraw(row))
      return Fail("the change log of " + file_.string() + " leaves a gap; nothing was undone");
  outcome.Diff = DiffHistories(rows_, before);
  return std::optional<UndoOutcome>(std::move(outcome));
}

Status HistoryStore::ApplyUndo(UndoOutcome& plan) {
  if (plan.TicketChange != 0) {
    if (readOnly_ || !db_)
      return Fail(file_.string() + " is not open for changes; nothing was undone");
    try {
      Transaction t(*db_);
      TRY_ASSIGN(TicketUndo undone, UndoTicketChange(*db_, plan.TicketChange));
      t.Commit();
      plan.Kind = undone.Kind;
      plan.Time = undone.Time;
      plan.Tickets = undone.What;

    } catch (const SqliteError& e) {
      return Broken(e);
    }
    return {};
  }
  return Apply(plan.Diff, ChangeKind::Undo, plan.Change);
}

Result<std::optional<UndoOutcome>> HistoryStore::Undo() {
  Result<std::optional<UndoOutcome>> plan = PlanUndo();
  if (!plan || !*plan) return plan;
  TRY(ApplyUndo(**plan));
  return plan;
}

Result<std::string> HistoryStore::BackUp(const std::filesystem::path& folder, int keep) {
  TRY(EnsureLoaded());
  if (!exists_) return BackUpRows(rows_, folder, keep);
  if (!db_ && !Load()) return Fail(refusal_);
  return BackUpDatabase(*db_, folder, keep);
}

std::string HistoryStore::TakeWarning() {
  std::string warning;
  warning.swap(warning_);
  return warning;
}

Status HistoryStore::Close() {
  if (!db_) return {};
  Status result;
  try {
    db_->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const SqliteError& e) {
    result = Fail(PlainReason(e) + " (" + file_.string() + ")");
  }
  db_.reset();
  loaded_ = false;
  return result;
}
