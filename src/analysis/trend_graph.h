#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/point.h"
#include "model/draw_history.h"

// The rise and fall of one number's drawing rate over at most 600 draws from a chosen
// one: up 6.6 pixels at a draw that has the number, down 1.1 at one that lacks it, so
// a number drawn exactly once in seven keeps the line level. The height is kept in
// tenths of a pixel: summing 1.1 and 6.6 as doubles ends such cycles on 219.999...,
// one pixel off the level line.

constexpr int TrendMaxDraws = 600;
constexpr Point TrendStart{7, 220};

struct TrendGraph {
  int Span = 0;     // draws from the first one to the end of the history
  int EndDraw = 0;  // the last draw the line covers
  std::string SpanText;
  std::vector<Point> Points;  // the line's corners after TrendStart, one per draw
};

// "600  Draws" above 600, "1 Draw" for one, else the count and "  Draws".
std::string TrendSpanText(int span);

// The line of `number` from draw `first` on, over rows below `limit` of `history`.
TrendGraph ComputeTrendGraph(std::span<const DrawRow> history, int first, int limit, int number);

// What the graph shows, as lines of text for a screen reader: the tested number, the
// dates it runs between and the line's end, above (+) or below (-) the even rate.
std::string TrendGraphText(const TrendGraph& graph, int number, const std::string& from,
                           const std::string& to, int zeroLineY, int gridStep);
