#pragma once

#include "shell/main_window.h"

class TChartDateScreen : public TMainWindow {
 public:
  explicit TChartDateScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
};
