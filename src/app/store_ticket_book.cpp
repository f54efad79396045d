/*
 * Serves tickets and prizes through the open store while store_ can be locked; once it cannot,
 * reads go to the file and changes are refused.
 */
#include "app/store_ticket_book.h"

#include "store/history_store_tickets.h"

Result<std::vector<Ticket>> StoreTicketBook::Tickets() {
  // The locked pointer keeps the store alive through the call; a book made from a file path never
  // gets one.
  if (const auto store = store_.lock()) return StoredTickets(*store);
  TRY_ASSIGN(StoredPlay play, ReadStorePlay(file_));
  return std::move(play.Tickets);
}

Result<PrizeTable> StoreTicketBook::Prizes() {
  if (const auto store = store_.lock()) return StoredPrizes(*store);
  TRY_ASSIGN(StoredPlay play, ReadStorePlay(file_));
  return std::move(play.Prizes);
}

Result<std::vector<std::int64_t>> StoreTicketBook::Add(std::span<const Ticket> tickets) {
  if (const auto store = store_.lock()) return AddStoredTickets(*store, tickets);
  // refusal_ sits inside the sentence, as "the program is closing" does, so it brings no full
  // stop.
  return Fail("Your tickets cannot be saved: " + refusal_ + ".");
}

Status StoreTicketBook::Remove(std::int64_t id) {
  if (const auto store = store_.lock()) return RemoveStoredTicket(*store, id);
  return Fail("Your tickets cannot be changed: " + refusal_ + ".");
}

Status StoreTicketBook::SetPrizes(const PrizeTable& prizes) {
  if (const auto store = store_.lock()) return SetStoredPrizes(*store, prizes);
  return Fail("The prize table cannot be saved: " + refusal_ + ".");
}
