#include "app/store_ticket_book.h"

Result<std::vector<Ticket>> StoreTicketBook::Tickets() {
  if (store_ != nullptr) return store_->Tickets();
  Result<StoredPlay> play = ReadStorePlay(file_);
  if (!play) return Fail(play.Error());
  return play->Tickets;
}

Result<PrizeTable> StoreTicketBook::Prizes() {
  if (store_ != nullptr) return store_->Prizes();
  Result<StoredPlay> play = ReadStorePlay(file_);
  if (!play) return Fail(play.Error());
  return play->Prizes;
}

Result<std::vector<std::int64_t>> StoreTicketBook::Add(std::span<const Ticket> tickets) {
  if (store_ == nullptr) return Fail("Your tickets cannot be saved: " + refusal_ + ".");
  return store_->AddTickets(tickets);
}

Status StoreTicketBook::Remove(std::int64_t id) {
  if (store_ == nullptr) return Fail("Your tickets cannot be changed: " + refusal_ + ".");
  return store_->RemoveTicket(id);
}

Status StoreTicketBook::SetPrizes(const PrizeTable& prizes) {
  if (store_ == nullptr) return Fail("The prize table cannot be saved: " + refusal_ + ".");
  return store_->SetPrizes(prizes);
}
