#pragma once

#include "shell/main_window.h"

class TSkippingScreen : public TMainWindow {
 public:
  explicit TSkippingScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
};
