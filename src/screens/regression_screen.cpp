#include "screens/regression_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TRegressionScreen::TRegressionScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(2);
  ScreenState = 2;
  Caption = "Regression Analyzer";
  MenuName = "menu2";
  ObjectName = "screen-regression";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TRegressionScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeRegressionScreen(TMainWindow* parent) {
  return std::make_unique<TRegressionScreen>(parent);
}
