/*
 * Turns the user's numbers into a NumberMask and back, and holds the counting and ordering helpers
 * the wheel code shares. Bad input is refused at the first fault. Text and sorting both go through
 * NumbersOf, so they share one ascending order.
 */
#include "wheels/wheel_sets.h"

#include <algorithm>

Result<NumberMask> PoolOf(std::span<const int> numbers) {
  NumberMask pool = 0;
  for (const int n : numbers) {
    // The range is checked before BitOf is called: it shifts by n - 1, and n = 0 would shift by
    // -1, which is undefined.
    if (n < 1 || n > WheelNumbers)
      return Fail("the pool holds " + std::to_string(n) + ", which is not a number 1 to 35");
    if ((pool & BitOf(n)) != 0) return Fail("the pool holds " + std::to_string(n) + " twice");
    pool |= BitOf(n);
  }
  if (CountOf(pool) < WheelPoolMin)
    return Fail("the pool holds " + std::to_string(CountOf(pool)) +
                " numbers; a wheel needs at least 6");
  return pool;
}

Status CheckGuarantee(Guarantee g) {
  if (g.T < 2 || g.M > TicketSize || g.T > g.M)
    return Fail("the guarantee " + std::to_string(g.T) + "/" + std::to_string(g.M) +
                " cannot be given: it needs 2 <= matches <= numbers in the pool <= 5");
  return {};
}

std::vector<int> NumbersOf(NumberMask mask) {
  std::vector<int> out;
  while (mask != 0) {
    out.push_back(std::countr_zero(mask) + 1);
    // Clears the lowest set bit, so numbers come out ascending: bits 10100 give 3, then 5.
    mask &= mask - 1;
  }
  return out;
}

namespace {
std::string Joined(NumberMask mask, char separator) {
  std::string out;
  for (const int n : NumbersOf(mask)) {
    if (!out.empty()) out += separator;
    out += std::to_string(n);
  }
  return out;
}
}  // namespace

std::string CommaText(NumberMask mask) {
  return Joined(mask, ',');
}
std::string TicketText(NumberMask ticket) {
  return Joined(ticket, ' ');
}

std::int64_t Choose(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  // By symmetry C(35,30) is counted as C(35,5), in five steps.
  k = std::min(k, n - k);
  std::int64_t c = 1;
  // Each partial product is itself a binomial coefficient, so the division is exact.
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

std::vector<NumberMask> SortedTickets(std::vector<NumberMask> tickets) {
  // Ordered by the numbers read from the lowest: 1 2 3 4 5 before 1 2 3 4 6.
  std::sort(tickets.begin(), tickets.end(),
            [](NumberMask a, NumberMask b) { return NumbersOf(a) < NumbersOf(b); });
  // unique drops only neighbours, so the sort must come first.
  tickets.erase(std::unique(tickets.begin(), tickets.end()), tickets.end());
  return tickets;
}
