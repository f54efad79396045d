#include "screens/overdue_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TOverdueScreen::TOverdueScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(4);
  ScreenState = 4;
  Caption = "'OVERDUE' Chart";
  MenuName = "menu4";
  ObjectName = "screen-overdue";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TOverdueScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeOverdueScreen(TMainWindow* parent) {
  return std::make_unique<TOverdueScreen>(parent);
}
