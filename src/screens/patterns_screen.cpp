#include "screens/patterns_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TPatternsScreen::TPatternsScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(6);
  ScreenState = 6;
  Caption = "Patterns";
  MenuName = "menu6";
  ObjectName = "screen-patterns";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TPatternsScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakePatternsScreen(TMainWindow* parent) {
  return std::make_unique<TPatternsScreen>(parent);
}
