/*
 * Supplies what the span-counting and tested-number screens share: the bottom button row, the
 * wrap-around step of the tested number and its accessible text.
 */
#include "shell/selectors.h"

#include <string>

#include "shell/commands.h"

// Each button starts where the last one ends: 7 + 104 = 111, and so on to Exit at 527.
std::vector<ButtonSpec> SpanButtonRow() {
  constexpr int Top = 395;
  constexpr int Height = 40;
  return {
      {Cmd::SpanButtonFirst, "208 Draws", 7, Top, 104, Height},
      {Cmd::SpanButtonFirst + 1, "104 Draws", 111, Top, 104, Height},
      {Cmd::SpanButtonFirst + 2, "52 Draws", 215, Top, 104, Height},
      {Cmd::SpanButtonFirst + 3, "24 Draws", 319, Top, 104, Height},
      {Cmd::SpanButtonFirst + 4, "12 Draws", 423, Top, 104, Height},
      {Cmd::ExitScreen, "Exit", 527, Top, 105, Height},
  };
}

// Any value at or below 1 goes to 35, so 0 cannot step to -1.
void StepTestedNumberDown(Selection& chosen) {
  chosen.TestedNumber = chosen.TestedNumber <= 1 ? 35 : chosen.TestedNumber - 1;
}

void StepTestedNumberUp(Selection& chosen) {
  chosen.TestedNumber = chosen.TestedNumber >= 35 ? 1 : chosen.TestedNumber + 1;
}

AccessibleItem TestedNumberItem(int tested, bool current) {
  return {AccessibleKind::Value, "Tested number: " + std::to_string(tested),
          Rect{0, 0, ClientWidth, ClientHeight}, false, current};
}
