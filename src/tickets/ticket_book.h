#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"
#include "model/draw_history.h"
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
  // Checks each ticket against the draws of `draws`, which must outlive the book.
  explicit MemoryTicketBook(const DrawHistory& draws) : draws_(&draws) {}
  Result<std::vector<Ticket>> Tickets() override { return tickets_; }
  Result<PrizeTable> Prizes() override { return prizes_; }
  Result<std::vector<std::int64_t>> Add(std::span<const Ticket> tickets) override;
  Status Remove(std::int64_t id) override;
  Status SetPrizes(const PrizeTable& prizes) override;

 private:
  const DrawHistory* draws_;
  std::vector<Ticket> tickets_;
  PrizeTable prizes_;
  std::int64_t next_ = 1;
};

// Adds `tickets` to `book` as one change: what any screen calls to play tickets
// ("Play These Tickets", a new ticket of My Tickets).
Result<std::vector<std::int64_t>> AddTickets(TicketBook& book, std::span<const Ticket> tickets);
