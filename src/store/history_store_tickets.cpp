/*
 * Reads and changes the tickets, their log and the prize table through the HistoryStore that owns
 * the draws' file. A null database from OpenDatabase means there is no file, and the reads then
 * answer with default values. Adding tickets and setting prizes check their input first and go
 * through store.Write, which can make the file, while removing a ticket needs an existing one and
 * runs its own Transaction. ReadStorePlay needs no store and opens the file itself.
 */
#include "store/history_store_tickets.h"

#include <string>

#include "store/history_store.h"
#include "store/sqlite_db.h"

Result<std::vector<Ticket>> StoredTickets(HistoryStore& store) {
  TRY_ASSIGN(Database* const db, store.OpenDatabase());
  if (db == nullptr) return std::vector<Ticket>();
  try {
    Result<std::vector<Ticket>> tickets = ReadTickets(*db);
    // A failure that ReadTickets returns rather than throws does not pass through Broken; it only
    // gains the file's path.
    if (!tickets) return Fail("the tickets of " + store.File().string() + ": " + tickets.Error());
    return tickets;
  } catch (const SqliteError& e) {
    return store.Broken(e);
  }
}

Result<PrizeTable> StoredPrizes(HistoryStore& store) {
  TRY_ASSIGN(Database* const db, store.OpenDatabase());
  if (db == nullptr) return PrizeTable();
  try {
    Result<PrizeTable> prizes = ReadPrizes(*db);
    if (!prizes) return Fail(store.File().string() + ": " + prizes.Error());
    return prizes;
  } catch (const SqliteError& e) {
    return store.Broken(e);
  }
}

Result<std::vector<TicketLogEntry>> StoredTicketLog(HistoryStore& store) {
  TRY_ASSIGN(Database* const db, store.OpenDatabase());
  if (db == nullptr) return std::vector<TicketLogEntry>();
  try {
    return ReadTicketLog(*db);
  } catch (const SqliteError& e) {
    return store.Broken(e);
  }
}

Result<std::vector<std::int64_t>> AddStoredTickets(HistoryStore& store,
                                                   std::span<const Ticket> tickets,
                                                   TicketChangeKind kind) {
  // Current gives the delivered history when there is no file, so tickets can be checked before
  // the first write creates one.
  TRY_ASSIGN(const std::vector<DrawRow> rows, store.Current());
  const int count = static_cast<int>(rows.size());
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    // The number counts from 1 and appears only for a batch: a bad tickets[1] out of three reads
    // "ticket 2: ...", while a single ticket gets no prefix.
    if (Status ok = CheckTicket(tickets[i], count); !ok)
      return Fail((tickets.size() > 1 ? "ticket " + std::to_string(i + 1) + ": " : std::string()) +
                  ok.Error() + "; nothing was changed");
  }
  TRY_ASSIGN(const std::vector<Ticket> stored, StoredTickets(store));
  if (stored.size() + tickets.size() > static_cast<std::size_t>(TicketCountLimit))
    return Fail("the store keeps at most " + std::to_string(TicketCountLimit) +
                " tickets; nothing was changed");
  // Returns before Write, so an empty batch neither creates the file nor opens a transaction.
  if (tickets.empty()) return std::vector<std::int64_t>();
  std::vector<std::int64_t> ids;
  TRY(store.Write([&](Database& db) { ids = InsertTickets(db, tickets, kind); }));
  return ids;
}

Status RemoveStoredTicket(HistoryStore& store, std::int64_t id) {
  TRY_ASSIGN(Database* const db, store.OpenDatabase());
  if (db == nullptr) return Fail("there is no ticket " + std::to_string(id));
  try {
    Transaction t(*db);
    // Leaving here destroys `t` without a Commit, which rolls the transaction back.
    if (!DeleteTicket(*db, id)) return Fail("there is no ticket " + std::to_string(id));
    t.Commit();
  } catch (const SqliteError& e) {
    return store.Broken(e);
  }
  return {};
}

Status SetStoredPrizes(HistoryStore& store, const PrizeTable& prizes) {
  for (int k = 2; k <= 5; ++k) {
    if (prizes.Prize[static_cast<std::size_t>(k)] < 0 ||
        prizes.Prize[static_cast<std::size_t>(k)] > MoneyLimit)
      return Fail("the prize for " + std::to_string(k) + " matches is out of range");
  }
  if (prizes.Currency.size() > static_cast<std::size_t>(CurrencyLimit))
    return Fail("a currency has at most " + std::to_string(CurrencyLimit) + " characters");
  // The cast lets UTF-8 text through: where char is signed, the byte 0xE2 is -30 and would
  // otherwise count as below 0x20.
  for (const char c : prizes.Currency)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '|')
      return Fail("a currency holds only printable characters");
  return store.Write([&](Database& db) { WritePrizes(db, prizes); });
}

Result<StoredPlay> ReadStorePlay(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return StoredPlay{};
  try {
    Database db(file.string(), Database::Mode::ReadOnly);
    TRY(CheckStoreFile(db));
    StoredPlay play;
    TRY_ASSIGN(play.Tickets, ReadTickets(db));
    TRY_ASSIGN(play.Prizes, ReadPrizes(db));
    return play;
  } catch (const SqliteError& e) {
    // There is no HistoryStore here to mark for another read, so the reason is returned directly.
    return Fail(PlainReason(e));
  }
}
