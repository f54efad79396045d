#include "screens/random_screen.h"

#include "shell/command_hooks.h"
#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TRandomScreen::TRandomScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(10);
  ScreenState = 10;
  Caption = "Random Numbers Generator";
  MenuName = "menu0";
  ObjectName = "screen-random";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TRandomScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeRandomScreen(TMainWindow* parent) {
  return std::make_unique<TRandomScreen>(parent);
}

void NewRandomNumbers(TMainWindow& /*w*/) {}
