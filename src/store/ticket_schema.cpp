/*
 * Keeps tickets, the prize table and a log of their changes in three SQLite tables. Each write to
 * the first two is paired with log rows that hold the old and new state as text, and undo works
 * from those texts alone: it puts the old state back and logs that as a change of its own. The
 * writing functions neither open nor roll back a transaction, so the caller must hold one around
 * each call or a failure could leave data and log apart. Rows are checked again as they are read,
 * since the file may have been altered elsewhere.
 */
#include "store/ticket_schema.h"

#include "store/sqlite_db.h"
#include "store/store_schema.h"

namespace {

constexpr const char* TicketsSchema =
    "CREATE TABLE IF NOT EXISTS tickets ("
    // Never reused, so that undoing a removal puts a ticket back under its own number.
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " label TEXT NOT NULL,"
    " first_draw INTEGER NOT NULL CHECK (first_draw >= 0),"
    " draws INTEGER NOT NULL CHECK (draws >= 1),"
    " price INTEGER NOT NULL CHECK (price >= 0),"
    " n1 INTEGER NOT NULL CHECK (n1 BETWEEN 1 AND 35),"
    " n2 INTEGER NOT NULL CHECK (n2 BETWEEN 1 AND 35),"
    " n3 INTEGER NOT NULL CHECK (n3 BETWEEN 1 AND 35),"
    " n4 INTEGER NOT NULL CHECK (n4 BETWEEN 1 AND 35),"
    " n5 INTEGER NOT NULL CHECK (n5 BETWEEN 1 AND 35)"
    ") STRICT";

// One row per tier; no rows: no prize table was set.
constexpr const char* PrizesSchema =
    "CREATE TABLE IF NOT EXISTS prizes ("
    " tier INTEGER PRIMARY KEY CHECK (tier BETWEEN 2 AND 5),"
    " amount INTEGER NOT NULL CHECK (amount >= 0),"
    " currency TEXT NOT NULL"
    ") STRICT";

// Rows of one operation share `change`, while `seq` gives their order. `undone` stays NULL until
// an undo takes the change back and then holds the number of that undo's own change. A new kind
// must be added to the CHECK list as well as to TicketChangeKindName, or logging it fails.
constexpr const char* TicketChangesSchema =
    "CREATE TABLE IF NOT EXISTS ticket_changes ("
    " seq INTEGER PRIMARY KEY,"
    " change INTEGER NOT NULL,"
    " time TEXT NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('ticket-add', 'ticket-remove', 'ticket-import',"
    "                                    'prizes', 'undo')),"
    " ticket INTEGER NOT NULL,"
    " old TEXT,"
    " new TEXT,"
    " undone INTEGER"
    ") STRICT";

// NULL, not an empty string, marks a missing side: UndoTicketChange tells an addition from a
// removal by which of the two is NULL.
void BindOptional(Statement& s, int parameter, const std::optional<std::string>& text) {
  if (text)
    s.Bind(parameter, std::string_view(*text));
  else
    s.BindNull(parameter);
}

void LogRow(Database& db, std::int64_t change, TicketChangeKind kind, std::int64_t ticket,
            const std::optional<std::string>& old, const std::optional<std::string>& now) {
  Statement log = db.Prepare(
      "INSERT INTO ticket_changes (change, time, kind, ticket, old, new)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  const std::string time = UtcTimeText();
  log.Bind(1, change).Bind(2, std::string_view(time)).Bind(3, TicketChangeKindName(kind));
  log.Bind(4, ticket);
  BindOptional(log, 5, old);
  BindOptional(log, 6, now);
  log.Step();
}

// With `id` 0 the column is bound to NULL and SQLite picks a fresh number; a positive `id` is used
// as given, which is how undo brings a removed ticket back under its old number. The row id is
// read straight after the insert, before LogRow's own insert can change it.
std::int64_t InsertOne(Database& db, const Ticket& t, std::int64_t id) {
  Statement insert = db.Prepare(
      "INSERT INTO tickets (id, label, first_draw, draws, price, n1, n2, n3, n4, n5)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
  if (id > 0)
    insert.Bind(1, id);
  else
    insert.BindNull(1);
  insert.Bind(2, std::string_view(t.Label)).Bind(3, t.FirstDraw).Bind(4, t.Draws).Bind(5, t.Price);
  for (int j = 0; j < 5; ++j) insert.Bind(6 + j, t.Numbers[static_cast<std::size_t>(j)]);
  insert.Step();
  return sqlite3_last_insert_rowid(db.Handle());
}

// Replaces the table as a whole: the old rows go first, so no tier can survive from the earlier
// table. An unset table leaves no rows, which ReadPrizes reads back as unset.
void PutPrizes(Database& db, const PrizeTable& prizes) {
  db.Exec("DELETE FROM prizes");
  if (!prizes.Set) return;
  Statement insert = db.Prepare("INSERT INTO prizes (tier, amount, currency) VALUES (?1, ?2, ?3)");
  for (int k = 2; k <= 5; ++k) {
    insert.Bind(1, k).Bind(2, prizes.Prize[static_cast<std::size_t>(k)]);
    insert.Bind(3, std::string_view(prizes.Currency));
    insert.Step();
    // The statement has to be reset before it can be bound and run again for the next tier.
    insert.Reset();
  }
}

// Takes apart what PrizeRecordText joins. From "2=1.00 3=5.00 4=100.00 5=50000.00|EUR" the part
// before the bar is split at spaces into four tiers, and "EUR" becomes the currency. `prizes` is
// left untouched when the text does not parse.
bool ParsePrizeRecord(const std::string& text, PrizeTable& prizes) {
  const std::size_t bar = text.find('|');
  if (bar == std::string::npos) return false;
  std::vector<std::string_view> tiers;
  std::string_view rest = std::string_view(text).substr(0, bar);
  while (!rest.empty()) {
    const std::size_t space = rest.find(' ');
    tiers.push_back(rest.substr(0, space));
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  Result<PrizeTable> table = ParsePrizeTiers(tiers);
  if (!table) return false;
  prizes = *table;
  prizes.Currency = text.substr(bar + 1);
  return true;
}

}  // namespace

// These words are stored in the file, and undo compares against "prizes" and 'undo', so changing
// one would leave existing rows unrecognised.
const char* TicketChangeKindName(TicketChangeKind kind) {
  switch (kind) {
    case TicketChangeKind::Add:
      return "ticket-add";
    case TicketChangeKind::Remove:
      return "ticket-remove";
    case TicketChangeKind::Import:
      return "ticket-import";
    case TicketChangeKind::Prizes:
      return "prizes";
    case TicketChangeKind::Undo:
      return "undo";
  }
  return "?";
}

void CreateTicketTables(Database& db) {
  db.Exec(TicketsSchema);
  db.Exec(PrizesSchema);
  db.Exec(TicketChangesSchema);
}

// All three tables must be there; with only one or two the answer is false, and the readers return
// empty results instead of preparing a query that would fail.
bool HasTicketTables(Database& db) {
  Statement q = db.Prepare(
      "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('tickets', 'prizes',"
      " 'ticket_changes')");
  return q.Step() && q.Integer(0) == 3;
}

Result<std::vector<Ticket>> ReadTickets(Database& db) {
  std::vector<Ticket> out;
  if (!HasTicketTables(db)) return out;
  Statement rows = db.Prepare(
      "SELECT id, label, first_draw, draws, price, n1, n2, n3, n4, n5 FROM tickets ORDER BY id");
  while (rows.Step()) {
    Ticket t;
    t.Id = rows.Integer(0);
    const std::string where = "ticket " + std::to_string(t.Id);
    // Column 1, the label, is left out because it is the one text column. The type is tested
    // before any value is read, because SQLite would otherwise convert text to a number without an
    // error.
    for (int c : {0, 2, 3, 4, 5, 6, 7, 8, 9})
      if (rows.Type(c) != SQLITE_INTEGER)
        return Fail(where + " holds a value that is not a number");
    t.Label = rows.Text(1);
    t.FirstDraw = static_cast<int>(rows.Integer(2));
    t.Draws = static_cast<int>(rows.Integer(3));
    t.Price = rows.Integer(4);
    std::array<int, 5> numbers{};
    for (int j = 0; j < 5; ++j)
      numbers[static_cast<std::size_t>(j)] = static_cast<int>(rows.Integer(5 + j));
    if (Status ok = CheckNumbers(numbers); !ok) return Fail(where + " is damaged: " + ok.Error());
    // Tests the 64-bit values from the row, not the int in `t`: a stored count of 4294967297 would
    // become 1 in the cast and look ordinary.
    if (rows.Integer(3) > TicketDrawsLimit || rows.Integer(4) > MoneyLimit)
      return Fail(where + " is damaged: its draws or price are out of range");
    t.Numbers = SortedNumbers(numbers);
    out.push_back(std::move(t));
  }
  return out;
}

Result<PrizeTable> ReadPrizes(Database& db) {
  PrizeTable table;
  if (!HasTicketTables(db)) return table;
  Statement rows = db.Prepare("SELECT tier, amount, currency FROM prizes ORDER BY tier");
  int found = 0;
  while (rows.Step()) {
    if (rows.Type(0) != SQLITE_INTEGER || rows.Type(1) != SQLITE_INTEGER)
      return Fail("the prize table holds a value that is not a number");
    const auto tier = rows.Integer(0);
    if (tier < 2 || tier > 5 || rows.Integer(1) < 0 || rows.Integer(1) > MoneyLimit)
      return Fail("the prize table is damaged");
    table.Prize[static_cast<std::size_t>(tier)] = rows.Integer(1);
    table.Currency = rows.Text(2);
    ++found;
  }
  // `tier` is the primary key and was held to 2 to 5, so four rows mean that each tier is there
  // once. No rows means unset; one to three is damage.
  if (found != 0 && found != 4) return Fail("the prize table lacks a tier");
  table.Set = found == 4;
  return table;
}

Result<std::vector<TicketLogEntry>> ReadTicketLog(Database& db) {
  std::vector<TicketLogEntry> out;
  if (!HasTicketTables(db)) return out;
  Statement rows = db.Prepare(
      "SELECT change, time, kind, ticket, old, new, undone FROM ticket_changes ORDER BY seq");
  while (rows.Step()) {
    TicketLogEntry e;
    e.Change = rows.Integer(0);
    e.Time = rows.Text(1);
    e.Kind = rows.Text(2);
    e.Ticket = rows.Integer(3);
    if (rows.Type(4) != SQLITE_NULL) e.Old = rows.Text(4);
    if (rows.Type(5) != SQLITE_NULL) e.New = rows.Text(5);
    e.Undone = rows.Type(6) != SQLITE_NULL;
    out.push_back(std::move(e));
  }
  return out;
}

// With 12 as the newest number in the draws' log and 15 in the tickets' log the answer is 16; with
// both logs empty it is 1. Nothing is reserved: the number is taken only once a row bearing it is
// written, so two calls in a row give the same one.
std::int64_t NextChangeNumber(Database& db) {
  // Change numbers grow with the rows, so each log's newest row has its highest: one
  // look-up by rowid each, not a scan of logs that only grow.
  std::int64_t next = 1;
  {
    Statement q = db.Prepare("SELECT change + 1 FROM changes ORDER BY seq DESC LIMIT 1");
    if (q.Step()) next = std::max(next, q.Integer(0));
  }
  if (HasTicketTables(db)) {
    Statement q = db.Prepare("SELECT change + 1 FROM ticket_changes ORDER BY seq DESC LIMIT 1");
    if (q.Step()) next = std::max(next, q.Integer(0));
  }
  return next;
}

std::vector<std::int64_t> InsertTickets(Database& db, std::span<const Ticket> tickets,
                                        TicketChangeKind kind) {
  // Taken once, before the loop, so that an import of 30 tickets is logged as 30 rows of one
  // change and undone in one step.
  const std::int64_t change = NextChangeNumber(db);
  std::vector<std::int64_t> ids;
  for (const Ticket& t : tickets) {
    const std::int64_t id = InsertOne(db, t, 0);
    ids.push_back(id);
    LogRow(db, change, kind, id, std::nullopt, TicketRecordText(t));
  }
  return ids;
}

bool DeleteTicket(Database& db, std::int64_t id) {
  Result<std::vector<Ticket>> all = ReadTickets(db);
  if (!all) return false;
  for (const Ticket& t : *all) {
    if (t.Id != id) continue;
    Statement remove = db.Prepare("DELETE FROM tickets WHERE id = ?1");
    remove.Bind(1, id);
    remove.Step();
    // The full ticket goes into the log as its old state; after the delete this text is all that
    // undo has to rebuild it from.
    LogRow(db, NextChangeNumber(db), TicketChangeKind::Remove, id, TicketRecordText(t),
           std::nullopt);
    return true;
  }
  return false;
}

std::string PrizeRecordText(const PrizeTable& prizes) {
  return PrizeTableText(prizes) + "|" + prizes.Currency;
}

// The current table is read before PutPrizes overwrites it, because its text is the old side of
// the log row. An unset table is logged as NULL on its side, so undoing the first table ever set
// clears it again.
void WritePrizes(Database& db, const PrizeTable& prizes) {
  Result<PrizeTable> before = ReadPrizes(db);
  std::optional<std::string> old;
  if (before && before->Set) old = PrizeRecordText(*before);
  PutPrizes(db, prizes);
  LogRow(db, NextChangeNumber(db), TicketChangeKind::Prizes, 0, old,
         prizes.Set ? std::optional<std::string>(PrizeRecordText(prizes)) : std::nullopt);
}

// Skipping undone changes lets repeated undo walk backwards. If change 7 added a ticket, 8 removed
// one and 9 undid 8, then 9 is skipped as an undo and 8 as undone, so the next target is 7. An
// undo is itself never a target, so there is no redo.
std::int64_t TicketUndoTarget(Database& db) {
  if (!HasTicketTables(db)) return 0;
  Statement q = db.Prepare(
      "SELECT change FROM ticket_changes WHERE kind <> 'undo' AND undone IS NULL"
      " ORDER BY seq DESC LIMIT 1");
  return q.Step() ? q.Integer(0) : 0;
}

// Works on a copy of the log read before anything is written, so the undo rows added on the way
// are not met by the loop. A failure can come after earlier rows of the change were already
// reverted; "nothing was undone" becomes true only when the caller rolls its transaction back.
Result<TicketUndo> UndoTicketChange(Database& db, std::int64_t target) {
  TRY_ASSIGN(const std::vector<TicketLogEntry> log, ReadTicketLog(db));
  const std::int64_t change = NextChangeNumber(db);
  TicketUndo out;
  int added = 0;
  int removed = 0;
  for (const TicketLogEntry& e : log) {
    if (e.Change != target) continue;
    out.Kind = e.Kind;
    out.Time = e.Time;
    if (e.Kind == "prizes") {
      PrizeTable back;
      if (e.Old && !ParsePrizeRecord(*e.Old, back))
        return Fail("the tickets' change log is damaged at its prize table; nothing was undone");
      PutPrizes(db, back);
      LogRow(db, change, TicketChangeKind::Undo, 0, e.New, e.Old);
      out.What = e.Old ? "the prize table put back" : "the prize table cleared";
      continue;
    }
    if (e.New && !e.Old) {
      Statement remove = db.Prepare("DELETE FROM tickets WHERE id = ?1");
      remove.Bind(1, e.Ticket);
      remove.Step();
      // The delete itself succeeds even when no row matches, so the count of changed rows is what
      // shows that the ticket is missing.
      if (sqlite3_changes(db.Handle()) != 1)
        return Fail("ticket " + std::to_string(e.Ticket) +
                    " of the change log is not in the store; nothing was undone");
      ++removed;
    } else if (e.Old) {
      Ticket t;
      if (!ParseTicketRecord(*e.Old, t))
        return Fail("the tickets' change log is damaged at ticket " + std::to_string(e.Ticket) +
                    "; nothing was undone");
      InsertOne(db, t, e.Ticket);
      ++added;
    }
    // Old and new are swapped, as the undo runs the other way: undoing an addition is logged as a
    // removal.
    LogRow(db, change, TicketChangeKind::Undo, e.Ticket, e.New, e.Old);
  }
  // `kind` is never NULL in the table and each matching row sets it, so an empty one means that no
  // row had this change number.
  if (out.Kind.empty()) return Fail("there is no change " + std::to_string(target) + " to undo");
  // Marks all rows of the target at once; without this TicketUndoTarget would offer the same
  // change again.
  Statement mark = db.Prepare("UPDATE ticket_changes SET undone = ?1 WHERE change = ?2");
  mark.Bind(1, change).Bind(2, target);
  mark.Step();
  if (out.What.empty()) {
    out.What =
        removed > 0
            ? std::to_string(removed) + (removed == 1 ? " ticket" : " tickets") + " taken out"
            : std::to_string(added) + (added == 1 ? " ticket" : " tickets") + " put back";
  }
  return out;
}
