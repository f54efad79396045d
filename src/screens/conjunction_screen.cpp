#include "screens/conjunction_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TConjunctionScreen::TConjunctionScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(3);
  ScreenState = 3;
  Caption = "Conjunction Analyzer";
  MenuName = "menu3";
  ObjectName = "screen-conjunction";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TConjunctionScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeConjunctionScreen(TMainWindow* parent) {
  return std::make_unique<TConjunctionScreen>(parent);
}
