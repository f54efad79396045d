#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "base/result.h"
#include "store/ticket_schema.h"
#include "tickets/ticket.h"

class HistoryStore;

// The player's tickets, the prize table and their log, in the same file as the draws:
// under the same lock, held by the caller, one transaction per change with its log
// rows (HistoryStore::Write). None of them without a file.

Result<std::vector<Ticket>> StoredTickets(HistoryStore& store);
Result<PrizeTable> StoredPrizes(HistoryStore& store);
Result<std::vector<TicketLogEntry>> StoredTicketLog(HistoryStore& store);

// Adds `tickets` as one change (kind Add or Import) and returns their ids. Every
// ticket is checked against the stored history first, and nothing is written unless
// all are good. Without a file, first makes it from the history in use.
Result<std::vector<std::int64_t>> AddStoredTickets(HistoryStore& store,
                                                   std::span<const Ticket> tickets,
                                                   TicketChangeKind kind = TicketChangeKind::Add);
Status RemoveStoredTicket(HistoryStore& store, std::int64_t id);
// A set table with every tier 0 or more and a currency of printable text.
Status SetStoredPrizes(HistoryStore& store, const PrizeTable& prizes);

// The tickets and the prize table of `file`, opened read-only (for a reader that does
// not hold the lock); none without a file.
struct StoredPlay {
  std::vector<Ticket> Tickets;
  PrizeTable Prizes;
};
Result<StoredPlay> ReadStorePlay(const std::filesystem::path& file);
