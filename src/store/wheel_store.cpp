/*
 * Keeps the best wheel found for each pool and guarantee in an SQLite file of its own. Lookups go
 * through Read, which treats a missing file or table as no result and turns SQLite errors into a
 * failure message, and then through WheelOf, which rebuilds and proves the wheel from its row.
 * Keep compares ticket counts and writes within one transaction, creating file and table when
 * needed. Pools and tickets are stored as text, which MaskOf turns back into bit masks.
 */
#include "store/wheel_store.h"

#include <sstream>
#include <system_error>

#include "store/sqlite_db.h"
#include "store/store_schema.h"
#include "wheels/wheel_check.h"

namespace {

// The table's one migration step: made when first written, so an older file or none
// reads as no wheels.
constexpr const char* WheelsSchema =
    "CREATE TABLE IF NOT EXISTS wheels ("
    " pool TEXT NOT NULL,"
    " t INTEGER NOT NULL CHECK (t BETWEEN 2 AND 5),"
    " m INTEGER NOT NULL CHECK (m BETWEEN t AND 5),"
    " tickets TEXT NOT NULL,"
    " count INTEGER NOT NULL,"
    " seed INTEGER NOT NULL,"
    " seconds REAL NOT NULL,"
    " time TEXT NOT NULL,"
    " PRIMARY KEY (pool, t, m)"
    ") STRICT";

// WheelOf reads these columns by position, 0 to 6, so a change of order here must be made there
// too.
constexpr const char* Columns = "SELECT pool, t, m, tickets, seed, seconds, time FROM wheels";

std::string TicketsText(const std::vector<NumberMask>& tickets) {
  std::string out;
  for (const NumberMask t : tickets) {
    if (!out.empty()) out += ';';
    out += CommaText(t);
  }
  return out;
}

// Strict, because the text comes from a file: "5x" is refused since stoi uses only one of its two
// characters, and so are numbers out of range and repeats, which a mask would otherwise swallow
// unseen. Empty text gives an empty mask; the callers' count checks reject that.
std::optional<NumberMask> MaskOf(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    try {
      std::size_t used = 0;
      numbers.push_back(std::stoi(item, &used));
      if (used != item.size()) return std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  NumberMask mask = 0;
  for (const int n : numbers) {
    if (n < 1 || n > WheelNumbers || (mask & BitOf(n)) != 0) return std::nullopt;
    mask |= BitOf(n);
  }
  return mask;
}

// The row as a wheel, when everything in it holds.
std::optional<StoredWheel> WheelOf(const Statement& row) {
  if (row.Type(1) != SQLITE_INTEGER || row.Type(2) != SQLITE_INTEGER) return std::nullopt;
  StoredWheel w;
  const auto pool = MaskOf(row.Text(0));
  if (!pool || CountOf(*pool) < WheelPoolMin) return std::nullopt;
  w.Pool = *pool;
  w.Promise = {static_cast<int>(row.Integer(1)), static_cast<int>(row.Integer(2))};
  // Checked before the guarantee is used to test the tickets below.
  if (!CheckGuarantee(w.Promise)) return std::nullopt;
  std::stringstream in(row.Text(3));
  std::string item;
  while (std::getline(in, item, ';')) {
    const auto ticket = MaskOf(item);
    // The last test finds numbers outside the pool: with the pool 1 to 7, a ticket holding 9
    // leaves the bit of 9 standing.
    if (!ticket || CountOf(*ticket) != TicketSize || (*ticket & ~w.Pool) != 0) return std::nullopt;
    w.Tickets.push_back(*ticket);
  }
  // The stored guarantee is not taken on trust: one uncovered set is enough to drop the row.
  if (w.Tickets.empty() || FirstUncovered(w.Pool, w.Tickets, w.Promise)) return std::nullopt;
  // The seed is unsigned but SQLite integers are signed, so Keep stores the same 64 bits as a
  // signed value and this cast restores them: the largest seed is stored as -1.
  w.Seed = static_cast<std::uint64_t>(row.Integer(4));
  w.Seconds = row.Type(5) == SQLITE_FLOAT ? std::stod(row.Text(5)) : 0.0;
  w.Time = row.Text(6);
  return w;
}

bool HasTable(Database& db) {
  Statement s = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'wheels'");
  return s.Step();
}

template <class Query>
Result<std::optional<StoredWheel>> Read(const std::filesystem::path& file, Query&& query) {
  std::error_code ec;
  // Tested first so that a store never written to reads as empty and not as a failure to open.
  if (!std::filesystem::exists(file, ec)) return std::optional<StoredWheel>{};
  try {
    Database db(file.string(), Database::Mode::ReadOnly);
    if (!HasTable(db)) return std::optional<StoredWheel>{};
    return query(db);
  } catch (const SqliteError& e) {
    return Fail("the wheels in " + file.string() + " cannot be read: " + PlainReason(e));
  }
}

}  // namespace

Result<std::optional<StoredWheel>> WheelStore::Find(NumberMask pool, Guarantee g) const {
  return Read(file_, [&](Database& db) {
    Statement s = db.Prepare(std::string(Columns) + " WHERE pool = ?1 AND t = ?2 AND m = ?3");
    s.Bind(1, std::string_view(CommaText(pool))).Bind(2, g.T).Bind(3, g.M);
    return s.Step() ? WheelOf(s) : std::nullopt;
  });
}

Result<std::optional<StoredWheel>> WheelStore::Newest() const {
  return Read(file_, [&](Database& db) {
    // The time is text from year down to second, so sorting it as text sorts by date; the row id
    // settles ties within one second. Rows that fail WheelOf are passed over until one holds.
    Statement s = db.Prepare(std::string(Columns) + " ORDER BY time DESC, rowid DESC");
    while (s.Step())
      if (auto w = WheelOf(s)) return w;
    return std::optional<StoredWheel>{};
  });
}

Result<bool> WheelStore::Keep(const StoredWheel& wheel) const {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  try {
    Database db(file_.string(), Database::Mode::Create);
    // Must come before the transaction, since SQLite cannot switch to or from WAL inside one.
    db.Exec("PRAGMA journal_mode = WAL");
    Transaction t(db);
    db.Exec(WheelsSchema);
    Statement old =
        db.Prepare("SELECT count, seconds FROM wheels WHERE pool = ?1 AND t = ?2 AND m = ?3");
    const std::string pool = CommaText(wheel.Pool);
    old.Bind(1, std::string_view(pool)).Bind(2, wheel.Promise.T).Bind(3, wheel.Promise.M);
    const bool exists = old.Step();
    // Only a strictly smaller wheel wins: against a kept 12 tickets, 11 replace it and another 12
    // do not. Without a row the first test is true and column 0 is not read.
    const bool better = !exists || static_cast<std::size_t>(old.Integer(0)) > wheel.Tickets.size();
    if (exists && !better) {
      // Seconds kept to the millisecond, bound as a whole number of them.
      Statement fix = db.Prepare(
          "UPDATE wheels SET seconds = seconds + ?4 / 1000.0 WHERE pool = ?1 AND t = ?2 AND m = "
          "?3");
      fix.Bind(1, std::string_view(pool)).Bind(2, wheel.Promise.T).Bind(3, wheel.Promise.M);
      // The cast cuts off the rest: 2.3456 seconds are added as 2345 ms.
      fix.Bind(4, static_cast<std::int64_t>(wheel.Seconds * 1000));
      fix.Step();
      t.Commit();
      return false;
    }
    // Insert and replacement are one statement. On a conflict the plain `seconds` is the value
    // already in the row, so the search time adds up over all runs while the other columns are
    // overwritten.
    Statement put = db.Prepare(
        "INSERT INTO wheels (pool, t, m, tickets, count, seed, seconds, time)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7 / 1000.0, ?8)"
        " ON CONFLICT (pool, t, m) DO UPDATE SET tickets = ?4, count = ?5, seed = ?6,"
        " seconds = seconds + ?7 / 1000.0, time = ?8");
    const std::string tickets = TicketsText(wheel.Tickets);
    const std::string time = UtcTimeText();
    put.Bind(1, std::string_view(pool)).Bind(2, wheel.Promise.T).Bind(3, wheel.Promise.M);
    put.Bind(4, std::string_view(tickets)).Bind(5, static_cast<std::int64_t>(wheel.Tickets.size()));
    put.Bind(6, static_cast<std::int64_t>(wheel.Seed));
    put.Bind(7, static_cast<std::int64_t>(wheel.Seconds * 1000));
    put.Bind(8, std::string_view(time));
    put.Step();
    t.Commit();
    return true;
  } catch (const SqliteError& e) {
    return Fail("the wheel could not be kept in " + file_.string() + ": " + PlainReason(e));
  }
}

// "data/draws.db" gives "data/wheels.sqlite"; a bare file name gives "wheels.sqlite" in the
// current folder.
std::filesystem::path WheelFileBeside(const std::filesystem::path& draws) {
  return draws.parent_path() / "wheels.sqlite";
}
