#pragma once

#include "shell/main_window.h"

class TRandomScreen : public TMainWindow {
 public:
  explicit TRandomScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
};
