#include "screens/frequency_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TFrequencyScreen::TFrequencyScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(1);
  ScreenState = 1;
  Caption = "Frequency Analyzer";
  MenuName = "menu1";
  ObjectName = "screen-frequency";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TFrequencyScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeFrequencyScreen(TMainWindow* parent) {
  return std::make_unique<TFrequencyScreen>(parent);
}
