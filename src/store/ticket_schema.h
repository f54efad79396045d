#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "tickets/ticket.h"

class Database;

// The player's tickets and the prize table in the store file, beside the draws, and
// their own change log. Its change numbers continue those of the draws' log (one
// sequence over both), so the newest change of either kind is the one undo takes back.

// Creates the three tables where they are missing, in the caller's transaction.
void CreateTicketTables(Database& db);
// Whether the file has them (a read-only file of an older build may not).
bool HasTicketTables(Database& db);

// Every ticket by id, each checked as it is read (five distinct numbers 1..35, whole
// numbers where numbers belong).
Result<std::vector<Ticket>> ReadTickets(Database& db);
// The prize table, Set false when none was ever set.
Result<PrizeTable> ReadPrizes(Database& db);

enum class TicketChangeKind { Add, Remove, Import, Prizes, Undo };
const char* TicketChangeKindName(TicketChangeKind kind);

// One row of the tickets' change log: a ticket added (Old empty), removed (New empty),
// or the prize table changed (Ticket 0, the table as text).
struct TicketLogEntry {
  std::int64_t Change = 0;
  std::string Time;
  std::string Kind;
  std::int64_t Ticket = 0;
  std::optional<std::string> Old;
  std::optional<std::string> New;
  bool Undone = false;
};
Result<std::vector<TicketLogEntry>> ReadTicketLog(Database& db);

// The next change number of the two logs together.
std::int64_t NextChangeNumber(Database& db);

// In the caller's transaction: adds `tickets` (their ids are given by the store and
// returned), logged as one change of `kind` (Add or Import).
std::vector<std::int64_t> InsertTickets(Database& db, std::span<const Ticket> tickets,
                                        TicketChangeKind kind);
// Removes ticket `id`, logged; false when there is none.
bool DeleteTicket(Database& db, std::int64_t id);
// Makes `prizes` the prize table, logged.
void WritePrizes(Database& db, const PrizeTable& prizes);

// The prize table's text in the log: "2=1.00 3=5.00 4=100.00 5=50000.00|EUR".
std::string PrizeRecordText(const PrizeTable& prizes);

// The newest change of the tickets' log that is neither an undo nor undone, 0 if none.
std::int64_t TicketUndoTarget(Database& db);
// Reverts change `target` of the tickets' log in the caller's transaction, logged as
// an undo; returns its kind and time, or the reason it cannot.
struct TicketUndo {
  std::string Kind;
  std::string Time;
  std::string What;  // "ticket 3 removed", "the prize table put back"
};
Result<TicketUndo> UndoTicketChange(Database& db, std::int64_t target);
