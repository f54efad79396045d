#pragma once

#include "shell/main_window.h"

// The random pick in large block digits, one coloured box per number, smallest first
// along a zigzag. The pick itself is shared state and outlives the screen.
class TRandomScreen : public TMainWindow {
 public:
  explicit TRandomScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
  // 1019 "Generate New Random Numbers": a new pick, painted whole.
  bool OnCommand(int id) override;
};
