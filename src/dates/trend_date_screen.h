#pragma once

#include "shell/main_window.h"

class TTrendDateScreen : public TMainWindow {
 public:
  explicit TTrendDateScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
};
