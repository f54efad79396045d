#include "entry/data_entry_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TDataEntryScreen::TDataEntryScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(13);
  ScreenState = 13;
  Caption = "Enter New Data";
  MenuName = "menu_3";
  ObjectName = "screen-entry";
  Buttons = {{1017, "Exit", 280, 396, 80, 30}};
}

void TDataEntryScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeDataEntryScreen(TMainWindow* parent) {
  return std::make_unique<TDataEntryScreen>(parent);
}
