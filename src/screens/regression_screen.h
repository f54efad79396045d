/*
 * Shows how often the tested number came up lately, with regression lines, as a chart and as text.
 */
#pragma once

#include "shell/main_window.h"
#include "shell/selectors.h"

class TRegressionScreen : public TMainWindow {
 public:
  explicit TRegressionScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
  std::vector<AccessibleItem> AccessibleItems() const override {
    return {TestedNumberItem(Chosen().TestedNumber, false)};
  }
};
