#include "app/store_ticket_book.h"

Result<std::vector<Ticket>> StoreTicketBook::Tickets() {
  if (const auto store = store_.lock()) return store->Tickets();
  Result<StoredPlay> play = ReadStorePlay(file_);
  if (!play) return Fail(play.Error());
  return play->Tickets;
}

Result<PrizeTable> StoreTicketBook::Prizes() {
  if (const auto store = store_.lock()) return store->Prizes();
  Result<StoredPlay> play = ReadStorePlay(file_);
  if (!play) return Fail(play.Error());
  return play->Prizes;
}

Result<std::vector<std::int64_t>> StoreTicketBook::Add(std::span<const Ticket> tickets) {
  if (const auto store = store_.lock()) return store->AddTickets(tickets);
  return Fail("Your tickets cannot be saved: " + refusal_ + ".");
}

Status StoreTicketBook::Remove(std::int64_t id) {
  if (const auto store = store_.lock()) return store->RemoveTicket(id);
  return Fail("Your tickets cannot be changed: " + refusal_ + ".");
}

Status StoreTicketBook::SetPrizes(const PrizeTable& prizes) {
  if (const auto store = store_.lock()) return store->SetPrizes(prizes);
  return Fail("The prize table cannot be saved: " + refusal_ + ".");
}
