#pragma once

#include "shell/main_window.h"

// Screen 1: a bar chart of how often each number was drawn in the latest 208, 104, 52,
// 24 or 12 draws. It keeps no state: every paint recomputes from RecentWindow and
// TestSpan, and the span buttons go through the shared command table.
class TFrequencyScreen : public TMainWindow {
 public:
  explicit TFrequencyScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
  std::string ScreenText() const override;
};
