/*
 * Keeps tickets in a vector and accepts a batch only after every ticket in it has passed
 * CheckTicket and the total fits the limit. Nothing is appended before both tests, so a refused
 * batch changes nothing.
 */
#include "tickets/ticket_book.h"

#include <algorithm>

#include "model/draw_history.h"

Result<std::vector<std::int64_t>> MemoryTicketBook::Add(std::span<const Ticket> tickets) {
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    // The position, counted from 1, is named only when several tickets were given.
    if (Status ok = CheckTicket(tickets[i], draws_->Count()); !ok)
      return Fail((tickets.size() > 1 ? "ticket " + std::to_string(i + 1) + ": " : std::string()) +
                  ok.Error());
  }
  if (tickets_.size() + tickets.size() > static_cast<std::size_t>(TicketCountLimit))
    return Fail("at most " + std::to_string(TicketCountLimit) + " tickets are kept");
  std::vector<std::int64_t> ids;
  // Copied so that the Id can be set; one brought by the caller is overwritten. next_ only rises,
  // so the id of a removed ticket is not given out again.
  for (Ticket t : tickets) {
    t.Id = next_++;
    ids.push_back(t.Id);
    tickets_.push_back(std::move(t));
  }
  return ids;
}

Status MemoryTicketBook::Remove(std::int64_t id) {
  const auto it =
      std::find_if(tickets_.begin(), tickets_.end(), [id](const Ticket& t) { return t.Id == id; });
  if (it == tickets_.end()) return Fail("there is no ticket " + std::to_string(id));
  tickets_.erase(it);
  return {};
}

Status MemoryTicketBook::SetPrizes(const PrizeTable& prizes) {
  prizes_ = prizes;
  return {};
}

Result<std::vector<std::int64_t>> AddTickets(TicketBook& book, std::span<const Ticket> tickets) {
  return book.Add(tickets);
}
