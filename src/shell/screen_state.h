#pragma once

#include <cstdint>

// The screens by number. A switch over Screen has no default, so a screen that a
// switch forgets fails the build instead of falling through silently.
enum class Screen : std::int16_t {
  Main = 0,  // only the main window is open
  // Opened from the main window.
  Frequency = 1,
  Regression = 2,
  Conjunction = 3,
  Overdue = 4,
  ChartDate = 5,
  Patterns = 6,
  EntryDate = 7,
  TrendDate = 8,
  Skipping = 9,
  Random = 10,
  // Opened from a date-selection screen.
  FrequencyChart = 11,
  TrendGraph = 12,
  DataEntry = 13,
  // Opened from the main menu's "Statistics".
  ChanceCheck = 14,
  Backtest = 15,
  DrawTests = 16,
  // Opened from the main menu's "Play".
  MyTickets = 17,
  Wheels = 18,
  PrizeTable = 19,
  // Opened from My Tickets.
  TicketEntry = 20,
};
