#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "model/draw_history.h"

// The patterns many players are known to favour, each by a plain rule on the five
// numbers. They change nothing of a ticket's chance to win; where prizes are shared,
// a ticket that follows none of them is less often shared. No weight is claimed for
// any of them in this game.
enum class Pattern : std::uint8_t {
  Dates,            // all five at most 31
  ArithmeticRun,    // equal steps, such as 5 10 15 20 25
  GridLine,         // all in one row, column or diagonal of the 5 x 7 grid
  FourConsecutive,  // four or more consecutive numbers
  LatestDraw,       // the latest draw's five numbers
};
constexpr int PatternCount = 5;

// "dates", "arithmetic run", "one grid line", "4 in a row", "latest draw".
std::string_view PatternName(Pattern p);

// The patterns `ticket` follows, in the order of the enum. `latest` is the latest
// draw, or nothing without a history.
std::vector<Pattern> PatternsOf(const DrawRow& ticket, const std::optional<DrawRow>& latest);

// A fair random ticket that follows none of the patterns: uniform among those tickets,
// by drawing fair tickets and keeping the first that follows none. Ascending.
DrawRow PickAvoidingPatterns(std::mt19937& engine, const std::optional<DrawRow>& latest);
