/*
 * Screen that charts how overdue each number is on a 0 to 10 scale.
 */
#pragma once

#include "shell/main_window.h"

class TOverdueScreen : public TMainWindow {
 public:
  explicit TOverdueScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
};
