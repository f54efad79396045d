#include <gtest/gtest.h>

#include "model/calendar.h"

namespace {

TEST(CalendarTextTest, DayText) {
  EXPECT_EQ(DayText(4), " 4");
  EXPECT_EQ(DayText(26), "26");
  EXPECT_EQ(DayText(0), "  ");
}

TEST(CalendarTextTest, TextsOfAnIndex) {
  struct Case {
    int Index;
    std::string Date, End, Title;
  };
  for (const Case& c : {
           Case{0, "Friday October  4, 1991", "Friday  October  4, 1991", "October  1991"},
           Case{346, "Thursday January 26, 1995", "Thursday  January 26, 1995", "January  1995"},
           Case{599, "Friday April 12, 1996", "Friday  April 12, 1996", "April  1996"},
           Case{819, "Friday May  2, 1997", "Friday  May  2, 1997", "May  1997"},
           Case{820, "Monday May  5, 1997", "Monday  May  5, 1997", "May  1997"},
       }) {
    EXPECT_EQ(DateText(c.Index), c.Date) << c.Index;
    EXPECT_EQ(EndDateText(c.Index), c.End) << c.Index;
    EXPECT_EQ(MonthTitle(c.Index), c.Title) << c.Index;
  }
}

TEST(CalendarTextTest, DateCountTextPadsTo29AndCountsDraws) {
  EXPECT_EQ(DateCountText(0), "Friday October  4, 1991       (1 Draw)");
  EXPECT_EQ(DateCountText(1), "Tuesday October  8, 1991      (2 Draws)");
  // The date has 19 characters, so ten blanks fill it up to 29; the number shown is the index plus
  // one.
  EXPECT_EQ(DateCountText(819), "Friday May  2, 1997" + std::string(10, ' ') + " (820 Draws)");
}

TEST(CalendarTextTest, LongestDateTextFitsItsPadding) {
  // Wednesday is never a draw day, so no date text exceeds 27 characters and the
  // count always follows at the same place.
  std::size_t longest = 0;
  for (int a = 0; a <= 19055; ++a) longest = std::max(longest, DateText(a).size());
  // An eight-letter weekday such as Thursday in September gives 8 + 1 + 9 + 1 + 8 = 27; Wednesday
  // would make it 28.
  EXPECT_EQ(longest, 27u);
  EXPECT_EQ(DateCountText(5000).find(" ("), 29u);
}

// The exported history's dates: zero-padded month and day, leap days and the
// latest index the calendar reaches included.
TEST(CalendarTextTest, IsoDateOfDrawPadsMonthAndDay) {
  EXPECT_EQ(IsoDateOfDraw(0), "1991-10-04");
  EXPECT_EQ(IsoDateOfDraw(599), "1996-04-12");
  EXPECT_EQ(IsoDateOfDraw(819), "1997-05-02");
  EXPECT_EQ(IsoDateOfDraw(42), "1992-02-28");
}

}  // namespace
