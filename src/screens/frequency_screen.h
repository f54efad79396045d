#pragma once

#include "shell/main_window.h"

class TFrequencyScreen : public TMainWindow {
 public:
  explicit TFrequencyScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
};
