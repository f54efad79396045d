#include "screens/skipping_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TSkippingScreen::TSkippingScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(9);
  ScreenState = 9;
  Caption = "Skipping Habit Table";
  MenuName = "menu9";
  ObjectName = "screen-skipping";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TSkippingScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeSkippingScreen(TMainWindow* parent) {
  return std::make_unique<TSkippingScreen>(parent);
}
