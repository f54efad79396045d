#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"
#include "tickets/ticket.h"

// Where the screens find and keep the player's tickets and the prize table: the
// user's store while the program runs (set at start-up), memory in the renderer and
// in tests. Every change is checked and written whole or not at all; the reason of a
// refusal is the user's message.
class TicketBook {
 public:
  virtual ~TicketBook() = default;
  virtual Result<std::vector<Ticket>> Tickets() = 0;
  virtual Result<PrizeTable> Prizes() = 0;
  // Adds `tickets` as one change (one undo takes them all back); their new ids.
  virtual Result<std::vector<std::int64_t>> Add(std::span<const Ticket> tickets) = 0;
  virtual Status Remove(std::int64_t id) = 0;
  virtual Status SetPrizes(const PrizeTable& prizes) = 0;
};

// Tickets in memory, checked as the store checks them against a history of
// `DrawCount` draws.
class MemoryTicketBook : public TicketBook {
 public:
  Result<std::vector<Ticket>> Tickets() override { return tickets_; }
  Result<PrizeTable> Prizes() override { return prizes_; }
  Result<std::vector<std::int64_t>> Add(std::span<const Ticket> tickets) override;
  Status Remove(std::int64_t id) override;
  Status SetPrizes(const PrizeTable& prizes) override;

 private:
  std::vector<Ticket> tickets_;
  PrizeTable prizes_;
  std::int64_t next_ = 1;
};

// The book in use: the program's store once start-up set it, a memory book before.
TicketBook& CurrentTicketBook();
// Sets the book in use (not owned; it must outlive its use); null goes back to memory.
void UseTicketBook(TicketBook* book);

// Adds `tickets` to the book in use as one change: what any screen calls to play
// tickets ("Play These Tickets", a new ticket of My Tickets).
Result<std::vector<std::int64_t>> AddTickets(std::span<const Ticket> tickets);
