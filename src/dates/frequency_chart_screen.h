/*
 * Shows as bars how often the numbers were drawn up to the chosen draw.
 */
#pragma once

#include "shell/main_window.h"

class TFrequencyChartScreen : public TMainWindow {
 public:
  explicit TFrequencyChartScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
};
