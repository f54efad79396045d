#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "tickets/ticket.h"

// The tickets as CSV: the header, then one line per ticket. Reading checks every line
// (its fields, its numbers, its draws against a history of `drawCount` draws, its
// price) and answers the first fault with its line number; the id column is kept on
// export and ignored on import, where the store gives new ids.
constexpr std::string_view TicketsCsvHeader = "id,label,first_draw,draws,price,n1,n2,n3,n4,n5";

Result<std::vector<Ticket>> ParseTicketsCsv(std::string_view text, int drawCount);
std::string FormatTicketsCsv(std::span<const Ticket> tickets);
