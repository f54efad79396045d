#include "wheels/wheel_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "wheels/wheel_check.h"

std::int64_t ConditionDraws(int v, int m) {
  std::int64_t n = 0;
  for (int j = m; j <= TicketSize; ++j)
    n += Choose(v, j) * Choose(WheelNumbers - v, TicketSize - j);
  return n;
}

double RandomTicketsChance(int v, std::int64_t b, int t) {
  const std::int64_t all = Choose(v, TicketSize);
  b = std::min(b, all);
  double chance = 0;
  for (int j = 0; j <= TicketSize; ++j) {
    const std::int64_t draws = Choose(v, j) * Choose(WheelNumbers - v, TicketSize - j);
    if (draws == 0) continue;
    std::int64_t winners = 0;
    for (int i = t; i <= j; ++i) winners += Choose(j, i) * Choose(v - j, TicketSize - i);
    // C(N-W, b) / C(N, b) as the product of (N-W-i)/(N-i), which only shrinks.
    double none = 1;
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
  f.RandomOnAll = RandomTicketsChance(WheelNumbers, f.Tickets, g.T);
  return f;
}

namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Grouped(std::int64_t n) {
  std::string digits = std::to_string(n);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Decimals that show two significant digits of a small positive x.
int DecimalsFor(double x) {
  return std::max(1, 1 - static_cast<int>(std::floor(std::log10(x))));
}

}  // namespace

std::string PercentText(double share) {
  const double q = share * 100;
  if (share <= 0) return "0";
  if (share >= 1) return "100";
  if (q < 0.05) return Fixed(q, DecimalsFor(q));
  if (q >= 99.95) return Fixed(q, DecimalsFor(100 - q));
  return Fixed(q, 1);
}

std::string OneInText(double share) {
  if (share <= 0) return "none";
  const double n = 1 / share;
  if (n < 100) return Fixed(n, 1);
  return Grouped(std::llround(n));
}

std::string WheelSentence(const WheelFigures& f) {
  const std::string b = std::to_string(f.Tickets);
  const std::string t = std::to_string(f.Promise.T);
  const std::string v = std::to_string(f.Pool);
  return "These " + b + " tickets promise " + t + " matches when " + std::to_string(f.Promise.M) +
         " of the 5 are among your " + v + ": that happens in 1 of " + OneInText(f.Condition()) +
         " draws (" + PercentText(f.Condition()) + " %). In any draw they win " + t +
         " or more with a chance of " + PercentText(f.Prize()) + " %; " + b +
         " random tickets on your " + v + " numbers would do so with " +
         PercentText(f.RandomOnPool) + " %, on all 35 numbers with " + PercentText(f.RandomOnAll) +
         " %.";
}
