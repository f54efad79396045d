/*
 * Adds only a constructor to TDateScreen and inherits its painting.
 */
#pragma once

#include "dates/date_screen.h"

class TChartDateScreen : public TDateScreen {
 public:
  explicit TChartDateScreen(TMainWindow* parent);
};
