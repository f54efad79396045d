#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The draw calendar: a draw's date follows from its index by the game's fixed
// schedule (no date is stored with a draw), and the texts and month grids the date
// screens show are built from that date. Pure computation over constant tables.
//
// Two leap rules are in use on purpose, each in its own place: the schedule walks
// months with "every fourth year" (that is how the draw dates were laid out), while
// the month grid uses the Gregorian rule. They first differ in 2100, beyond the last
// index the program can reach.

struct DrawDate {
  std::string_view Weekday;  // from the schedule, never recomputed from the date
  int Day = 0;               // 1..31
  int Month = 0;             // 1..12
  int Year = 0;
  friend bool operator==(const DrawDate&, const DrawDate&) = default;
};

enum class LeapRule {
  Schedule,  // February has 29 days when the year is divisible by 4
  Calendar,  // ... divisible by 4 and not by 100, or the year is 2000
};

// Sunday first, positions 0..6.
extern const std::array<std::string_view, 7> WeekdayNames;
// January first, positions 1..12; [0] is empty.
extern const std::array<std::string_view, 13> MonthNames;

// The draw with index 0..19055 (index 0: Friday October 4, 1991).
constexpr int LastCalendarIndex = 19055;
DrawDate DrawDateOf(int index);

// The index of the draw on `day` of the month in which draw `index` falls (the month a
// date screen shows), or nullopt when no draw of the schedule falls on that day.
std::optional<int> DrawOnDayOfMonth(int index, int day);

int DaysInMonth(int month, int year, LeapRule rule);

// The weekday of the first of the month: 1 Sunday .. 7 Saturday. Right for every
// month from March 1900 to February 2400.
int FirstWeekday(int month, int year);

// Six rows of seven days, Sunday first; 0 marks a blank cell.
using MonthGrid = std::array<std::array<int, 7>, 6>;
MonthGrid MonthGridOf(int month, int year);

// A day as two characters, right-aligned (" 4", "26"); two blanks for 0.
std::string DayText(int day);

// "Friday October  4, 1991": the one-digit day keeps its leading blank.
std::string DateText(int index);
// DateText padded with blanks to 29 characters, then " (820 Draws)" or, for index 0,
// " (1 Draw)".
std::string DateCountText(int index);
// As DateText with two blanks after the weekday: "Friday  May  2, 1997".
std::string EndDateText(int index);
// "October  1991": month name, two blanks, year.
std::string MonthTitle(int index);
// "1991-10-04": the date of a draw as the exported history writes it.
std::string IsoDateOfDraw(int index);
