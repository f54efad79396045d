/*
 * Checks the draw schedule's dates and the month lengths against results worked out another way. A
 * short table covers the corner cases. A sweep over indexes 0 to 19055 then turns each index into
 * a day count by the weekly pattern, converts that to a civil date, and compares it with
 * DrawDateOf.
 */
#include <gtest/gtest.h>

#include "model/calendar.h"

namespace {

struct IndexCase {
  int Index;
  std::string_view Weekday;
  int Month, Day, Year;
};

// The schedule's corners: its start, month and year roll-overs, leap days, the change
// from two to four draws a week, and the last delivered and the next draw.
constexpr IndexCase IndexTable[] = {
    {0, "Friday", 10, 4, 1991},     {1, "Tuesday", 10, 8, 1991},    {8, "Friday", 11, 1, 1991},
    {25, "Tuesday", 12, 31, 1991},  {26, "Friday", 1, 3, 1992},     {42, "Friday", 2, 28, 1992},
    {43, "Tuesday", 3, 3, 1992},    {345, "Tuesday", 1, 24, 1995},  {346, "Thursday", 1, 26, 1995},
    {347, "Friday", 1, 27, 1995},   {348, "Monday", 1, 30, 1995},   {349, "Tuesday", 1, 31, 1995},
    {350, "Thursday", 2, 2, 1995},  {574, "Thursday", 2, 29, 1996}, {575, "Friday", 3, 1, 1996},
    {749, "Tuesday", 12, 31, 1996}, {750, "Thursday", 1, 2, 1997},  {819, "Friday", 5, 2, 1997},
    {820, "Monday", 5, 5, 1997},    {1409, "Tuesday", 2, 29, 2000}, {19055, "Friday", 9, 15, 2084},
};

TEST(DrawDateOfTest, IndexTable) {
  for (const IndexCase& c : IndexTable) {
    const DrawDate d = DrawDateOf(c.Index);
    // DrawDate takes the day before the month, while the table rows give the month first.
    EXPECT_EQ(d, (DrawDate{c.Weekday, c.Day, c.Month, c.Year})) << "index " << c.Index;
  }
}

// Days since 1970-01-01 of a proleptic Gregorian date (the well-known era-based
// conversion), written apart from the month walk under test.
long DaysFromCivil(long y, unsigned m, unsigned d) {
  // January and February count as the end of the year before, so a leap day falls at the very end
  // of a year.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year counted from 1 March. The unsigned sum cannot end below zero, because 3 is
  // subtracted only from March on.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the year becomes 1969, so era is 4, yoe 369, doy 306 and doe 135080. 4 * 146097
  // + 135080 is 719468, which leaves 0.
  return era * 146097 + static_cast<long>(doe) - 719468;
}

struct Civil {
  int Year, Month, Day;
};
// The inverse of DaysFromCivil. Day 0 gives doe 135080, yoe 369, doy 306 and mp 10, which is 1
// January; the year 1969 then gets its 1 back.
Civil CivilFromDays(long z) {
  z += 719468;
  // Division truncates toward zero, so negative values are shifted first to round down.
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return Civil{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// 1970-01-01 was a Thursday (position 4, Sunday first).
std::string_view TrueWeekday(long days) {
  // The remainder can be negative for days before 1970, hence the added 7. Day -1 gives 10 % 7 =
  // 3, a Wednesday.
  return WeekdayNames[static_cast<std::size_t>(((days % 7) + 7 + 4) % 7)];
}

TEST(DrawDateOfTest, EveryIndexMatchesTheCivilCalendarAndTheDrawDays) {
  const long firstTwiceWeekly = DaysFromCivil(1991, 10, 4);
  const long firstFourWeekly = DaysFromCivil(1995, 1, 26);
  // Days after the Thursday that starts each group of four: Thursday, Friday, Monday, Tuesday.
  constexpr int WeekOffsets[] = {0, 1, 4, 5};
  constexpr std::string_view TwiceWeekly[] = {"Friday", "Tuesday"};
  constexpr std::string_view FourWeekly[] = {"Thursday", "Friday", "Monday", "Tuesday"};
  for (int a = 0; a <= 19055; ++a) {
    long days = 0;
    std::string_view ruleDay;
    if (a <= 345) {
      // Index 345 gives 172 * 7 + 4 = 1208 days after 4 October 1991, which is Tuesday, 24 January
      // 1995.
      days = firstTwiceWeekly + (a / 2) * 7 + (a % 2) * 4;
      ruleDay = TwiceWeekly[a % 2];
    } else {
      const int k = a - 346;
      // Index 350 has k = 4, so it falls one week after the first Thursday, on 2 February 1995.
      days = firstFourWeekly + (k / 4) * 7 + WeekOffsets[k % 4];
      ruleDay = FourWeekly[k % 4];
    }
    const Civil want = CivilFromDays(days);
    const DrawDate got = DrawDateOf(a);
    // ASSERT stops at the first wrong index; one early slip would otherwise be reported for
    // thousands of later ones.
    ASSERT_EQ(got.Year, want.Year) << "index " << a;
    ASSERT_EQ(got.Month, want.Month) << "index " << a;
    ASSERT_EQ(got.Day, want.Day) << "index " << a;
    ASSERT_EQ(got.Weekday, ruleDay) << "index " << a;
    // The weekday is checked twice, by the draw pattern and by the day count, so a mistake in the
    // pattern above shows too.
    ASSERT_EQ(got.Weekday, TrueWeekday(days)) << "index " << a;
  }
}

// The rules part at 2100, which has 29 February days under Schedule and 28 under Calendar. Both
// give 29 for 2000.
TEST(DaysInMonthTest, TheTwoLeapRulesEachInTheirPlace) {
  struct Case {
    int Month, Year;
    LeapRule Rule;
    int Days;
  };
  for (const Case c : {
           Case{2, 2000, LeapRule::Calendar, 29},
           Case{2, 2000, LeapRule::Schedule, 29},
           Case{2, 1900, LeapRule::Calendar, 28},
           Case{2, 2100, LeapRule::Calendar, 28},
           Case{2, 2100, LeapRule::Schedule, 29},
           Case{2, 1996, LeapRule::Calendar, 29},
           Case{2, 1997, LeapRule::Schedule, 28},
           Case{1, 1997, LeapRule::Calendar, 31},
           Case{4, 1997, LeapRule::Calendar, 30},
           Case{12, 1991, LeapRule::Schedule, 31},
       }) {
    EXPECT_EQ(DaysInMonth(c.Month, c.Year, c.Rule), c.Days)
        << c.Month << "/" << c.Year << (c.Rule == LeapRule::Calendar ? " calendar" : " schedule");
  }
}

}  // namespace
