#pragma once

#include <cstdint>

// The number of the open screen: 0 with only the main window, 1..10 for the screens
// opened from it, 11..13 for those opened from a date-selection screen.
extern std::int16_t ScreenState;
