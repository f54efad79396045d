#pragma once

#include "shell/main_window.h"

class TRegressionScreen : public TMainWindow {
 public:
  explicit TRegressionScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
};
