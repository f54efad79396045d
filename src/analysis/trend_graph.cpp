/*
 * Turns one number's hits and misses into the corners of a line, and that line into text.
 * ComputeTrendGraph walks the chosen rows in order and carries a running height from each draw to
 * the next; TrendGraphText then needs just the span text and the last corner.
 */
#include "analysis/trend_graph.h"

#include <algorithm>
#include <cstdlib>

#include "base/number_text.h"
#include "model/number_counts.h"

namespace {
constexpr int StartTenths = 2200;
constexpr int DrawnStep = -66;
constexpr int MissedStep = 11;
}  // namespace

std::string TrendSpanText(int span) {
  if (span > TrendMaxDraws) return std::to_string(TrendMaxDraws) + "  Draws";
  if (span == 1) return "1 Draw";
  return std::to_string(span) + "  Draws";
}

TrendGraph ComputeTrendGraph(std::span<const DrawRow> history, int first, int limit, int number) {
  TrendGraph graph;
  graph.Span = limit - first;
  graph.SpanText = TrendSpanText(graph.Span);
  graph.EndDraw = graph.Span > TrendMaxDraws ? first + TrendMaxDraws - 1 : limit - 1;

  const int end = std::min({first + TrendMaxDraws, limit, static_cast<int>(history.size())});
  int tenths = StartTenths;
  int x = TrendStart.X;
  const int begin = std::max(first, 0);
  graph.Points.reserve(static_cast<std::size_t>(std::max(end - begin, 0)));
  for (int i = begin; i < end; ++i) {
    // Y grows downward, so a hit subtracts: from 2200 a hit gives 2134 and the corner (8, 213),
    // and a miss after it 2145 and (9, 214).
    tenths += Holds(history[static_cast<std::size_t>(i)], number) ? DrawnStep : MissedStep;
    ++x;
    // Integer division truncates toward zero, as the picture's heights always did.
    graph.Points.push_back(Point{x, tenths / 10});
  }
  return graph;
}

std::string TrendGraphText(const TrendGraph& graph, int number, const std::string& from,
                           const std::string& to, int zeroLineY, int gridStep) {
  std::string text = "Tested Number: " + std::to_string(number) + "\nFrom: " + from +
                     "\nTo: " + to + "\n" + graph.SpanText;
  if (!graph.Points.empty()) {
    // Truncated toward zero, with the sign written apart: a zero line at 220, a last Y of 213 and
    // a step of 20 give 70 / 20 = 3 and a plus.
    const int tenths = (zeroLineY - graph.Points.back().Y) * 10 / gridStep;
    text += "\nThe line ends at " + std::string(tenths < 0 ? "-" : "+") +
            FormatTenths(std::abs(tenths));
  }
  return text;
}
