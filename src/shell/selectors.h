#pragma once

#include <cstdint>
#include <vector>

#include "model/selection.h"
#include "platform/window/window.h"

// The tested number one down or up, 1 and 35 next to each other.
void StepTestedNumberDown(Selection& chosen);
void StepTestedNumberUp(Selection& chosen);

// The tested number as a screen reader's item ("Tested number: 7") over the client
// area; `current` where the screen's own keys step it (Conjunction, Patterns).
AccessibleItem TestedNumberItem(int tested, bool current);

// The row of span buttons ("208 Draws" .. "12 Draws", controls 717..721) and "Exit"
// along the bottom of the screens that count over a span button's draws.
std::vector<ButtonSpec> SpanButtonRow();
