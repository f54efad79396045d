/*
 * Draws the tested number's trend from the chosen draw onwards and offers that number as the
 * screen's accessible item.
 */
#pragma once

#include "shell/main_window.h"
#include "shell/selectors.h"

class TTrendGraphScreen : public TMainWindow {
 public:
  explicit TTrendGraphScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
  std::vector<AccessibleItem> AccessibleItems() const override {
    return {TestedNumberItem(Chosen().TestedNumber, false)};
  }
};
