#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "tickets/ticket.h"

// The exact law of what a player's tickets win in fair draws, and where what they did
// win lies in it. The prize of one ticket-draw has the tier law of ticket_check.h;
// draws are independent, but the tickets played in one draw are not (two tickets that
// share numbers tend to match together), so a draw with several tickets takes their
// joint law by going through all 324,632 draws. The total's law is the convolution of
// the draws' laws.

// A law of an amount: values ascending, each with its probability.
struct AmountLaw {
  std::vector<Cents> Value;
  std::vector<double> P;
  // Mass of values too improbable to keep (each below LawPruning), summed: every
  // probability read from the law is exact to within it.
  double LeftOut = 0;
};

// A value whose probability is below this is dropped and counted in LeftOut: far
// below anything shown (a percent), and it keeps the law's size bounded.
constexpr double LawPruning = 1e-15;

// The law of the prizes of `tickets` all played in one draw.
AmountLaw DrawLaw(std::span<const DrawRow> tickets, const PrizeTable& prizes);

// The law of the sum of two independent amounts.
AmountLaw Convolve(const AmountLaw& a, const AmountLaw& b);

// P(amount <= t).
double CdfAt(const AmountLaw& law, Cents t);
// The smallest value t with P(amount <= t) >= q.
Cents Quantile(const AmountLaw& law, double q);
double Mean(const AmountLaw& law);

// The exact law of the total over every ticket-draw whose draw is in `history`.
AmountLaw TotalLaw(std::span<const Ticket> tickets, std::span<const DrawRow> history,
                   const PrizeTable& prizes);

struct LuckFigures {
  int Played = 0;  // ticket-draws whose draw is in the history
  Cents Spent = 0;
  Cents Won = 0;
  double Expected = 0;                    // expected total winnings
  Cents BandLow = 0;                      // smallest t with P(total <= t) >= 0.025
  Cents BandHigh = 0;                     // smallest t with P(total <= t) >= 0.975
  double Percentile = 0;                  // P(total <= won)
  double Below = 0;                       // P(total < won)
  double Above = 0;                       // P(total > won)
  std::array<int, 6> Tiers{};             // ticket-draws won with k matches
  std::array<double, 6> ExpectedTiers{};  // their expected counts
  double LeftOut = 0;
};

LuckFigures ComputeLuck(std::span<const Ticket> tickets, std::span<const DrawRow> history,
                        const PrizeTable& prizes);

// "You have won 12.00 of 160.00; a fair game returns 72.40 on average, and 95 of 100
// players with these tickets would have won between 20.00 and 150.00: you have been
// about as lucky as most" (or "luckier than 97 of 100", "less lucky than 90 of 100").
std::string LuckSentence(const LuckFigures& luck);
// "luckier than 97 of 100" and the like: the end of the sentence alone.
std::string LuckVerdict(const LuckFigures& luck);

// "each 1.00 ticket returns 0.45 on average"
std::string TicketValueText(Cents price, const PrizeTable& prizes);
