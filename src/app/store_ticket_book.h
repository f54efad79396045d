#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "store/history_store.h"
#include "tickets/ticket_book.h"

// The program's tickets in the user's store: through the store it holds the lock for,
// or, while another process holds it, read from the file and every change refused
// with `refusal`. Once the program has closed the store, the tickets are read from
// the file and changes are refused.
class StoreTicketBook : public TicketBook {
 public:
  explicit StoreTicketBook(const std::shared_ptr<HistoryStore>& store)
      : store_(store), file_(store->File()), refusal_("the program is closing") {}
  StoreTicketBook(std::filesystem::path file, std::string refusal)
      : file_(std::move(file)), refusal_(std::move(refusal)) {}

  Result<std::vector<Ticket>> Tickets() override;
  Result<PrizeTable> Prizes() override;
  Result<std::vector<std::int64_t>> Add(std::span<const Ticket> tickets) override;
  Status Remove(std::int64_t id) override;
  Status SetPrizes(const PrizeTable& prizes) override;

 private:
  std::weak_ptr<HistoryStore> store_;
  std::filesystem::path file_;
  std::string refusal_;
};
