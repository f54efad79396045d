#pragma once

#include <cstdint>

#include "model/draw_history.h"

// The draw chosen on the date-selection screens, read by the screens opened from them.
struct DateChoice {
  int Selected = 0;       // draw index of the chosen draw
  int Limit = 0;          // the archive screens: exclusive upper bound of Selected
  int Row = NextDrawRow;  // the entry screens: row 1..209 of the chosen draw
  int EntryCount = 0;     // the draw count when the entry screen opened
  friend bool operator==(const DateChoice&, const DateChoice&) = default;
};

// What the user has chosen, kept for the whole run.
struct Selection {
  int TestedNumber = 1;  // 1..35, the number the number-oriented screens examine
  int TestSpan = 1;      // span code 1..6 of the latest draws a screen counts over
  DateChoice Date{};
};
