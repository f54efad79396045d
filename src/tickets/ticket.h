#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "model/draw_history.h"

// The player's own play: tickets of five numbers, each played for one or more
// consecutive draws at a price per draw, and the game's fixed prize for 2 to 5
// matches. Money is whole cents throughout, so sums and comparisons are exact.

using Cents = std::int64_t;

constexpr int TicketLabelLimit = 40;        // characters of a label
constexpr int TicketDrawsLimit = 10000;     // draws one ticket may run for
constexpr Cents MoneyLimit = 100000000000;  // 1,000,000,000.00: more is a typing error
constexpr int TicketCountLimit = 10000;     // tickets one store keeps
constexpr int CurrencyLimit = 12;           // characters of the currency text

struct Ticket {
  std::int64_t Id = 0;  // the store's number, 0 before it is stored
  std::string Label;
  int FirstDraw = 0;  // the index of the first draw it is played for
  int Draws = 1;      // consecutive draws from FirstDraw
  Cents Price = 0;    // per draw
  DrawRow Numbers{};  // ascending
  bool operator==(const Ticket&) const = default;
};

// The prize for k matches, k = 0..5 (0 and 1 always pay nothing), and the currency.
struct PrizeTable {
  bool Set = false;  // false: nothing is known of the prizes yet
  std::array<Cents, 6> Prize{};
  std::string Currency;
  bool operator==(const PrizeTable&) const = default;
};

// "12.00", "-3.05", "1,234.50" with `grouped`.
std::string MoneyText(Cents amount, bool grouped = false);
// A non-negative amount with at most two decimals: "3", "3.5", "3.50". The reason
// names the text.
Result<Cents> ParseMoney(std::string_view text);

// Whether `numbers` (in any order) are five distinct numbers 1..35; the reason says
// which is not.
Status CheckNumbers(std::span<const int> numbers);

// Everything about a ticket before it is stored, against a history of `drawCount`
// draws: a first draw from 0 to the next draw (index drawCount), 1..TicketDrawsLimit
// draws, a price within MoneyLimit, a label of printable text within its limit.
Status CheckTicket(const Ticket& ticket, int drawCount);

// Sorts the numbers of a checked ticket.
DrawRow SortedNumbers(std::span<const int> numbers);

// The prize table's text form "2=1.00 3=5.00 4=100.00 5=50000.00" (and back). Each of
// the four tiers must be given once, with a non-negative amount.
std::string PrizeTableText(const PrizeTable& prizes);
Result<PrizeTable> ParsePrizeTiers(std::span<const std::string_view> tiers);

// A ticket's one-line text form for the change log, "label|first|draws|price|n n n n n",
// and back (false on a damaged text).
std::string TicketRecordText(const Ticket& ticket);
bool ParseTicketRecord(std::string_view text, Ticket& ticket);
