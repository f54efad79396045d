#include "dates/entry_date_screen.h"

#include "shell/screen_factory.h"
#include "shell/screen_state.h"

// Provisional screen: caption, menu and way out only.
TEntryDateScreen::TEntryDateScreen(TMainWindow* parent) : TMainWindow(parent) {
  SetState(7);
  ScreenState = 7;
  Caption = "Enter New or Change Old Data - Select Date";
  MenuName = "menu7";
  ObjectName = "screen-entry-date";
  Buttons = {{1013, "Exit", 280, 396, 80, 30}};
}

void TEntryDateScreen::Paint(DeviceContext& /*dc*/) {}

std::unique_ptr<TMainWindow> MakeEntryDateScreen(TMainWindow* parent) {
  return std::make_unique<TEntryDateScreen>(parent);
}
