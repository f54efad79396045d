#pragma once

#include <cstdint>

#include "shell/main_window.h"
#include "shell/selectors.h"

// Every drawn number of the latest 208 draws as a short mark, the tested number's
// marks in yellow. A press on a number's row makes it the tested number and
// recolours the marks in place.
class TPatternsScreen : public TMainWindow {
 public:
  explicit TPatternsScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  void LButtonDown(int x, int y) override;
  // Recolours the marks of the number that was yellow and of the tested one in place.
  void RefreshPatterns();
  bool RefreshSelection() override {
    RefreshPatterns();
    return true;
  }
  // Up and Down choose the neighbouring row as a press on it does.
  bool KeyDown(Key key) override;
  std::string ScreenText() const override;
  std::vector<AccessibleItem> AccessibleItems() const override {
    return {TestedNumberItem(Chosen().TestedNumber, true)};
  }

 private:
  // The number whose marks the surface shows in yellow; 0 before the first paint.
  std::int16_t shownIndicated_ = 0;
};
