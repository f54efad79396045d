/*
 * Checks the weekday on which a month begins and the grid of days laid out from it. Known dates
 * come first, then long runs of months: weekdays against a separate integer formula, grids by
 * walking their cells in reading order. Weekdays run from 1 for Sunday to 7, and 0 marks a blank
 * cell.
 */
#include <gtest/gtest.h>

#include "model/calendar.h"

namespace {

TEST(FirstWeekdayTest, Examples) {
  struct Case {
    int Month, Year, Weekday;
  };
  for (const Case c : {Case{10, 1991, 3}, Case{1, 1995, 1}, Case{2, 2000, 3}, Case{3, 2000, 4},
                       Case{3, 1996, 6}, Case{5, 1997, 5}}) {
    EXPECT_EQ(FirstWeekday(c.Month, c.Year), c.Weekday) << c.Month << "/" << c.Year;
  }
}

// Zeller-style count of days before the first of the month, Gregorian, apart from
// the floating-point factors under test.
int TrueFirstWeekday(int month, int year) {
  static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, which puts a leap day at the end of the
  // counted year. October 1991 sums to 1991 + 497 - 19 + 4 + 6 + 1 = 2480, leaving 2 modulo 7, so
  // the result is 3.
  int y = year - (month < 3 ? 1 : 0);
  return (y + y / 4 - y / 100 + y / 400 + t[month - 1] + 1) % 7 + 1;
}

TEST(FirstWeekdayTest, GregorianFromMarch1900ToFebruary2400) {
  for (int year = 1900; year <= 2400; ++year) {
    for (int month = 1; month <= 12; ++month) {
      if ((year == 1900 && month < 3) || (year == 2400 && month > 2)) continue;
      ASSERT_EQ(FirstWeekday(month, year), TrueFirstWeekday(month, year)) << month << "/" << year;
    }
  }
}

struct Cell {
  int Day, Row, Column;
};

void ExpectCells(int month, int year, std::initializer_list<Cell> cells) {
  const MonthGrid g = MonthGridOf(month, year);
  for (const Cell& c : cells)
    EXPECT_EQ(g[static_cast<std::size_t>(c.Row - 1)][static_cast<std::size_t>(c.Column - 1)], c.Day)
        << month << "/" << year << " row " << c.Row << " column " << c.Column;
}

TEST(MonthGridTest, Examples) {
  ExpectCells(3, 1996, {{1, 1, 6}, {31, 6, 1}, {0, 1, 5}, {0, 6, 2}});
  ExpectCells(10, 1991, {{4, 1, 6}, {31, 5, 5}, {1, 1, 3}, {0, 1, 2}, {0, 5, 6}});
  ExpectCells(1, 1995, {{26, 4, 5}, {24, 4, 3}});
  const MonthGrid october = MonthGridOf(10, 1991);
  for (int day : october[5]) EXPECT_EQ(day, 0) << "row 6 of October 1991 is blank";
}

TEST(MonthGridTest, EveryMonthHoldsEachDayOnceInSixRows) {
  for (int year = 1991; year <= 2085; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const MonthGrid g = MonthGridOf(month, year);
      int expected = 1;
      for (const auto& row : g)
        for (int day : row) {
          if (day != 0) {
            ASSERT_EQ(day, expected++) << month << "/" << year;
          }
        }
      ASSERT_EQ(expected - 1, DaysInMonth(month, year, LeapRule::Calendar)) << month << "/" << year;
      // The walk above skips blanks, so the column where day 1 stands needs its own check.
      ASSERT_EQ(g[0][static_cast<std::size_t>(FirstWeekday(month, year) - 1)], 1);
    }
  }
}

}  // namespace
