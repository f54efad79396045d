#pragma once

#include "entry/entry_selection.h"
#include "shell/main_window.h"

// The entry of one draw's five numbers, for the draw chosen on the entry date screen.
// Its own state is the selection and the last press; everything else is read from
// the shared state at every paint.
class TDataEntryScreen : public TMainWindow {
 public:
  explicit TDataEntryScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  bool OnCommand(int id) override;  // "Save New Data and Exit" (1000)
  void LButtonDown(int x, int y) override;
  // Applies the last press to the selection and redraws slots, frames and validity.
  void RefreshEntryPanel();
  // The arrows move a cursor over the grid, Space presses the number under it as a
  // click does, Enter saves as "Save New Data and Exit" does.
  bool KeyDown(Key key) override;
  std::string ScreenText() const override;
  // The five slots as texts ("Slot 2: empty"), then the 35 numbers as toggles ("7,
  // selected"), the one under the cursor current.
  std::vector<AccessibleItem> AccessibleItems() const override;

  const EntrySlots& Slots() const { return slots_; }

 private:
  void PaintEntryPanel(DeviceContext& dc);
  void SaveAndExit();
  void DrawCellFrame(DeviceContext& dc, int number);

  EntrySlots slots_{};
  Point lastPress_{0, 0};
  // The number under the keyboard's cursor; 0 until a key first moves it, so that the
  // screen looks as it always did for the mouse.
  int cursor_ = 0;
};
