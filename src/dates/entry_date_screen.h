/*
 * Adds only a constructor to TDateScreen, which does the painting.
 */
#pragma once

#include "dates/date_screen.h"

class TEntryDateScreen : public TDateScreen {
 public:
  explicit TEntryDateScreen(TMainWindow* parent);
};
