#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "wheels/wheel_sets.h"

// The exhaustive check of a wheel and the count of the draws it wins. Both walk every
// k-set of a universe of numbers and ask whether it holds a t-set that lies inside one
// ticket: a k-set meets a ticket in t or more numbers exactly when it does. The t-sets
// of the tickets are marked once in a table indexed by their combinatorial rank, so a
// k-set costs C(k, t) look-ups whatever the number of tickets.

// The first m-set of `pool` (the lowest numbers first) that meets no ticket in t or
// more numbers; none when the guarantee holds. Tickets may hold numbers outside the
// pool: only their numbers in it count.
std::optional<NumberMask> FirstUncovered(NumberMask pool, std::span<const NumberMask> tickets,
                                         Guarantee g);

// How many of the 324,632 possible draws give at least one ticket t or more matches.
std::int64_t WinningDraws(std::span<const NumberMask> tickets, int t);
