#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "tickets/ticket.h"

// A ticket against the draws it was played for, and the exact law of one ticket's
// matches in a fair draw: P(k) = C(5,k) C(30,5-k) / C(35,5).

constexpr std::int64_t AllDraws = 324632;  // C(35,5)
// The draws of the 324,632 with k matches for a given ticket, k = 0..5.
constexpr std::array<std::int64_t, 6> TierWays = {142506, 137025, 40600, 4350, 150, 1};

double TierProbability(int matches);

// Bit n-1 for number n.
std::uint64_t NumberMask(const DrawRow& numbers);
int Matches(const DrawRow& ticket, const DrawRow& draw);

// The expected prize of one ticket-draw.
double ExpectedPrize(const PrizeTable& prizes);

// One ticket-draw played: the draw is in the history.
struct TicketDraw {
  std::int64_t Ticket = 0;
  int Draw = 0;
  int Matches = 0;
  Cents Prize = 0;
};

// Every ticket-draw of `tickets` whose draw is in `history`, ticket by ticket and
// draw by draw.
std::vector<TicketDraw> CheckTickets(std::span<const Ticket> tickets,
                                     std::span<const DrawRow> history, const PrizeTable& prizes);

// What one ticket did so far.
struct TicketRecord {
  int Played = 0;     // its draws that are in the history
  int BestMatch = 0;  // -1 when none was played
  Cents Spent = 0;
  Cents Won = 0;
  double Expected = 0;  // its expected winnings over the draws played
  std::array<int, 6> Tiers{};
};
TicketRecord RecordOf(const Ticket& ticket, std::span<const DrawRow> history,
                      const PrizeTable& prizes);
