#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/draw_history.h"
#include "tickets/luck.h"
#include "tickets/ticket.h"

// The player's tickets in the report: tickets.csv (each ticket's draws, spend,
// winnings and expected winnings), luck.csv (the totals with the exact 95 % band and
// the luck percentile) and the page's "Your tickets" section. Pure.
struct TicketReport {
  std::vector<Ticket> Tickets;
  PrizeTable Prizes;
  LuckFigures Luck;
};

TicketReport MakeTicketReport(std::vector<Ticket> tickets, const PrizeTable& prizes,
                              std::span<const DrawRow> history);

// id,first_draw,draws,price,played,spent,won,expected,best_match
std::string TicketsCsv(const TicketReport& r, std::span<const DrawRow> history);
// played,spent,won,expected,band_low,band_high,percentile
std::string LuckCsv(const TicketReport& r);
// The "Your tickets" section of the page.
std::string TicketsSection(const TicketReport& r, std::span<const DrawRow> history);
