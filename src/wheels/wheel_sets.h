#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

// Sets of numbers as bit masks, and the request a wheel answers. Number n (1..35) is
// bit n - 1 of a NumberMask; a ticket is a mask of five bits. Pure: no I/O, no Qt.

using NumberMask = std::uint64_t;

constexpr int WheelNumbers = 35;
constexpr int TicketSize = 5;
constexpr int WheelPoolMin = 6;
// Every set of five of the 35 numbers: the draws a figure is counted over.
constexpr std::int64_t AllDraws = 324632;

inline int CountOf(NumberMask mask) {
  return std::popcount(mask);
}
inline NumberMask BitOf(int number) {
  return NumberMask{1} << (number - 1);
}

// "t if m": a prize of t matches whenever at least m of the five drawn numbers are in
// the pool.
struct Guarantee {
  int T = 3;
  int M = 3;
  friend bool operator==(const Guarantee&, const Guarantee&) = default;
};

// The pool and guarantee checked: 6 to 35 distinct numbers of 1..35, 2 <= t <= m <= 5.
// The failure names the first fault found, in the user's words.
Result<NumberMask> PoolOf(std::span<const int> numbers);
Status CheckGuarantee(Guarantee g);

// The numbers of `mask`, ascending.
std::vector<int> NumbersOf(NumberMask mask);
// "3,7,12" and "3 7 12 19 30" (a ticket as the command line prints it).
std::string CommaText(NumberMask mask);
std::string TicketText(NumberMask ticket);

// C(n, k) for the small n and k the wheels need (n <= 64, exact up to 2^63).
std::int64_t Choose(int n, int k);

// Tickets in one order for showing and storing: ascending as masks of their numbers
// read from the lowest, duplicates dropped.
std::vector<NumberMask> SortedTickets(std::vector<NumberMask> tickets);
