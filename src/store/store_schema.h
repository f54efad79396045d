#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "model/draw_history.h"
#include "store/history_diff.h"

class Database;
class SqliteError;

// The layout of a store file and the checks every reader runs on it. Version 2 adds
// the change log to version 1's table of draws, version 3 the tickets, the prize
// table and their log (ticket_schema.h); an older file is migrated when it is opened
// for writing.

// Marks our files apart from any other SQLite database.
constexpr int StoreApplicationId = 0x50544E56;
constexpr int StoreVersion = 3;
constexpr int StoreMinimumDraws = RecentSpan;

enum class ChangeKind { NewDraw, Correction, Import, Replace, Restore, Undo };
// The word the log keeps and shows: "new", "correction", "import" ...
const char* ChangeKindName(ChangeKind kind);

// The current time in UTC as 2026-12-22T07:47:31Z.
std::string UtcTimeText();

// The reason behind an SQLite failure, in the words a user can act on.
std::string PlainReason(const SqliteError& e);

// How much of the file's structure is checked before its rows are read. Every row is
// validated as it is read either way (ReadDraws).
enum class StoreCheck {
  Header,     // application id and version only: a start after a clean end
  Quick,      // and SQLite's quick check of the draws' table: after an unclean end
  Integrity,  // and SQLite's full integrity check of the whole file: on demand
};

// Application id and version, and the structure as `check` asks; the version found
// (1 to StoreVersion).
Result<int> CheckStoreFile(Database& db, StoreCheck check = StoreCheck::Quick);
// Every draw, with the checks that only whole numbers 1..35 count (by the value's real
// type, never by conversion), five distinct per draw, indices contiguous from 0,
// StoreMinimumDraws to HistoryCapacity of them.
Result<std::vector<DrawRow>> ReadDraws(Database& db);

// Adds what a file of version `version` lacks, in one transaction; the draws stay as
// they are.
void MigrateToCurrentVersion(Database& db, int version);

// Writes `changes` into the store in the caller's transaction: the draws and the log
// rows under one new change number. Returns that number. `kind` of the draws that are
// added or changed by a save is NewDraw or Correction, chosen per draw.
std::int64_t WriteChanges(Database& db, std::span<const DrawChange> changes, ChangeKind kind);
// Only the log rows of `changes`, for a file whose draws are written already.
std::int64_t LogChanges(Database& db, std::span<const DrawChange> changes, ChangeKind kind);

// Gives the store a new random salt in its table store_owner (made if missing), in the
// caller's transaction: what tells its side files from those of another file.
void AddOwnerSalt(Database& db);

// Empties, in a copy made for backups/, what stays with the store alone: the change log
// (undo works on the store, and a log in every copy would make each as large as the
// store) and the salt (a copy put back by hand must not pass for the file it came from).
void KeepOnlyWhatBackupsHold(Database& db);

// The change log is kept to a size a start and a backup do not feel: past this many
// rows, the rows of all but the newest changes are folded into one line per day in
// the table changes_compacted (which log shows); those changes can no longer be undone
// one by one.
constexpr int LogRowsKept = 10000;
constexpr int LogRowsAfterCompaction = 5000;

// Folds the oldest rows of the log as LogRowsKept says, in one transaction of its own;
// nothing when the log is short enough.
void CompactLog(Database& db);

// One day of folded log rows.
struct CompactedDay {
  std::string Day;  // 2027-01-02
  std::int64_t Rows = 0;
  std::int64_t Changes = 0;
};
std::vector<CompactedDay> ReadCompactedDays(Database& db);

// Makes a complete new store file at `path` holding `rows` (and the log rows of
// `changes` when not empty), in the journal mode `journalMode` ("wal" or "delete"),
// checkpointed and closed so that no side file is left beside it, and synced. `also`
// writes more (the first tickets) in the same transaction, so the file is made whole
// with them or not at all.
Status CreateStoreFile(const std::filesystem::path& path, std::span<const DrawRow> rows,
                       std::span<const DrawChange> changes, ChangeKind kind,
                       const char* journalMode, const char* vfs,
                       const std::function<void(Database&)>& also = nullptr);
