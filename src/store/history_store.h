#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "model/draw_history.h"
#include "store/history_diff.h"
#include "store/store_schema.h"

class Database;

// The user's draws in an SQLite file: a table of draws by index and a log of every
// change made to them. The file stays in WAL mode for its whole life; each change is
// one transaction that also appends its log rows, so a crash leaves the history and
// its log before or after the change, never a mix.
//
// Writers hold the StoreLock of the file's folder; the store itself does not take it.
// Loading opens the file read-write, so SQLite can roll back a change that was cut
// off or replay the changes saved in the -wal file; a file is refused only for what
// is really wrong with it, and is then left byte for byte as it was.

struct StoredHistory {
  bool Exists = false;             // false: there is no file, the delivered history holds
  std::vector<DrawRow> Rows;       // the history the program works on
  std::vector<std::string> Notes;  // what was put aside on the way, for the user
  // How much of the file's structure was checked before its rows were read.
  StoreCheck Checked = StoreCheck::Header;
};

struct LogEntry {
  std::int64_t Change = 0;  // the rows of one change share this number
  std::string Time;         // UTC, 2026-12-22T07:47:31Z
  std::string Kind;         // "new", "correction", "import", "replace", "restore", "undo"
  int Index = 0;
  std::optional<DrawRow> Old;
  std::optional<DrawRow> New;
  bool Undone = false;
};

// What an undo did: the change it reverted and the draws that moved back, or for a
// change of the tickets what came back ("ticket 3 taken out").
struct UndoOutcome {
  std::int64_t Change = 0;        // the change of the draws' log reverted
  std::int64_t TicketChange = 0;  // or the change of the tickets' log
  std::string Warning;            // saved, but a step after it failed: what; empty when none
  std::string Kind;
  std::string Time;
  HistoryDiff Diff;
  std::string Tickets;
};

// The change an undo reverts: the newest that is no undo itself and was not undone
// (so undo again walks further back); 0 for none.
std::int64_t ChangeToUndo(std::span<const LogEntry> log);

// Opens `file` read-only and runs every check (for backups, and for a reader that
// does not hold the lock). No file is an empty-rows success with Exists false.
Result<StoredHistory> ReadStore(const std::filesystem::path& file);

// Whether the last program to write `file` ended without closing it: its -wal file,
// which a clean close folds in and removes, is still there.
bool EndedUncleanly(const std::filesystem::path& file);

// The whole file checked as on demand (`pentivo-data check`): SQLite's integrity check
// of every table and every draw read and validated. The draws' count, or the reason.
Result<int> CheckStore(const std::filesystem::path& file);

class HistoryStore {
 public:
  // `vfs` is a registered SQLite VFS for tests; null is the system's.
  explicit HistoryStore(std::filesystem::path file, const char* vfs = nullptr);
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  const std::filesystem::path& File() const { return file_; }

  // Reads the file (recovering what SQLite can) and keeps it open for the saves. Side
  // files without their database are moved into recovered/ beside it, with a note. A
  // damaged file makes every later write refuse.
  Result<StoredHistory> Load();
  // Reads the file and changes nothing at all, not even its side files: no migration,
  // no recovery written back, nothing put aside. Side files of another file are left
  // unread; where SQLite cannot read beside them (a read-only folder) the file is read
  // as it is on the disk. Every later write is refused.
  Result<StoredHistory> LoadForReading();

  // Commits the draw `index` (a changed one below the stored count, or the next one)
  // with its log row in one transaction. Without a file, first creates it holding the
  // whole `history` (which already contains the draw).
  Status Save(int index, const DrawRow& numbers, std::span<const DrawRow> history);

  // Makes `rows` the stored history in one transaction, logged under `kind`, draw by
  // draw. Returns what changed (nothing is written when nothing does).
  Result<HistoryDiff> Replace(std::span<const DrawRow> rows, ChangeKind kind);
  Status ReplaceAll(std::span<const DrawRow> rows);

  // Reverts the newest change not yet undone (an undo is never undone itself: undo
  // again walks further back), logged as "undo". None when there is nothing to undo.
  Result<std::optional<UndoOutcome>> Undo();
  // What Undo would do, checked against the stored draws, with nothing written: none
  // when there is nothing to undo; a refusal when the draws are not exactly what the
  // change wrote (then undo would remove or restore draws it never touched).
  Result<std::optional<UndoOutcome>> PlanUndo();
  // Carries out a plan of PlanUndo; a ticket change's plan learns what it put back.
  Status ApplyUndo(UndoOutcome& plan);

  Result<std::vector<LogEntry>> Log();
  // The days whose log rows were folded to keep the log short, oldest first.
  Result<std::vector<CompactedDay>> CompactedLog();

  // The history as stored (or the delivered one without a file), after a Load.
  Result<std::vector<DrawRow>> Current();
  bool Exists();

  // Copies the current history into `folder` (SQLite's backup API, so the copy is a
  // consistent snapshot) as draws-YYYYMMDDTHHMMSSZ.sqlite, keeping the newest
  // `keep`. Returns the file name.
  Result<std::string> BackUp(const std::filesystem::path& folder, int keep);

  // Folds the -wal file into the database and closes it, leaving no side file.
  Status Close();

  // For the other records the file keeps beside the draws (the tickets,
  // store/history_store_tickets.h): the open database after a Load, null when there
  // is no file.
  Result<Database*> OpenDatabase();
  // Runs `write` in one transaction; without a file, in the transaction that makes
  // the file from the history in use, so a cut-off first write leaves no file.
  Status Write(const std::function<void(Database&)>& write);
  // What an SQLite error means for the user; the file is read again before the next
  // change, since what is in memory may no longer be what is on the disk.
  Failure Broken(const SqliteError& e);

  // After a change that succeeded: what failed after its commit (the change is saved
  // all the same), once; empty when nothing did.
  std::string TakeWarning();

 private:
  Status EnsureLoaded();
  void RemoveDebris();
  Status Create(std::span<const DrawRow> rows, std::span<const DrawChange> changes, ChangeKind kind,
                const std::function<void(Database&)>& also = nullptr);
  Status Apply(const HistoryDiff& diff, ChangeKind kind, std::int64_t undoes);
  std::int64_t NewestChange();

  std::filesystem::path file_;
  const char* vfs_;
  bool loaded_ = false;
  bool exists_ = false;
  bool readOnly_ = false;
  std::vector<DrawRow> rows_;
  // The store's data version when rows_ was read: a save checks it inside its write
  // transaction, so it never writes over draws another program changed meanwhile.
  std::int64_t lastChange_ = 0;
  std::string refusal_;
  std::string warning_;
  std::unique_ptr<Database> db_;
};
