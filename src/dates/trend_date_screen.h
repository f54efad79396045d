/*
 * A date screen that chooses where the trend graph starts.
 */
#pragma once

#include "dates/date_screen.h"

class TTrendDateScreen : public TDateScreen {
 public:
  explicit TTrendDateScreen(TMainWindow* parent);
};
