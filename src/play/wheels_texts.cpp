/*
 * Turns the figures of a wheel into the lines the Wheels screen prints, and steps its cursor over
 * the number grid. The functions keep no state: each result follows from the arguments and, for
 * wrapping, the screen font's widths.
 */
#include "play/wheels_texts.h"

#include <algorithm>

#include "base/number_text.h"
#include "platform/raster/font.h"

// Splits the number (1 to 35) into column and row, the inverse of PoolNumberAt, and clamps the one
// that moves: from 7 (column 0, row 6) Down stays at 7 and Right gives 14.
int MovePoolCursor(int number, PoolStep step) {
  const int c = (number - 1) / 7;
  const int r = (number - 1) % 7;
  switch (step) {
    case PoolStep::Up:
      return PoolNumberAt(c, std::max(0, r - 1));
    case PoolStep::Down:
      return PoolNumberAt(c, std::min(6, r + 1));
    case PoolStep::Left:
      return PoolNumberAt(std::max(0, c - 1), r);
    case PoolStep::Right:
      return PoolNumberAt(std::min(4, c + 1), r);
  }
  return number;
}

// Greedy: a line is closed only when the next word would overflow it, so a single word wider than
// `width` stays whole on a line of its own.
std::vector<std::string> WrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    const auto blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && ScreenFont::TextWidth(longer) > width) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> FigureLines(const WheelFigures& f, std::int64_t lowerBound) {
  const std::string t = std::to_string(f.Promise.T);
  const std::string b = std::to_string(f.Tickets);
  // The 324,632 typed in below is 35 x 34 x 33 x 32 x 31 / 120, the ways to draw 5 of 35.
  return {
      b + " tickets on " + std::to_string(f.Pool) + " numbers; no wheel has fewer than " +
          std::to_string(lowerBound),
      "P(" + std::to_string(f.Promise.M) + " of the 5 in the pool) = " +
          FormatFinePercent(f.Condition()) + " %, 1 of " + FormatOneIn(f.Condition()) + " draws",
      "P(" + t + " or more on some ticket) = " + FormatFinePercent(f.Prize()) +
          " %, over all 324,632 draws",
      b + " random tickets: " + FormatFinePercent(f.RandomOnPool) + " % on the pool, " +
          FormatFinePercent(f.RandomOnAll) + " % on all 35 (exact)",
  };
}

std::string PrizeLine(Guarantee g) {
  return "Prize: " + std::to_string(g.T) + " matches";
}

std::string IfLine(Guarantee g) {
  return "If: " + std::to_string(g.M) + " of the 5 in the pool";
}

int PageCount(std::size_t tickets) {
  // Adding one less than a page rounds up: 28 tickets make 1 page, 29 make 2. The max lifts 0
  // tickets to 1 page.
  return std::max(1, static_cast<int>((tickets + TicketsPerPage - 1) / TicketsPerPage));
}
