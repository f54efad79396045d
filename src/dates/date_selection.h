#pragma once

#include <cstdint>

// The draw chosen on the date-selection screens, read by the screens opened from them.
extern std::int16_t SelectedDraw;    // draw index of the chosen draw
extern std::int16_t ArchiveLimit;    // screens 5 and 8: exclusive upper bound of SelectedDraw
extern std::int16_t EntryRow;        // screen 7: RecentWindow row of the chosen draw, 1..209
extern std::int16_t EntryDrawCount;  // DrawCount when screen 7 opened (follows stored draws)
