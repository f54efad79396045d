#include "dates/trend_date_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TTrendDateScreen::TTrendDateScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(8);
  ScreenState = 8;
  Caption = "Archives - Trend Graph Select Date";
  MenuName = "menu8";
  ObjectName = "screen-trend-date";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TTrendDateScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeTrendDateScreen(TMainWindow* parent) {
  return std::make_unique<TTrendDateScreen>(parent);
}
