#include "dates/trend_graph_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TTrendGraphScreen::TTrendGraphScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(12);
  ScreenState = 12;
  Caption = "Trend Graph";
  MenuName = "menu_2";
  ObjectName = "screen-trend";
  Buttons = {{1017, "Exit", 280, 396, 80, 30}};
}

void TTrendGraphScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeTrendGraphScreen(TMainWindow* parent) {
  return std::make_unique<TTrendGraphScreen>(parent);
}
