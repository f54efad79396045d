#pragma once

#include "tickets/ticket.h"

// A ticket for tests: `numbers` played for `draws` draws from `first`, at `price` each.
inline Ticket TicketOf(DrawRow numbers, int first, int draws = 1, Cents price = 100) {
  Ticket t;
  t.Numbers = numbers;
  t.FirstDraw = first;
  t.Draws = draws;
  t.Price = price;
  return t;
}
