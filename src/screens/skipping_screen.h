#pragma once

#include "shell/main_window.h"
#include "shell/selectors.h"

// The gap table of the tested number over the chosen span. Every change of the
// number or the span redraws only the table, the number and the heading, in place.
class TSkippingScreen : public TMainWindow {
 public:
  explicit TSkippingScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
  std::vector<AccessibleItem> AccessibleItems() const override {
    return {TestedNumberItem(Chosen().TestedNumber, false)};
  }
  // Redraws the table in place after the tested number or the span changed.
  void RefreshSkippingTable();
  bool RefreshSelection() override {
    RefreshSkippingTable();
    return true;
  }
};
