#pragma once

#include <span>

#include "shell/main_window.h"
#include "shell/screen_table.h"

// Screen 16, "Draw Tests": nine tests of the draws themselves over the whole history,
// with Holm's adjustment over the nine; the odd and low counts against their exact
// expected counts, the sums by tens, and each number's change point against the line
// fair histories keep the largest of 35 under. The family's law is simulated on a
// worker; until it is there its figures say "computing...".
class TDrawTestsScreen : public TMainWindow {
 public:
  explicit TDrawTestsScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
  void FigureReady() override;

 private:
  bool computing_ = false;  // the last paint waited for the change-point family
};
