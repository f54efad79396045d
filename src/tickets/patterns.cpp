/*
 * Tests five numbers against each favoured shape, and draws random tickets until one fits none of
 * them. PatternsOf sorts a copy before any test, because the helpers depend on ascending order:
 * neighbours are compared directly, and the largest number is read from the last place.
 * PickAvoidingPatterns accepts a ticket only through PatternsOf, so a rule added there also
 * narrows what can be picked.
 */
#include "tickets/patterns.h"

#include <algorithm>

#include "model/random_pick.h"

namespace {

// The entry grid's cell of number n: column (n-1)/7, row (n-1)%7.
int Column(int n) {
  return (n - 1) / 7;
}
int Row(int n) {
  return (n - 1) % 7;
}

bool AllSame(const DrawRow& t, int (*key)(int)) {
  return std::all_of(t.begin(), t.end(), [&](std::uint8_t n) { return key(n) == key(t[0]); });
}

// One ticket can follow several rules: 1 9 17 25 33 steps down and right through the grid, Row
// minus Column staying 0, and is an arithmetic run of step 8 too.
bool OnGridLine(const DrawRow& t) {
  if (AllSame(t, Row) || AllSame(t, Column)) return true;
  // Five cells of one diagonal take one cell of each column.
  const auto diagonal = [](int n) { return Row(n) - Column(n); };
  const auto anti = [](int n) { return Row(n) + Column(n); };
  const auto allColumns = [&] {
    int seen = 0;
    for (const std::uint8_t n : t) seen |= 1 << Column(n);
    // One bit for each of the columns 0 to 4.
    return seen == 0x1F;
  };
  return allColumns() && (AllSame(t, diagonal) || AllSame(t, anti));
}

bool IsArithmeticRun(const DrawRow& t) {
  const int step = t[1] - t[0];
  for (std::size_t i = 2; i < 5; ++i)
    if (t[i] - t[i - 1] != step) return false;
  return true;
}

bool HasFourConsecutive(const DrawRow& t) {
  int run = 1;
  for (std::size_t i = 1; i < 5; ++i) {
    // A gap starts the count again at 1, so 3 4 5 6 20 reaches 4 at the 6, while 3 4 5 7 8 never
    // gets past 3.
    run = t[i] == t[i - 1] + 1 ? run + 1 : 1;
    if (run >= 4) return true;
  }
  return false;
}

}  // namespace

std::string_view PatternName(Pattern p) {
  switch (p) {
    case Pattern::Dates:
      return "dates";
    case Pattern::ArithmeticRun:
      return "arithmetic run";
    case Pattern::GridLine:
      return "one grid line";
    case Pattern::FourConsecutive:
      return "4 in a row";
    case Pattern::LatestDraw:
      return "latest draw";
  }
  return "?";
}

std::vector<Pattern> PatternsOf(const DrawRow& ticket, const std::optional<DrawRow>& latest) {
  DrawRow t = ticket;
  std::sort(t.begin(), t.end());
  std::vector<Pattern> out;
  if (t[4] <= 31) out.push_back(Pattern::Dates);
  if (IsArithmeticRun(t)) out.push_back(Pattern::ArithmeticRun);
  if (OnGridLine(t)) out.push_back(Pattern::GridLine);
  if (HasFourConsecutive(t)) out.push_back(Pattern::FourConsecutive);
  if (latest) {
    DrawRow l = *latest;
    std::sort(l.begin(), l.end());
    if (l == t) out.push_back(Pattern::LatestDraw);
  }
  return out;
}

DrawRow PickAvoidingPatterns(std::mt19937& engine, const std::optional<DrawRow>& latest) {
  // About two fair tickets in five have none (most of the others are all at most 31),
  // so this ends after a few draws.
  for (;;) {
    std::array<std::uint8_t, 35> pool{};
    for (int i = 0; i < 35; ++i)
      pool[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    DrawRow t{};
    for (std::size_t i = 0; i < 5; ++i) {
      // A shuffle stopped after five places: j starts at i, so a number already taken is out of
      // reach and cannot repeat.
      const auto j = i + UniformBelow(engine, static_cast<std::uint32_t>(35 - i));
      std::swap(pool[i], pool[j]);
      t[i] = pool[i];
    }
    std::sort(t.begin(), t.end());
    if (PatternsOf(t, latest).empty()) return t;
  }
}
