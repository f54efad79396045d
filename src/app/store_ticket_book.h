#pragma once

#include <filesystem>
#include <string>

#include "store/history_store.h"
#include "tickets/ticket_book.h"

// The program's tickets in the user's store: through the store it holds the lock for,
// or, while another process holds it, read from the file and every change refused
// with `refusal`.
class StoreTicketBook : public TicketBook {
 public:
  explicit StoreTicketBook(HistoryStore& store) : store_(&store), file_(store.File()) {}
  StoreTicketBook(std::filesystem::path file, std::string refusal)
      : file_(std::move(file)), refusal_(std::move(refusal)) {}

  Result<std::vector<Ticket>> Tickets() override;
  Result<PrizeTable> Prizes() override;
  Result<std::vector<std::int64_t>> Add(std::span<const Ticket> tickets) override;
  Status Remove(std::int64_t id) override;
  Status SetPrizes(const PrizeTable& prizes) override;

 private:
  HistoryStore* store_ = nullptr;
  std::filesystem::path file_;
  std::string refusal_;
};
