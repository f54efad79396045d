/*
 * Builds, checks, reads, migrates and trims the SQLite file that holds the draws and the log of
 * changes to them. A file is meant to pass CheckStoreFile before ReadDraws turns its rows into a
 * gapless vector; edits go through WriteChanges, which alters the draws and then has LogChanges
 * record them under one change number. CompactLog, MigrateToCurrentVersion and CreateStoreFile
 * open their own transaction, while WriteChanges, LogChanges and AddOwnerSalt rely on the
 * caller's. Bad content comes back as a failed Result, but a SqliteError passes through to the
 * caller except in CreateStoreFile, which turns it into text with PlainReason.
 */
#include "store/store_schema.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>
#include <system_error>

#include "store/data_files.h"
#include "store/sqlite_db.h"
#include "store/ticket_schema.h"

namespace {

// STRICT makes SQLite refuse a value of the wrong type, and the ten comparisons cover each pair of
// the five numbers. Their order within a draw is not constrained.
constexpr const char* DrawsSchema =
    "CREATE TABLE draws ("
    " idx INTEGER PRIMARY KEY CHECK (idx >= 0 AND idx < 19055),"
    " n1 INTEGER NOT NULL CHECK (n1 BETWEEN 1 AND 35),"
    " n2 INTEGER NOT NULL CHECK (n2 BETWEEN 1 AND 35),"
    " n3 INTEGER NOT NULL CHECK (n3 BETWEEN 1 AND 35),"
    " n4 INTEGER NOT NULL CHECK (n4 BETWEEN 1 AND 35),"
    " n5 INTEGER NOT NULL CHECK (n5 BETWEEN 1 AND 35),"
    " CHECK (n1 <> n2 AND n1 <> n3 AND n1 <> n4 AND n1 <> n5 AND n2 <> n3 AND n2 <> n4"
    "        AND n2 <> n5 AND n3 <> n4 AND n3 <> n5 AND n4 <> n5)"
    ") STRICT";

// One row per draw a change touched; the rows of one change share its number, and
// `undone` names the change that reverted it.
constexpr const char* ChangesSchema =
    "CREATE TABLE changes ("
    " seq INTEGER PRIMARY KEY,"
    " change INTEGER NOT NULL,"
    " time TEXT NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('new', 'correction', 'import', 'replace', 'restore',"
    "                                    'undo')),"
    " idx INTEGER NOT NULL,"
    " old TEXT,"
    " new TEXT,"
    " undone INTEGER"
    ") STRICT";

// One row: the salt of this file, which no copy of it in backups/ keeps.
constexpr const char* OwnerSchema =
    "CREATE TABLE IF NOT EXISTS store_owner (salt INTEGER NOT NULL) STRICT";

// The numbered parameters are used twice, so one set of six binds serves both the insert and the
// overwrite of an existing idx.
constexpr const char* Upsert =
    "INSERT INTO draws (idx, n1, n2, n3, n4, n5) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
    " ON CONFLICT (idx) DO UPDATE SET n1 = ?2, n2 = ?3, n3 = ?4, n4 = ?5, n5 = ?6";

void BindDraw(Statement& s, int index, const DrawRow& row) {
  s.Bind(1, index);
  for (int j = 0; j < 5; ++j) s.Bind(j + 2, row[static_cast<std::size_t>(j)]);
}

// An absent row is stored as NULL: in `old` it means the draw did not exist before, in `new` that
// the change removed it.
void BindNumbers(Statement& s, int parameter, const std::optional<DrawRow>& row) {
  if (row)
    s.Bind(parameter, std::string_view(NumbersText(row)));
  else
    s.BindNull(parameter);
}

}  // namespace

// These words must stay equal to the CHECK list of the changes table; a kind without a case here
// would yield "?", which that CHECK rejects.
const char* ChangeKindName(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::NewDraw:
      return "new";
    case ChangeKind::Correction:
      return "correction";
    case ChangeKind::Import:
      return "import";
    case ChangeKind::Replace:
      return "replace";
    case ChangeKind::Restore:
      return "restore";
    case ChangeKind::Undo:
      return "undo";
  }
  return "?";
}

// The first ten characters are the day, which CompactLog cuts out with substr to group the log, so
// the format cannot change without that query.
std::string UtcTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string PlainReason(const SqliteError& e) {
  // What the system said comes first: a read that failed with EIO can make SQLite see
  // a page it could not check as damaged, and a healthy file must not be called so.
  if (e.SystemError() == EIO || (e.Code() & 0xFF) == SQLITE_IOERR)
    return std::string("an I/O error occurred while reading or writing the disk (") +
           std::strerror(e.SystemError() != 0 ? e.SystemError() : EIO) + ")";
  if (e.SystemError() == ENOSPC || e.SystemError() == EDQUOT) return "the disk is full";
  // The full extended code is looked at before its low byte: SQLITE_READONLY_ROLLBACK is 776, and
  // 776 & 0xFF is 8, plain SQLITE_READONLY, which would lose the more exact reason.
  switch (e.Code()) {
    case SQLITE_READONLY_ROLLBACK:
      return "a change that was interrupted must be rolled back, but the file or its folder "
             "is read-only";
    case SQLITE_READONLY_RECOVERY:
      return "saved changes wait in its -wal file, but the file or its folder is read-only";
    default:
      break;
  }
  switch (e.Code() & 0xFF) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
      return "the file or its folder is read-only";
    case SQLITE_CANTOPEN:
      return "the file cannot be opened or created";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program holds the file locked";
    case SQLITE_PERM:
      return "permission was denied";
    case SQLITE_NOTADB:
      return "it is not a draw store (not an SQLite database)";
    case SQLITE_CORRUPT:
      return "it is damaged (the database image is malformed)";
    default:
      return e.what();
  }
}

// Returns the version found, from 1 to StoreVersion, so that the caller can tell whether the file
// needs MigrateToCurrentVersion. The cheap header tests come first, so a foreign database is
// refused before its pages are checked.
Result<int> CheckStoreFile(Database& db, StoreCheck check) {
  if (db.PragmaInteger("application_id") != StoreApplicationId)
    return Fail("it is not a draw store of this program");
  const auto version = db.PragmaInteger("user_version");
  if (version < 1 || version > StoreVersion)
    return Fail("it has version " + std::to_string(version) +
                ", this program reads versions 1 to " + std::to_string(StoreVersion));
  if (check != StoreCheck::Header) {
    // The quick check looks at the draws only; the log is checked as it is read.
    // Checking it here too would double the time of a start for a table the start
    // never reads.
    Statement verdicts = db.Prepare(check == StoreCheck::Integrity ? "PRAGMA integrity_check"
                                                                   : "PRAGMA quick_check(draws)");
    // A sound file gives the single row "ok"; a damaged one gives a row per problem, of which the
    // first is reported.
    const std::string verdict = verdicts.Step() ? verdicts.Text(0) : std::string("no answer");
    if (verdict != "ok") return Fail("it is damaged (" + verdict + ")");
  }
  return static_cast<int>(version);
}

Result<std::vector<DrawRow>> ReadDraws(Database& db) {
  Statement rows = db.Prepare("SELECT idx, n1, n2, n3, n4, n5 FROM draws ORDER BY idx");
  std::vector<DrawRow> out;
  while (rows.Step()) {
    if (rows.Type(0) != SQLITE_INTEGER) return Fail("a draw has an index that is not a number");
    const auto index = rows.Integer(0);
    // Rows arrive in idx order, so each index must equal the number of draws read so far. With
    // indexes 0, 1, 3 the third row meets a size of 2 and the message names draw 2 as missing.
    if (index != static_cast<std::int64_t>(out.size()))
      return Fail("draw " + std::to_string(out.size()) + " is missing");
    if (static_cast<int>(out.size()) >= HistoryCapacity)
      return Fail("it holds more than " + std::to_string(HistoryCapacity) + " draws");
    DrawRow row{};
    for (int j = 0; j < 5; ++j) {
      if (rows.Type(j + 1) != SQLITE_INTEGER)
        return Fail("draw " + std::to_string(index) + " holds \"" + rows.Text(j + 1).substr(0, 20) +
                    "\", not a whole number");
      // The range is tested before narrowing to eight bits, since 257 would otherwise become 1 and
      // look like a proper number. Anything out of range turns into 0 for the validity test below.
      const auto v = rows.Integer(j + 1);
      row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(v >= 1 && v <= 35 ? v : 0);
    }
    if (!IsValidDraw(row))
      return Fail("draw " + std::to_string(index) +
                  " does not hold five different numbers 1 to 35");
    out.push_back(row);
  }
  if (static_cast<int>(out.size()) < StoreMinimumDraws)
    return Fail("it holds only " + std::to_string(out.size()) + " draws, fewer than " +
                std::to_string(StoreMinimumDraws));
  return out;
}

namespace {

std::int64_t NewSalt() {
  std::uint64_t salt = 0;
  // A failed or short getrandom falls back to two 32-bit values joined into one of 64 bits.
  if (::getrandom(&salt, sizeof salt, 0) != static_cast<ssize_t>(sizeof salt))
    salt = static_cast<std::uint64_t>(std::random_device{}()) << 32 | std::random_device{}();
  // Dropping one bit leaves 63, so the salt is never negative as a signed SQLite integer.
  return static_cast<std::int64_t>(salt >> 1);
}

// Asking the schema first lets callers treat a missing table as an ordinary case; preparing a
// statement on it would be an error.
bool HasTable(Database& db, const char* name) {
  Statement query =
      db.Prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1");
  query.Bind(1, std::string_view(name));
  return query.Step() && query.Integer(0) > 0;
}

}  // namespace

// Clearing the table first leaves exactly one row, whatever was there, so a reader that takes a
// single row cannot pick up an older salt. Run it inside a transaction, or a cut after the DELETE
// leaves no salt.
void AddOwnerSalt(Database& db) {
  db.Exec(OwnerSchema);
  db.Exec("DELETE FROM store_owner");
  Statement insert = db.Prepare("INSERT INTO store_owner (salt) VALUES (?1)");
  insert.Bind(1, NewSalt());
  insert.Step();
}

constexpr const char* CompactedSchema =
    "CREATE TABLE IF NOT EXISTS changes_compacted ("
    " day TEXT PRIMARY KEY, rows INTEGER NOT NULL, changes INTEGER NOT NULL) STRICT";

// Folds the oldest changes into per-day totals once the log exceeds LogRowsKept rows. The totals
// and the deletion share a transaction, so an interruption neither loses rows nor counts them
// twice.
void CompactLog(Database& db) {
  Statement count = db.Prepare("SELECT count(*) FROM changes");
  if (!count.Step() || count.Integer(0) <= LogRowsKept) return;
  // Whole changes only: the cut lies at the change of the row that many from the end.
  Statement cut = db.Prepare("SELECT change FROM changes ORDER BY seq DESC LIMIT 1 OFFSET ?1");
  // If three rows were to be kept, the offset would be 2: for rows of changes 5, 6, 6, 7, 7 the
  // third from the end belongs to change 6, so only change 5 is folded and four rows remain.
  cut.Bind(1, LogRowsAfterCompaction - 1);
  if (!cut.Step()) return;
  const std::int64_t first = cut.Integer(0);
  Transaction t(db);
  db.Exec(CompactedSchema);
  // A day may be folded in several runs, hence the adding on conflict. The rows LogChanges writes
  // for one change share a time, so a change falls within one day and is not counted under two.
  Statement fold = db.Prepare(
      "INSERT INTO changes_compacted (day, rows, changes)"
      " SELECT substr(time, 1, 10), count(*), count(DISTINCT change) FROM changes"
      " WHERE change < ?1 GROUP BY 1 ORDER BY 1"
      " ON CONFLICT (day) DO UPDATE SET rows = rows + excluded.rows,"
      " changes = changes + excluded.changes");
  fold.Bind(1, first);
  fold.Step();
  Statement drop = db.Prepare("DELETE FROM changes WHERE change < ?1");
  drop.Bind(1, first);
  drop.Step();
  t.Commit();
}

std::vector<CompactedDay> ReadCompactedDays(Database& db) {
  std::vector<CompactedDay> days;
  if (!HasTable(db, "changes_compacted")) return days;
  Statement rows = db.Prepare("SELECT day, rows, changes FROM changes_compacted ORDER BY day");
  while (rows.Step()) days.push_back({rows.Text(0), rows.Integer(1), rows.Integer(2)});
  return days;
}

void KeepOnlyWhatBackupsHold(Database& db) {
  // Every other table (draws, and whatever a later version adds) stays as it is.
  std::int64_t logRows = 0;
  // The rows are counted before the deletion below, because the count decides whether to compact
  // the file. VACUUM fails inside a transaction, so the caller must have none open.
  if (HasTable(db, "changes")) {
    Statement count = db.Prepare("SELECT count(*) FROM changes");
    logRows = count.Step() ? count.Integer(0) : 0;
  }
  for (const char* table : {"changes", "changes_compacted", "store_owner"})
    if (HasTable(db, table)) db.Exec(std::string("DELETE FROM ") + table);
  // Rewriting the copy pays only where the log took real room; a short log leaves a
  // few free pages.
  if (logRows > 1000) db.Exec("VACUUM");
}

// `version` must be the one the file really has: ChangesSchema has no IF NOT EXISTS and fails if
// the table is there. The new user_version commits together with the tables, so an interrupted
// migration leaves the old version and can be run again.
void MigrateToCurrentVersion(Database& db, int version) {
  Transaction t(db);
  if (version < 2) db.Exec(ChangesSchema);
  CreateTicketTables(db);
  db.Exec("PRAGMA user_version = " + std::to_string(StoreVersion));
  t.Commit();
}

std::int64_t LogChanges(Database& db, std::span<const DrawChange> changes, ChangeKind kind) {
  const std::int64_t change = NextChangeNumber(db);
  Statement log = db.Prepare(
      "INSERT INTO changes (change, time, kind, idx, old, new) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  const std::string time = UtcTimeText();
  for (const DrawChange& c : changes) {
    ChangeKind shown = kind;
    // Under either of these kinds each row is labelled by its own content: in one save, a draw
    // with an old value is logged as a correction and one without as new. Other kinds are logged
    // as given.
    if (kind == ChangeKind::NewDraw || kind == ChangeKind::Correction)
      shown = c.Old ? ChangeKind::Correction : ChangeKind::NewDraw;
    log.Bind(1, change).Bind(2, std::string_view(time)).Bind(3, ChangeKindName(shown));
    log.Bind(4, c.Index);
    BindNumbers(log, 5, c.Old);
    BindNumbers(log, 6, c.New);
    log.Step();
    // A statement that has been stepped must be reset before it accepts new values.
    log.Reset();
  }
  return change;
}

// Without an open transaction each statement would commit by itself, and an interruption could
// leave draws altered with no log entry. Returns the number under which the change was logged.
std::int64_t WriteChanges(Database& db, std::span<const DrawChange> changes, ChangeKind kind) {
  Statement upsert = db.Prepare(Upsert);
  Statement remove = db.Prepare("DELETE FROM draws WHERE idx = ?1");
  for (const DrawChange& c : changes) {
    if (c.New) {
      BindDraw(upsert, c.Index, *c.New);
      upsert.Step();
      upsert.Reset();
    } else {
      remove.Bind(1, c.Index);
      remove.Step();
      remove.Reset();
    }
  }
  return LogChanges(db, changes, kind);
}

// Replaces whatever lies at `path`. The position of a row in `rows` becomes its idx, while
// `changes` is only logged and not applied to the draws.
Status CreateStoreFile(const std::filesystem::path& path, std::span<const DrawRow> rows,
                       std::span<const DrawChange> changes, ChangeKind kind,
                       const char* journalMode, const char* vfs,
                       const std::function<void(Database&)>& also) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // An old -wal or journal left under this name could be replayed into the new file.
  for (const auto& side : SideFilesOf(path)) std::filesystem::remove(side, ec);
  try {
    Database db(path.string(), Database::Mode::Create, vfs);
    // The journal mode is set before the transaction begins, since SQLite cannot switch to or from
    // WAL inside one.
    db.Exec(std::string("PRAGMA journal_mode = ") + journalMode);
    db.Exec("PRAGMA synchronous = FULL");
    Transaction t(db);
    db.Exec("PRAGMA application_id = " + std::to_string(StoreApplicationId));
    db.Exec("PRAGMA user_version = " + std::to_string(StoreVersion));
    db.Exec(DrawsSchema);
    db.Exec(ChangesSchema);
    CreateTicketTables(db);
    AddOwnerSalt(db);
    Statement insert = db.Prepare(Upsert);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      BindDraw(insert, static_cast<int>(i), rows[i]);
      insert.Step();
      insert.Reset();
    }
    LogChanges(db, changes, kind);
    // The caller's additions run before the commit, so they land with the draws or not at all; a
    // SqliteError thrown there also removes the file.
    if (also) also(db);
    t.Commit();
    // In WAL mode this moves the committed pages into the main file, so that it is complete
    // without its -wal.
    db.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const SqliteError& e) {
    std::filesystem::remove(path, ec);
    return Fail(PlainReason(e) + " (" + path.string() + ")");
  }
  // The connection is closed by now, and a clean close removes the side files. One that remains
  // may hold content the main file lacks, so the new file is given up.
  for (const auto& side : SideFilesOf(path)) {
    if (std::filesystem::exists(side, ec)) {
      std::filesystem::remove(path, ec);
      return Fail("SQLite left " + side.string() + " behind; nothing was changed");
    }
  }
  return SyncPath(path);
}
