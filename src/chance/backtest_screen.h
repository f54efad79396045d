#pragma once

#include <memory>

#include "shell/main_window.h"

// Screen 15, "Backtest of Rules": how twelve rules that pick five numbers from past
// draws fare against random picks, tested walk-forward on the same draws. The "Rule"
// menu chooses the rule shown; the screen keeps that choice and starts on the first.
class TBacktestScreen : public TMainWindow {
 public:
  explicit TBacktestScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  void Command(int id) override;

  int ShownRule() const { return rule_; }

 private:
  int rule_ = 0;
};

std::unique_ptr<TMainWindow> MakeBacktestScreen(TMainWindow* parent);
