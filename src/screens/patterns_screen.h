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
  void RefreshPatterns() override;
  // Up and Down choose the neighbouring row as a press on it does.
  bool KeyDown(Key key) override;
  std::string ScreenText() const override;
  std::vector<AccessibleItem> AccessibleItems() const override { return {TestedNumberItem(true)}; }

 private:
  // The height of the last accepted press, kept until the refresh applies it; -1
  // when there is none.
  std::int16_t pendingClickRow_ = -1;
  // The number whose marks the surface shows in yellow; 0 before the first paint.
  std::int16_t shownIndicated_ = 0;
};
