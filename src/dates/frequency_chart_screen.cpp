#include "dates/frequency_chart_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TFrequencyChartScreen::TFrequencyChartScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(11);
  ScreenState = 11;
  Caption = "Frequency Chart";
  MenuName = "menu_1";
  ObjectName = "screen-chart";
  Buttons = {{1017, "Exit", 280, 396, 80, 30}};
}

void TFrequencyChartScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeFrequencyChartScreen(TMainWindow* parent) {
  return std::make_unique<TFrequencyChartScreen>(parent);
}
