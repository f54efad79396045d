#pragma once

#include <span>

#include "shell/main_window.h"
#include "shell/screen_table.h"

class Session;

// Screen 15, "Backtest of Rules": how twelve rules that pick five numbers from past
// draws fare against random picks, tested walk-forward on the same draws. The "Rule"
// menu chooses the rule shown; the screen keeps that choice and starts on the first.
class TBacktestScreen : public TMainWindow {
 public:
  explicit TBacktestScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
  void FigureReady() override;
  // The "Rule" menu, 141..152.
  bool OnCommand(int id) override;

  int ShownRule() const { return rule_; }
  void ShowRule(int rule) { rule_ = rule; }

 private:
  int rule_ = 0;
  bool computing_ = false;  // the last paint waited for the test
};

// Starts the walk-forward test of the history of `session` on a worker, so that the
// screen finds it ready when it is first opened.
void PrepareBacktest(Session& session);
