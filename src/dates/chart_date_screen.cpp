#include "dates/chart_date_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TChartDateScreen::TChartDateScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(5);
  ScreenState = 5;
  Caption = "Frequency Chart - Select Date";
  MenuName = "menu5";
  ObjectName = "screen-chart-date";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TChartDateScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeChartDateScreen(TMainWindow* parent) {
  return std::make_unique<TChartDateScreen>(parent);
}
