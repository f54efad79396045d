/*
 * Works out how a wheel compares with the same number of random tickets, and puts the result into
 * words. FiguresOf gathers the numbers: the wheel's winning draws are counted exhaustively, the
 * random chances come from a formula. WheelSentence only formats what FiguresOf stored.
 */
#include "wheels/wheel_figures.h"

#include <algorithm>

#include "base/number_text.h"
#include "wheels/wheel_check.h"

// Sums the draws with j numbers inside the v and the rest outside: v = 10, m = 4 gives 210 * 25 +
// 252 = 5502.
std::int64_t ConditionDraws(int v, int m) {
  std::int64_t n = 0;
  for (int j = m; j <= TicketSize; ++j)
    n += Choose(v, j) * Choose(WheelNumbers - v, TicketSize - j);
  return n;
}

double RandomTicketsChance(int v, std::int64_t b, int t) {
  const std::int64_t all = Choose(v, TicketSize);
  // The random tickets are all different, so there can be no more than `all`; the cap also keeps
  // the divisor all - i above 0.
  b = std::min(b, all);
  double chance = 0;
  for (int j = 0; j <= TicketSize; ++j) {
    const std::int64_t draws = Choose(v, j) * Choose(WheelNumbers - v, TicketSize - j);
    if (draws == 0) continue;
    std::int64_t winners = 0;
    // Tickets on the v numbers that match i of the j drawn there: v = 10, j = 3, t = 3 gives 1 *
    // 21 of 252.
    for (int i = t; i <= j; ++i) winners += Choose(j, i) * Choose(v - j, TicketSize - i);
    // C(N-W, b) / C(N, b) as the product of (N-W-i)/(N-i), which only shrinks.
    double none = 1;
    // With 21 winners among 252, two tickets both miss with 231/252 * 230/251, about 0.84. Once
    // the losing tickets run out the factor is 0 and a win is certain.
    for (std::int64_t i = 0; i < b && none > 0; ++i)
      none *= static_cast<double>(std::max<std::int64_t>(0, all - winners - i)) /
              static_cast<double>(all - i);
    chance += static_cast<double>(draws) / AllDraws * (1 - none);
  }
  return chance;
}

WheelFigures FiguresOf(NumberMask pool, Guarantee g, std::span<const NumberMask> tickets) {
  WheelFigures f;
  f.Tickets = static_cast<int>(tickets.size());
  f.Pool = CountOf(pool);
  f.Promise = g;
  f.ConditionDraws = ConditionDraws(f.Pool, g.M);
  f.PrizeDraws = WinningDraws(tickets, g.T);
  f.RandomOnPool = RandomTicketsChance(f.Pool, f.Tickets, g.T);
  // With every number in the pool, only j = 5 has draws.
  f.RandomOnAll = RandomTicketsChance(WheelNumbers, f.Tickets, g.T);
  return f;
}

// The 5 and the 35 are fixed text here and must follow TicketSize and WheelNumbers.
std::string WheelSentence(const WheelFigures& f) {
  const std::string b = std::to_string(f.Tickets);
  const std::string t = std::to_string(f.Promise.T);
  const std::string v = std::to_string(f.Pool);
  return "These " + b + " tickets promise " + t + " matches when " + std::to_string(f.Promise.M) +
         " of the 5 are among your " + v + ": that happens in 1 of " + FormatOneIn(f.Condition()) +
         " draws (" + FormatFinePercent(f.Condition()) + " %). In any draw they win " + t +
         " or more with a chance of " + FormatFinePercent(f.Prize()) + " %; " + b +
         " random tickets on your " + v + " numbers would do so with " +
         FormatFinePercent(f.RandomOnPool) + " %, on all 35 numbers with " +
         FormatFinePercent(f.RandomOnAll) + " %.";
}
