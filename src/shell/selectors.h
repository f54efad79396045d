#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/selection.h"
#include "platform/window/window.h"

struct SpanEntry {
  int Draws;     // 0 for code 6: the whole history
  int FirstRow;  // first row of the span, 209 - Draws; 209 for code 6
  int Half;      // half the draws; 0 for code 6
};
// Indexed by span code 1..6; [0] unused.
extern const std::array<SpanEntry, 7> SpanTable;

// The tested number one down or up, 1 and 35 next to each other.
void StepTestedNumberDown(Selection& chosen);
void StepTestedNumberUp(Selection& chosen);

// The tested number as a screen reader's item ("Tested number: 7") over the client
// area; `current` where the screen's own keys step it (Conjunction, Patterns).
AccessibleItem TestedNumberItem(int tested, bool current);

// The row of span buttons ("208 Draws" .. "12 Draws", controls 717..721) and "Exit"
// along the bottom of the screens that count over a span button's draws.
std::vector<ButtonSpec> SpanButtonRow();
