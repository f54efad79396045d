#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/draw_history.h"

// How often each other number was drawn together with a chosen number during one span
// of the latest draws, and the bar chart's scale. Pure: reads only the rows handed to
// it, draws nothing.

struct ConjunctionTick {
  int Height = 0;  // pixels above the baseline
  int Value = 0;   // the count it stands for
};

struct ConjunctionChart {
  int Chosen = 0;
  int Span = 0;
  int FirstRow = 0;             // 0 for a span code outside 1..5: nothing counted
  int Drawn = 0;                // D: draws of the span holding the chosen number
  std::array<int, 36> Count{};  // per number, with the chosen number; the chosen one 0
  int Max = 0;
  int Min = 0;
  int Scale = 0;  // whole pixels per count
  int Step = 0;   // labelled counts are its multiples
  // True when the 34 other numbers were all drawn equally often and at least once: the
  // chart then shows every bar at the baseline with a scale of 1.
  bool ZeroRange = false;
  std::vector<ConjunctionTick> Ticks;  // the drawn ones, all labelled, lowest first
  std::array<int, 36> Top{};           // bar top y per number; 0 for the chosen number
  std::array<bool, 36> Guide{};        // whether the bar gets its dotted guide line
};

// `rows` are RecentWindow rows 1..208 (rows[0] is row 1); `span` a span code.
ConjunctionChart AnalyzeConjunction(std::span<const DrawRow> rows, int chosen, int span);

// The heading of a span code 1..5; empty for any other code.
std::string_view ConjunctionHeading(int span);

// "Time" for a count of 1, otherwise "Times" (0 included).
std::string_view TimesWord(int drawn);

// The number whose column holds the client point, or 0 outside the clickable area.
int ConjunctionNumberAt(int x, int y);

// What the chart shows, as lines of text for a screen reader: the span, the chosen
// number with its drawn count, and each other number with its count.
std::string ConjunctionText(const ConjunctionChart& c);
