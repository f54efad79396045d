/*
 * Turns a draw's index into its date and builds the date texts from it. DrawDateOf is the root: it
 * counts days from the start of one of two schedules and walks them forward month by month; the
 * text functions and DrawOnDayOfMonth start from its result. MonthGridOf takes a month and year
 * instead and combines DaysInMonth with FirstWeekday. Nothing is kept between calls.
 */
#include "model/calendar.h"

#include <cmath>

#include "base/number_text.h"

const std::array<std::string_view, 7> WeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

const std::array<std::string_view, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

namespace {

constexpr std::array<int, 13> MonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The twice-a-week schedule ran up to this index; from the next one on there are
// four draws a week.
constexpr int LastTwiceWeekly = 345;

bool IsLeap(int year, LeapRule rule) {
  switch (rule) {
    case LeapRule::Schedule:
      return year % 4 == 0;
    case LeapRule::Calendar:
      return (year % 4 == 0 && year % 100 != 0) || year == 2000;
  }
  return false;
}

struct ScheduleOffset {
  int Days;
  std::string_view Weekday;
};
// Days count from the block's Thursday. Monday and Tuesday fall in the next calendar week yet
// belong to the same block of four, which keeps dates rising with the index.
constexpr std::array<ScheduleOffset, 4> FourWeekly = {{
    {0, "Thursday"},
    {1, "Friday"},
    {4, "Monday"},
    {5, "Tuesday"},
}};

}  // namespace

std::optional<int> DrawOnDayOfMonth(int index, int day) {
  const DrawDate shown = DrawDateOf(index);
  // Dates rise with the index, so the month's draws are the run around `index`.
  const auto sameMonth = [&shown](int i) {
    const DrawDate d = DrawDateOf(i);
    return d.Month == shown.Month && d.Year == shown.Year;
  };
  // Index 819 is May 2, 1997: day 5 is found going forward at index 820, while day 4 runs to the
  // end of May and gives nullopt.
  if (day < shown.Day) {
    for (int i = index - 1; i >= 0 && sameMonth(i); --i)
      if (DrawDateOf(i).Day == day) return i;
  } else {
    for (int i = index; i <= LastCalendarIndex && sameMonth(i); ++i)
      if (DrawDateOf(i).Day == day) return i;
  }
  return std::nullopt;
}

int DaysInMonth(int month, int year, LeapRule rule) {
  if (month == 2 && IsLeap(year, rule)) return 29;
  return MonthLengths[static_cast<std::size_t>(month)];
}

DrawDate DrawDateOf(int index) {
  DrawDate date;
  int dayNumber = 0;
  if (index <= LastTwiceWeekly) {
    date.Month = 10;
    date.Year = 1991;
    // October 1, 1991 is day 1, and a Friday shares its week with the Tuesday after it. Index 345
    // gives 172 * 7 + 4 + 4 = 1212, which is January 24, 1995.
    dayNumber = (index / 2) * 7 + 4;
    if (index % 2 != 0) {
      dayNumber += 4;
      date.Weekday = "Tuesday";
    } else {
      date.Weekday = "Friday";
    }
  } else {
    const int k = index - (LastTwiceWeekly + 1);
    const ScheduleOffset& offset = FourWeekly[static_cast<std::size_t>(k % 4)];
    date.Month = 1;
    date.Year = 1995;
    // January 1, 1995 is day 1, and the first block starts on the 26th. Index 819 has k = 473, so
    // 118 * 7 + 26 + 1 = 853, Friday May 2, 1997.
    dayNumber = (k / 4) * 7 + 26 + offset.Days;
    date.Weekday = offset.Weekday;
  }
  // Under the schedule rule 2922 days are exactly 8 years and 1461 exactly 4, which
  // only shortens the month-by-month walk below.
  while (dayNumber > 2922) {
    dayNumber -= 2922;
    date.Year += 8;
  }
  while (dayNumber > 1461) {
    dayNumber -= 1461;
    date.Year += 4;
  }
  // Strict, as in the loops above: a day number equal to the length is the last day of the month,
  // not day 0 of the next.
  for (int length = DaysInMonth(date.Month, date.Year, LeapRule::Schedule); dayNumber > length;
       length = DaysInMonth(date.Month, date.Year, LeapRule::Schedule)) {
    dayNumber -= length;
    if (++date.Month > 12) {
      date.Month = 1;
      ++date.Year;
    }
  }
  date.Day = dayNumber;
  return date;
}

int FirstWeekday(int month, int year) {
  int m = month;
  int y = year;
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year.
  if (month <= 2) {
    m += 12;
    --y;
  }
  const auto a = static_cast<int>(std::trunc(2.59 * (m - 2)));
  const auto c = static_cast<int>(std::trunc(1.25 * y));
  // Takes back the leap days that 1.25 * y counts in 2100, 2200 and 2300. For October 1991 it is
  // 0, and (2488 - 0 + 20) % 7 + 1 = 3, a Tuesday.
  const int b = y > 2000 ? static_cast<int>(std::trunc(0.01 * (y - 2000))) : 0;
  return (c - b + a) % 7 + 1;
}

MonthGrid MonthGridOf(int month, int year) {
  const int length = DaysInMonth(month, year, LeapRule::Calendar);
  const int first = FirstWeekday(month, year);
  MonthGrid grid{};
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      // With first = 3, column 3 of row 1 gives day 1; the two cells before it give -1 and 0 and
      // become blanks.
      const int d = 7 * (r - 1) + c - first + 1;
      grid[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
          d >= 1 && d <= length ? d : 0;
    }
  }
  return grid;
}

std::string DayText(int day) {
  if (day <= 0) return "  ";
  return FormatNumber(day, 2);
}

namespace {
std::string DateWithGap(int index, std::string_view gap) {
  const DrawDate d = DrawDateOf(index);
  std::string text(d.Weekday);
  text += gap;
  text += MonthNames[static_cast<std::size_t>(d.Month)];
  text += ' ';
  text += DayText(d.Day);
  text += ", ";
  text += std::to_string(d.Year);
  return text;
}
}  // namespace

std::string DateText(int index) {
  return DateWithGap(index, " ");
}

std::string EndDateText(int index) {
  return DateWithGap(index, "  ");
}

// The schedule's longest dates, such as Thursday September 28, 1995, have 27 characters, so the
// bracket starts at the same position in every text.
std::string DateCountText(int index) {
  constexpr std::size_t PaddedLength = 29;
  std::string text = DateText(index);
  if (text.size() < PaddedLength) text.append(PaddedLength - text.size(), ' ');
  text += " (";
  text += std::to_string(index + 1);
  text += index == 0 ? " Draw)" : " Draws)";
  return text;
}

std::string MonthTitle(int index) {
  const DrawDate d = DrawDateOf(index);
  std::string text(MonthNames[static_cast<std::size_t>(d.Month)]);
  text += "  ";
  text += std::to_string(d.Year);
  return text;
}

std::string IsoDateOfDraw(int index) {
  const DrawDate d = DrawDateOf(index);
  return FormatZeroPadded(d.Year, 4) + "-" + FormatZeroPadded(d.Month, 2) + "-" +
         FormatZeroPadded(d.Day, 2);
}
