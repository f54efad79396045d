/*
 * Keeps the tested number and the span code as globals, so a choice made on one screen carries
 * over to the next, and redraws after a change.
 */
#include "shell/selectors.h"

#include "shell/application.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/screen_state.h"

std::int16_t TestedNumber = 1;
std::int16_t TestSpan = 1;

// Spans of codes 1 to 5 end at row 208: 24 draws cover rows 185 to 208.
const std::array<SpanEntry, 7> SpanTable = {{
    {0, 0, 0},
    {208, 1, 104},
    {104, 105, 52},
    {52, 157, 26},
    {24, 185, 12},
    {12, 197, 6},
    {0, 209, 0},
}};

std::vector<ButtonSpec> SpanButtonRow() {
  constexpr int Top = 395;
  constexpr int Height = 40;
  return {
      {717, "208 Draws", 7, Top, 104, Height},  {718, "104 Draws", 111, Top, 104, Height},
      {719, "52 Draws", 215, Top, 104, Height}, {720, "24 Draws", 319, Top, 104, Height},
      {721, "12 Draws", 423, Top, 104, Height}, {1013, "Exit", 527, Top, 105, Height},
  };
}

// Wraps around: below 1 comes 35, and StepTestedNumberUp goes from 35 to 1.
void StepTestedNumberDown() {
  TestedNumber = TestedNumber <= 1 ? 35 : static_cast<std::int16_t>(TestedNumber - 1);
}

void StepTestedNumberUp() {
  TestedNumber = TestedNumber >= 35 ? 1 : static_cast<std::int16_t>(TestedNumber + 1);
}

void RedrawAfterSelection(TMainWindow& w) {
  if (ScreenState == 9) {
    TAnalyzerApp::SendToMain(Cmd::RefreshSkippingCmd);
  } else {
    w.RepaintScreen();
  }
}
