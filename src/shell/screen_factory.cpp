/*
 * Turns a screen number into a new window by calling the one maker that matches it, passing
 * `parent` through unchanged. The caller owns the result, which is not yet created on the platform
 * or on the session's stack.
 */
#include "shell/screen_factory.h"

std::unique_ptr<TMainWindow> MakeScreen(int state, TMainWindow* parent) {
  switch (state) {
    case 1:
      return MakeFrequencyScreen(parent);
    case 2:
      return MakeRegressionScreen(parent);
    case 3:
      return MakeConjunctionScreen(parent);
    case 4:
      return MakeOverdueScreen(parent);
    case 5:
      return MakeChartDateScreen(parent);
    case 6:
      return MakePatternsScreen(parent);
    case 7:
      return MakeEntryDateScreen(parent);
    case 8:
      return MakeTrendDateScreen(parent);
    case 9:
      return MakeSkippingScreen(parent);
    case 10:
      return MakeRandomScreen(parent);
    case 11:
      return MakeFrequencyChartScreen(parent);
    case 12:
      return MakeTrendGraphScreen(parent);
    case 13:
      return MakeDataEntryScreen(parent);
    case 14:
      return MakeChanceScreen(parent);
    case 15:
      return MakeBacktestScreen(parent);
    case 0:
      break;  // the main window is made at start-up, not here
  }
  // State 0 and any number without a case end here, and Session::OpenScreen opens nothing for a
  // null screen.
  return nullptr;
}
