#pragma once

#include "shell/main_window.h"

class TConjunctionScreen : public TMainWindow {
 public:
  explicit TConjunctionScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
};
