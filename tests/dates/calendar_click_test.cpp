#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dates/date_screen.h"
#include "dates/date_selection.h"
#include "model/calendar.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "support/date_test_support.h"
#include "support/live_session.h"
#include "support/shell_fixture.h"

// A click on a day of a date screen's calendar chooses the draw of that day exactly as
// the navigation buttons would (the same in-place redraw, the same bounds); days
// without a draw, draws out of reach and clicks off the days do nothing.
namespace {

struct Cell {
  int Row = 0;     // 1..6
  int Column = 0;  // 1..7
};

// The cell of `day` in the month grid of draw `index`.
Cell CellOfDay(int index, int day) {
  const DrawDate d = DrawDateOf(index);
  const MonthGrid grid = MonthGridOf(d.Month, d.Year);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c)
      if (grid[std::size_t(r)][std::size_t(c)] == day) return {r + 1, c + 1};
  ADD_FAILURE() << "day " << day << " is not in the month of draw " << index;
  return {};
}

// A day of the month of draw `index` on which no draw falls, if there is one.
std::optional<int> DayWithoutDraw(int index) {
  const DrawDate d = DrawDateOf(index);
  for (int day = 1; day <= DaysInMonth(d.Month, d.Year, LeapRule::Calendar); ++day)
    if (!DrawOnDayOfMonth(index, day)) return day;
  return std::nullopt;
}

class CalendarClickTest : public ShellTest {
 protected:
  TMainWindow& Open(int button) {
    Main().Command(button);
    system.PaintAll();
    return Top();
  }
  // A click at `dx`, `dy` from the top-left corner of the cell.
  void Click(Cell cell, int dx = 20, int dy = 18) {
    Top().LButtonDown(20 + 40 * (cell.Column - 1) + dx, 86 + 36 * (cell.Row - 1) + dy);
  }
  void ClickDayOf(int index, int dx = 20, int dy = 18) {
    Click(CellOfDay(Live().Chosen.Date.Selected, DrawDateOf(index).Day), dx, dy);
  }
  int Presents() { return HostOf(Top()).Presents(); }
  void ExpectFramed(Cell cell) {
    const Framebuffer& fb = HostOf(Top()).Surface();
    ExpectPixel(fb, 40 * cell.Column - 15, 36 * cell.Row + 67, Palette::Red, "left of the frame");
    ExpectPixel(fb, 40 * cell.Column, 36 * cell.Row + 80, Palette::Red, "bottom of the frame");
  }
};

TEST_F(CalendarClickTest, ADayWithADrawChoosesItAsTheButtonsWould) {
  struct Case {
    const char* Name;
    int Button;
    ChoiceKind Kind;
  };
  // The chart date screen starts on the last draw, the trend date screen on the first,
  // the entry date screen on row 208.
  for (const Case& c : {Case{"chart date", Cmd::OpenChartDate, ChoiceKind::Archive},
                        Case{"trend date", Cmd::OpenTrendDate, ChoiceKind::Archive},
                        Case{"entry date", Cmd::OpenEntryDate, ChoiceKind::Entry}}) {
    SCOPED_TRACE(c.Name);
    Open(c.Button);
    const DateChoice before = Live().Chosen.Date;
    // Another draw of the month shown, within the screen's reach.
    std::optional<int> target;
    for (int i = before.Selected - 1; i >= 0 && !target; --i)
      if (DrawDateOf(i).Month == DrawDateOf(before.Selected).Month) target = i;
    if (!target) target = before.Selected + 1;
    ASSERT_EQ(DrawDateOf(*target).Month, DrawDateOf(before.Selected).Month);
    const int presents = Presents();
    // Anywhere in the cell, corners included.
    ClickDayOf(*target, 39, 35);
    EXPECT_EQ(Live().Chosen.Date.Selected, *target);
    EXPECT_GT(Presents(), presents) << "the panel is redrawn in place";
    ExpectFramed(CellOfDay(*target, DrawDateOf(*target).Day));
    // What a navigation button gives for the same draw.
    DateChoice viaButtons = before;
    while (viaButtons.Selected != *target)
      viaButtons = Navigate(viaButtons, c.Kind,
                            viaButtons.Selected < *target ? Cmd::DrawAhead : Cmd::DrawBack);
    EXPECT_EQ(Live().Chosen.Date, viaButtons);
    ClickDayOf(before.Selected, 0, 0);
    EXPECT_EQ(Live().Chosen.Date, before);
    Top().Command(Cmd::ExitScreen);
  }
}

TEST_F(CalendarClickTest, TheEntryScreenReachesTheNextDrawAndNoFurther) {
  Open(Cmd::OpenEntryDate);
  ASSERT_EQ(Live().Chosen.Date.Row, RecentSpan);
  // The next draw, not yet entered: "1 Draw Ahead" reaches it, a click too.
  ASSERT_EQ(DrawDateOf(Live().Draws.Count()).Month, DrawDateOf(Live().Chosen.Date.Selected).Month);
  ClickDayOf(Live().Draws.Count());
  EXPECT_EQ(Live().Chosen.Date.Row, NextDrawRow);
  EXPECT_EQ(Live().Chosen.Date.Selected, Live().Draws.Count());
  // The draw after it is out of reach, as it is for the buttons.
  if (DrawDateOf(Live().Draws.Count() + 1).Month == DrawDateOf(Live().Draws.Count()).Month) {
    const int presents = Presents();
    ClickDayOf(Live().Draws.Count() + 1);
    EXPECT_EQ(Live().Chosen.Date.Selected, Live().Draws.Count());
    EXPECT_EQ(Presents(), presents);
  }
  // Row 1 and the draw before it, which the screen's 208 draws leave out.
  DateChoice first = Live().Chosen.Date;
  first.Row = 1;
  first.Selected = Live().Draws.Count() - RecentSpan;
  Live().Chosen.Date = first;
  static_cast<TDateScreen&>(Top()).DrawDatePanel();
  const int before = first.Selected - 1;
  ASSERT_EQ(DrawDateOf(before).Month, DrawDateOf(first.Selected).Month);
  const int presents = Presents();
  ClickDayOf(before);
  EXPECT_EQ(Live().Chosen.Date, first);
  EXPECT_EQ(Presents(), presents);
}

TEST_F(CalendarClickTest, AnArchiveScreenStopsAtTheLastDraw) {
  Open(Cmd::OpenChartDate);
  ASSERT_EQ(Live().Chosen.Date.Selected, Live().Draws.Count() - 1);
  ASSERT_EQ(DrawDateOf(Live().Draws.Count()).Month, DrawDateOf(Live().Chosen.Date.Selected).Month);
  const int presents = Presents();
  ClickDayOf(Live().Draws.Count());
  EXPECT_EQ(Live().Chosen.Date.Selected, Live().Draws.Count() - 1);
  EXPECT_EQ(Presents(), presents);
}

TEST_F(CalendarClickTest, DaysWithoutADrawAndClicksOffTheDaysDoNothing) {
  Open(Cmd::OpenTrendDate);
  const DateChoice before = Live().Chosen.Date;
  const int presents = Presents();
  const std::optional<int> empty = DayWithoutDraw(Live().Chosen.Date.Selected);
  ASSERT_TRUE(empty.has_value());
  Click(CellOfDay(Live().Chosen.Date.Selected, *empty));
  // October 1991 begins on a Tuesday: the first two cells are blank.
  Click({1, 1});
  // The month title, the weekday header, left of and below the grid, the panel.
  for (const auto& [x, y] : {std::pair{150, 24}, std::pair{150, 60}, std::pair{10, 150},
                             std::pair{150, 320}, std::pair{450, 170}, std::pair{300, 86}})
    Top().LButtonDown(x, y);
  EXPECT_EQ(Live().Chosen.Date, before);
  EXPECT_EQ(Presents(), presents);
}

TEST_F(CalendarClickTest, AScreenOpenedFromTheDateScreenKeepsItsDraw) {
  Open(Cmd::OpenChartDate);
  const int chosen = Live().Chosen.Date.Selected;
  Top().Command(Cmd::OpenSecondLevel);
  // The chart covers the calendar; the click lands on the chart.
  Top().LButtonDown(150, 150);
  EXPECT_EQ(Live().Chosen.Date.Selected, chosen);
}

TEST(DrawOnDayOfMonth, FindsTheScheduledDrawsOfTheShownMonth) {
  // October 1991: Fridays and Tuesdays from the 4th.
  EXPECT_EQ(DrawOnDayOfMonth(0, 4), 0);
  EXPECT_EQ(DrawOnDayOfMonth(0, 8), 1);
  EXPECT_EQ(DrawOnDayOfMonth(5, 4), 0);
  EXPECT_EQ(DrawOnDayOfMonth(0, 1), std::nullopt);
  EXPECT_EQ(DrawOnDayOfMonth(0, 5), std::nullopt);
  // Every draw is found from any other draw of its month, and only there.
  for (int index = 0; index < 1200; ++index) {
    const DrawDate d = DrawDateOf(index);
    for (int other : {index - 9, index - 1, index + 1, index + 9}) {
      if (other < 0) continue;
      const DrawDate o = DrawDateOf(other);
      const bool sameMonth = o.Month == d.Month && o.Year == d.Year;
      const std::optional<int> found = DrawOnDayOfMonth(other, d.Day);
      if (sameMonth) {
        EXPECT_EQ(found, index) << "from " << other;
      } else if (found) {
        EXPECT_NE(*found, index) << "from " << other;
      }
    }
  }
  EXPECT_EQ(DrawOnDayOfMonth(LastCalendarIndex, DrawDateOf(LastCalendarIndex).Day),
            LastCalendarIndex);
}

}  // namespace
