#pragma once

#include "shell/main_window.h"

class TEntryDateScreen : public TMainWindow {
 public:
  explicit TEntryDateScreen(TMainWindow* parent);
  void Paint(DeviceContext& dc) override;
};
