#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/window/window.h"

// The number the number-oriented screens examine, 1..35; 1 at start-up and kept for
// the whole run.
extern std::int16_t TestedNumber;
// The span code 1..6 of the latest draws a screen counts over.
extern std::int16_t TestSpan;

struct SpanEntry {
  int Draws;     // 0 for code 6: all DrawCount draws
  int FirstRow;  // first RecentWindow row of the span, 209 - Draws; 209 for code 6
  int Half;      // half the draws; 0 for code 6
};
// Indexed by span code 1..6; [0] unused.
extern const std::array<SpanEntry, 7> SpanTable;

void StepTestedNumberDown();
void StepTestedNumberUp();

// The tested number as a screen reader's item ("Tested number: 7") over the client
// area; `current` where the screen's own keys step it (Conjunction, Patterns).
AccessibleItem TestedNumberItem(bool current);

// The row of span buttons ("208 Draws" .. "12 Draws", controls 717..721) and "Exit"
// along the bottom of the screens that count over a span button's draws.
std::vector<ButtonSpec> SpanButtonRow();
