#pragma once

#include "shell/main_window.h"
#include "shell/selectors.h"

class TConjunctionScreen : public TMainWindow {
 public:
  explicit TConjunctionScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  // A click over a number's column chooses it; clicks elsewhere change nothing.
  void LButtonDown(int x, int y) override;
  // Left and Right choose the neighbouring number as a click on its column does.
  bool KeyDown(Key key) override;
  std::string ScreenText() const override;
  std::vector<AccessibleItem> AccessibleItems() const override {
    return {TestedNumberItem(Chosen().TestedNumber, true)};
  }
};
