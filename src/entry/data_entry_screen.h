#pragma once

#include "shell/main_window.h"

class TDataEntryScreen : public TMainWindow {
 public:
  explicit TDataEntryScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
};
