#pragma once

#include "shell/main_window.h"

class TTrendGraphScreen : public TMainWindow {
 public:
  explicit TTrendGraphScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
};
