#pragma once

#include "shell/main_window.h"

class TPatternsScreen : public TMainWindow {
 public:
  explicit TPatternsScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
};
