/*
 * Scores tickets by turning each set of five numbers into a bit mask and counting the bits two
 * masks share. CheckTickets lists the ticket-draws one by one and RecordOf sums them for a single
 * ticket; both take their draws from PlayedRange, so they agree on what counts as played.
 */
#include "tickets/ticket_check.h"

#include <algorithm>
#include <bit>

// For 2 matches this is 40600 / 324632, about 0.125.
double TierProbability(int matches) {
  if (matches < 0 || matches > 5) return 0;
  return static_cast<double>(TierWays[static_cast<std::size_t>(matches)]) /
         static_cast<double>(AllDraws);
}

std::uint64_t NumberMask(const DrawRow& numbers) {
  std::uint64_t mask = 0;
  // Numbers must start at 1, as 0 would give a negative shift. 35 lands on bit 34, which is why
  // the mask is 64 bits wide.
  for (const std::uint8_t n : numbers) mask |= std::uint64_t{1} << (n - 1);
  return mask;
}

int Matches(const DrawRow& ticket, const DrawRow& draw) {
  return std::popcount(NumberMask(ticket) & NumberMask(draw));
}

double ExpectedPrize(const PrizeTable& prizes) {
  double sum = 0;
  for (int k = 2; k <= 5; ++k)
    sum += TierProbability(k) * static_cast<double>(prizes.Prize[static_cast<std::size_t>(k)]);
  return sum;
}

namespace {

// The draws of `ticket` that are in a history of `count` draws.
std::pair<int, int> PlayedRange(const Ticket& ticket, int count) {
  // A half-open range: with 10 draws, a ticket from draw 8 for 5 draws gives 8 to 10, two draws
  // played. One that starts at draw 10 gives an empty range.
  const int first = std::clamp(ticket.FirstDraw, 0, count);
  const long long end =
      std::min<long long>(static_cast<long long>(ticket.FirstDraw) + ticket.Draws, count);
  return {first, std::max(first, static_cast<int>(end))};
}

}  // namespace

std::vector<TicketDraw> CheckTickets(std::span<const Ticket> tickets,
                                     std::span<const DrawRow> history, const PrizeTable& prizes) {
  std::vector<TicketDraw> out;
  const int count = static_cast<int>(history.size());
  for (const Ticket& t : tickets) {
    const std::uint64_t mask = NumberMask(t.Numbers);
    const auto [first, end] = PlayedRange(t, count);
    for (int d = first; d < end; ++d) {
      const int k = std::popcount(mask & NumberMask(history[static_cast<std::size_t>(d)]));
      out.push_back({t.Id, d, k, prizes.Prize[static_cast<std::size_t>(k)]});
    }
  }
  return out;
}

TicketRecord RecordOf(const Ticket& ticket, std::span<const DrawRow> history,
                      const PrizeTable& prizes) {
  TicketRecord r;
  // Tells a ticket with no draw yet from one whose best is 0 matches.
  r.BestMatch = -1;
  const std::uint64_t mask = NumberMask(ticket.Numbers);
  const auto [first, end] = PlayedRange(ticket, static_cast<int>(history.size()));
  for (int d = first; d < end; ++d) {
    const int k = std::popcount(mask & NumberMask(history[static_cast<std::size_t>(d)]));
    ++r.Tiers[static_cast<std::size_t>(k)];
    r.Won += prizes.Prize[static_cast<std::size_t>(k)];
    r.BestMatch = std::max(r.BestMatch, k);
  }
  r.Played = end - first;
  // Draws still to come are not counted as spent.
  r.Spent = ticket.Price * r.Played;
  r.Expected = ExpectedPrize(prizes) * r.Played;
  return r;
}
