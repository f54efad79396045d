/*
 * Drives the three date screens through their commands and checks the session state, the button
 * tables and the pixels of the headless surface. A test opens a screen from the main window, sends
 * commands to the top window and reads back the shared choice in Live().Chosen.Date. Drawn texts
 * and frames are then compared at fixed coordinates. Screens must be left in reverse order of
 * opening, second level first, because the next one is again opened from the main window. Expected
 * draws and dates rest on a history of 820 draws starting on October 4, 1991.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dates/date_panel.h"
#include "dates/date_screen.h"
#include "dates/date_selection.h"
#include "model/calendar.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/screen_table.h"
#include "support/date_test_support.h"
#include "support/live_session.h"
#include "support/menu_items.h"
#include "support/screen_session.h"
#include "support/shell_fixture.h"

namespace {

constexpr int ChartDate = Cmd::OpenChartDate;
constexpr int EntryDate = Cmd::OpenEntryDate;
constexpr int TrendDate = Cmd::OpenTrendDate;

// The red frame of the day cell in row r, column c; sampled in the middle of each side.
struct DayFrame {
  // Rows and columns count from 1, with Sunday in column 1. Cell borders lie at x 40 * Column - 20
  // and y 36 * Row + 50, so the frame stands 5 pixels inside the left and top grid lines and never
  // shares a pixel with them. Row 1, column 6 gives x 225 to 254 and y 91 to 116.
  int Row, Column;
  int Left() const { return 40 * Column - 15; }
  int Right() const { return 40 * Column + 14; }
  int Top() const { return 36 * Row + 55; }
  int Bottom() const { return 36 * Row + 80; }
};

void ExpectDayFrame(const Framebuffer& fb, DayFrame f, Rgb colour) {
  // The middle of a side is sampled to keep clear of the corners, where two sides meet and one
  // missing side could go unnoticed. Passing the background colour turns the same four samples
  // into a check that no frame is there.
  const int midX = (f.Left() + f.Right()) / 2;
  const int midY = (f.Top() + f.Bottom()) / 2;
  const std::string where =
      "day frame row " + std::to_string(f.Row) + " column " + std::to_string(f.Column);
  ExpectPixel(fb, f.Left(), midY, colour, where + " left");
  ExpectPixel(fb, f.Right(), midY, colour, where + " right");
  ExpectPixel(fb, midX, f.Top(), colour, where + " top");
  ExpectPixel(fb, midX, f.Bottom(), colour, where + " bottom");
}

class DateScreensTest : public ShellTest {
 protected:
  // The command goes to the main window, so the caller must have closed earlier screens first. The
  // result is whichever window is on top afterwards, normally the one just opened.
  TMainWindow& Open(int button) {
    Main().Command(button);
    return Top();
  }
  // Looks up the top window at each call, so after a second level opens or closes the same
  // expression reads a different surface.
  const Framebuffer& Pixels() { return HostOf(Top()).Surface(); }
  void ExpectPanelNumbers(const Framebuffer& fb, const DrawRow& numbers) {
    // Boxes count from 1 and the numbers from 0, hence j - 1. Text starts at x 351 for the first
    // box and moves 55 to the right for each further one, ending at 571.
    for (int j = 1; j <= 5; ++j)
      EXPECT_TRUE(ShowsText(fb, 55 * j + 296, 168, NumberBoxText(numbers[std::size_t(j - 1)]),
                            Palette::Blue, Palette::LightGrey))
          << "number box " << j;
  }
};

TEST_F(DateScreensTest, StartingChoiceOfEachScreen) {
  struct Case {
    int Button;
    Screen State;
    const char* Menu;
    int Selected, Limit;
  };
  for (const Case c : {Case{ChartDate, Screen::ChartDate, "menu5", 819, 820},
                       Case{TrendDate, Screen::TrendDate, "menu8", 0, 820}}) {
    // A limit no screen would set is planted first, so finding 820 afterwards proves that opening
    // wrote it and that it is not left over from the previous pass.
    Live().Chosen.Date.Limit = -1;
    TMainWindow& screen = Open(c.Button);
    EXPECT_EQ(Live().State(), c.State);
    EXPECT_EQ(Live().Chosen.Date.Selected, c.Selected) << c.Menu;
    EXPECT_EQ(Live().Chosen.Date.Limit, c.Limit) << c.Menu;
    screen.Command(Cmd::ExitScreen);
    EXPECT_EQ(Live().State(), Screen::Main);
  }
  // Again stale values go in first: row 1 and a count of 0 must be replaced by row 208 and 820.
  // Row 208 and draw 819 name the same draw, since the draw is 611 plus the row.
  Live().Chosen.Date.Row = 1;
  Live().Chosen.Date.EntryCount = 0;
  Open(EntryDate);
  EXPECT_EQ(Live().State(), Screen::EntryDate);
  EXPECT_EQ(Live().Chosen.Date.Row, 208);
  EXPECT_EQ(Live().Chosen.Date.EntryCount, 820);
  EXPECT_EQ(Live().Chosen.Date.Selected, 819);
}

TEST_F(DateScreensTest, ButtonsOfTheEntryDateScreen) {
  const TMainWindow& archive = Open(ChartDate);
  // The ids are copied into a vector of their own while the window is open, so nothing is read
  // from it after the exit command below.
  std::vector<int> ids;
  for (const ButtonSpec& b : archive.Buttons) ids.push_back(b.Id);
  EXPECT_EQ(ids, (std::vector<int>{Cmd::OpenSecondLevel, Cmd::ExitScreen, Cmd::DrawBack,
                                   Cmd::EightDrawsBack, Cmd::FirstEnteredDraw, Cmd::DrawAhead,
                                   Cmd::EightDrawsAhead, Cmd::LastEnteredDraw}));
  Top().Command(Cmd::ExitScreen);

  const TMainWindow& entry = Open(EntryDate);
  ids.clear();
  for (const ButtonSpec& b : entry.Buttons) ids.push_back(b.Id);
  EXPECT_EQ(ids, (std::vector<int>{Cmd::OpenSecondLevel, Cmd::ExitScreen, Cmd::DrawBack,
                                   Cmd::EightDrawsBack, Cmd::DrawAhead, Cmd::EightDrawsAhead,
                                   Cmd::LastEnteredDraw}));
  const ButtonSpec& last = entry.Buttons.back();
  EXPECT_EQ(last.Text, "Last Entered Draw");
  // Without a button for the first draw, this one takes the bottom line alone: 300 wide from x 10,
  // the width of the two 150 columns above it.
  EXPECT_EQ((std::vector<int>{last.X, last.Y, last.Width, last.Height}),
            (std::vector<int>{10, 390, 300, 40}));
  EXPECT_EQ(entry.Buttons.front().Text, "Enter/Change Data");
}

// Every button of the date screens and of the screens opened from them, in creation
// order: a swapped text or a shifted button would put a navigation command under the
// wrong label.
TEST_F(DateScreensTest, ButtonTables) {
  using B = ButtonSpec;
  // Shared by the chart and trend date screens, which differ only in the text of the first button.
  // That text is left empty here and filled in by withView.
  const std::vector<B> archive = {
      {Cmd::OpenSecondLevel, "", 318, 310, 310, 60},
      {Cmd::ExitScreen, "Exit", 318, 370, 310, 60},
      {Cmd::DrawBack, "1 Draw Back", 10, 310, 150, 40},
      {Cmd::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
      {Cmd::FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
      {Cmd::DrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {Cmd::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
      {Cmd::LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
  };
  // Works on a copy, so the shared list keeps its empty text. Index 0 is the button that opens the
  // second level; that entry must stay first in the list.
  auto withView = [&](const char* text) {
    std::vector<B> buttons = archive;
    buttons[0].Text = text;
    return buttons;
  };
  struct Case {
    int Button;
    bool Second;
    std::vector<B> Want;
  };
  const std::vector<Case> cases = {
      {ChartDate, false, withView("View Chart")},
      {TrendDate, false, withView("View Graph")},
      {EntryDate,
       false,
       {{Cmd::OpenSecondLevel, "Enter/Change Data", 318, 310, 310, 60},
        {Cmd::ExitScreen, "Exit", 318, 370, 310, 60},
        {Cmd::DrawBack, "1 Draw Back", 10, 310, 150, 40},
        {Cmd::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
        {Cmd::DrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
        {Cmd::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
        {Cmd::LastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40}}},
      {ChartDate, true, {{Cmd::ExitSecondLevel, "Exit", 403, 396, 230, 40}}},
      {TrendDate,
       true,
       {{Cmd::NumberDown, "Number DN", 7, 395, 208, 40},
        {Cmd::NumberUp, "Number UP", 215, 395, 208, 40},
        {Cmd::ExitSecondLevel, "Exit", 423, 395, 209, 40}}},
      {EntryDate,
       true,
       {{Cmd::OpenFrequency, "Save New Data and Exit", 353, 140, 279, 80},
        {Cmd::ExitSecondLevel, "Exit without Saving", 353, 356, 279, 80}}},
  };
  for (const Case& c : cases) {
    Open(c.Button);
    // Second-level buttons can be reached only through their date screen, so those cases open two
    // windows and have to close both before the next pass.
    if (c.Second) Top().Command(Cmd::OpenSecondLevel);
    const std::vector<B>& got = Top().Buttons;
    const std::string where = "state " + std::to_string(static_cast<int>(Live().State()));
    // An ASSERT, because the loop below indexes both lists with the same i and would read past the
    // end of the shorter one.
    ASSERT_EQ(got.size(), c.Want.size()) << where;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Id, c.Want[i].Id) << where << " button " << i;
      EXPECT_EQ(got[i].Text, c.Want[i].Text) << where << " button " << i;
      // Rect serves here only to compare four numbers at once. The last two are width and height,
      // not the right and bottom edges as in the pixel checks.
      EXPECT_EQ((Rect{got[i].X, got[i].Y, got[i].Width, got[i].Height}),
                (Rect{c.Want[i].X, c.Want[i].Y, c.Want[i].Width, c.Want[i].Height}))
          << where << " button " << i << " " << got[i].Text;
    }
    if (c.Second) Top().Command(Cmd::ExitSecondLevel);
    Top().Command(Cmd::ExitScreen);
    // Stops the test if a window stayed open; otherwise the next Open would start from the wrong
    // state and every later case would fail for that reason.
    ASSERT_EQ(Live().State(), Screen::Main);
  }
}

TEST_F(DateScreensTest, HeadingAndWeekdayHeader) {
  Open(ChartDate);
  EXPECT_TRUE(ShowsText(Pixels(), 345, 60, "Veltora 'Pentivo' Numbers Drawn on:", Palette::DarkBlue,
                        Palette::LightGrey));
  // Labels are the first three letters of each weekday name, one per 40 pixel column: x 27 for the
  // first and 267 for the last.
  for (int i = 0; i <= 6; ++i)
    EXPECT_TRUE(ShowsText(Pixels(), 40 * i + 27, 60, WeekdayNames[std::size_t(i)].substr(0, 3),
                          Palette::Yellow, Palette::LightGrey))
        << WeekdayNames[std::size_t(i)];
}

TEST_F(DateScreensTest, CalendarGridAndBoxes) {
  Open(TrendDate);
  const Framebuffer& fb = Pixels();
  // Outer lines run from y 14, inner ones from y 50; horizontals at y 14 .. 302.
  ExpectPixel(fb, 20, 30, Palette::Blue, "left grid line in the title band");
  ExpectPixel(fb, 300, 30, Palette::Blue, "right grid line in the title band");
  ExpectPixel(fb, 100, 30, Palette::LightGrey, "no inner line in the title band");
  ExpectPixel(fb, 100, 200, Palette::Blue, "inner grid line");
  // x 150 lies between the vertical lines at 140 and 180, so a blue pixel there can only come from
  // a horizontal line. Nine lines are checked, 14, 50 and so on to 302.
  for (int y = 14; y <= 302; y += 36) ExpectPixel(fb, 150, y, Palette::Blue, "horizontal line");
  // Each box is 35 pixels from side to side: 345 and 380 for the first, 565 and 600 for the fifth.
  // y 176 is a height at which only the sides are hit.
  for (int j = 1; j <= 5; ++j) {
    ExpectPixel(fb, 55 * j + 290, 176, Palette::Magenta, "number box left side");
    ExpectPixel(fb, 55 * j + 325, 176, Palette::Magenta, "number box right side");
  }
  ExpectPixel(fb, 1, 200, Palette::Red, "outer frame");
  ExpectPixel(fb, 313, 200, Palette::Magenta, "halves' shared side");
  ExpectPixel(fb, 632, 200, Palette::Magenta, "date half's right side");
}

TEST_F(DateScreensTest, ChosenDayFramedInRedOthersWiped) {
  Open(TrendDate);  // draw 0: Friday October 4, 1991, row 1 column 6
  ExpectDayFrame(Pixels(), {1, 6}, Palette::Red);
  // The cell of the next draw is checked before the move as well, so the red found there later
  // must come from the command.
  ExpectDayFrame(Pixels(), {2, 3}, Palette::LightGrey);
  Top().Command(Cmd::DrawAhead);  // draw 1: Tuesday October 8, row 2 column 3
  EXPECT_EQ(Live().Chosen.Date.Selected, 1);
  ExpectDayFrame(Pixels(), {1, 6}, Palette::LightGrey);
  ExpectDayFrame(Pixels(), {2, 3}, Palette::Red);
}

TEST_F(DateScreensTest, MonthChangeWipesTheOldFrameAndRelaysTheGrid) {
  Open(TrendDate);
  Live().Chosen.Date.Selected = 7;  // Tuesday October 29, 1991: row 5, column 3
  // Writing Selected changes only the session, not the picture, so the panel is drawn by hand to
  // put the frame on October 29 before the month changes. The cast relies on the top window being
  // a date screen.
  static_cast<TDateScreen&>(Top()).DrawDatePanel();
  ExpectDayFrame(Pixels(), {5, 3}, Palette::Red);
  Top().Command(Cmd::DrawAhead);  // Friday November 1: row 1, column 6
  ExpectDayFrame(Pixels(), {5, 3}, Palette::LightGrey);
  ExpectDayFrame(Pixels(), {1, 6}, Palette::Red);
  // October's 31st stood in row 5, column 5; November's cell there is the 28th.
  EXPECT_TRUE(ShowsText(Pixels(), 40 * 5 - 12, 36 * 5 + 60, DayCellText(28), Palette::Black,
                        Palette::LightGrey));
  EXPECT_TRUE(ShowsText(Pixels(), 40 * 1 - 12, 36 * 1 + 60, DayCellText(0), Palette::Black,
                        Palette::LightGrey));
  EXPECT_TRUE(ShowsText(Pixels(), 82, 24, MonthTitleLineOf(8), Palette::Black, Palette::LightGrey));
  EXPECT_TRUE(
      ShowsText(Pixels(), 320, 96, DatePanelLineOf(8), Palette::Yellow, Palette::LightGrey));
}

TEST_F(DateScreensTest, NavigationRedrawsThePanelInPlaceEvenWhenTheChoiceStands) {
  TMainWindow& screen = Open(TrendDate);
  HeadlessHost& host = HostOf(screen);
  // The first command finds the choice already on draw 0 and cannot move it, yet must redraw like
  // the others. From there the choice runs 1, 0, 8, 0, 819, 719 and back to 819, so both ends and
  // large jumps are covered.
  for (int id :
       {Cmd::DrawBack, Cmd::DrawAhead, Cmd::EightDrawsBack, Cmd::EightDrawsAhead,
        Cmd::FirstEnteredDraw, Cmd::LastEnteredDraw, Cmd::GoBackFirst, Cmd::GoForwardLast}) {
    // The counters are read afresh before each command. An unchanged paint count, one more present
    // and an empty pending region together show that the panel was drawn at once and not queued
    // for a later paint.
    const int paints = host.Paints();
    const int presents = host.Presents();
    const int before = Live().Chosen.Date.Selected;
    screen.Command(id);
    EXPECT_EQ(host.Paints(), paints) << id;
    EXPECT_EQ(host.Presents(), presents + 1) << id;
    EXPECT_TRUE(host.PendingRegion().Empty()) << id;
    EXPECT_TRUE(ShowsText(host.Surface(), 320, 96, DatePanelLineOf(Live().Chosen.Date.Selected),
                          Palette::Yellow, Palette::LightGrey))
        << id << " from " << before;
  }
  screen.Command(Cmd::FirstEnteredDraw);
  const int presents = host.Presents();
  screen.Command(Cmd::DrawBack);  // stays on draw 0 and still answers
  EXPECT_EQ(Live().Chosen.Date.Selected, 0);
  EXPECT_EQ(host.Presents(), presents + 1);
}

TEST_F(DateScreensTest, ARunOfNavigationInPlaceLeavesWhatAFreshPaintShows) {
  // In place only the frames of the day framed before and of the day framed now are
  // drawn again, so a run of presses across months and years, with no whole paint
  // between, must end on the same picture as a fresh paint of the last choice.
  for (const int button : {TrendDate, EntryDate, ChartDate}) {
    TMainWindow& screen = Open(button);
    HeadlessHost& host = HostOf(screen);
    // On the trend screen the choice runs 1, 2, 10, 9, 1, 0, 819, 818, 810, 0, 8, 9. On the entry
    // screen the first presses stop at row 209, the command for the first draw does nothing, and
    // the run ends on row 208.
    for (int id :
         {Cmd::DrawAhead, Cmd::DrawAhead, Cmd::EightDrawsAhead, Cmd::DrawBack, Cmd::EightDrawsBack,
          Cmd::EightDrawsBack, Cmd::LastEnteredDraw, Cmd::DrawBack, Cmd::EightDrawsBack,
          Cmd::FirstEnteredDraw, Cmd::EightDrawsAhead, Cmd::DrawAhead})
      screen.Command(id);
    system.PaintAll();
    // Must be a copy: PaintWhole draws into the same surface, and a reference would compare the
    // new picture with itself.
    const Framebuffer inPlace = host.Surface();
    host.PaintWhole();
    EXPECT_EQ(FirstDifference(inPlace, host.Surface()), "") << "screen " << button;
    screen.Command(Cmd::ExitScreen);
    system.PaintAll();
  }
}

TEST_F(DateScreensTest, InstructionByState) {
  struct Case {
    int Button;
    Instruction Want;
  };
  for (const Case c : {Case{ChartDate, {330, "Select End-Date for the Chart using Calendar"}},
                       Case{EntryDate, {350, "Please use Calendar to Select the Date"}},
                       Case{TrendDate, {324, "Select Start-Date for the Graph using Calendar"}}}) {
    TMainWindow& screen = Open(c.Button);
    EXPECT_TRUE(
        ShowsText(Pixels(), c.Want.X, 276, c.Want.Text, Palette::DarkBlue, Palette::LightGrey))
        << c.Want.Text;
    screen.Command(Cmd::ExitScreen);
  }
  // The three second-level screens have an instruction of their own. The other states listed must
  // give an empty result, not an empty text.
  for (Screen s : {Screen::FrequencyChart, Screen::TrendGraph, Screen::DataEntry})
    EXPECT_TRUE(InstructionFor(Live(), s).has_value()) << static_cast<int>(s);
  for (Screen s : {Screen::Main, Screen::Frequency, Screen::Overdue, Screen::Patterns,
                   Screen::Skipping, Screen::Random})
    EXPECT_FALSE(InstructionFor(Live(), s).has_value()) << static_cast<int>(s);
}

TEST_F(DateScreensTest, EntryPanelReadsRecentWindowRowsNextDrawShowsZeros) {
  TMainWindow& screen = Open(EntryDate);
  // The expected numbers come from the same Draws rows that the choice indexes, so Row is used
  // directly and not converted from the draw number.
  ExpectPanelNumbers(Pixels(), Live().Draws.Row(208));
  screen.Command(Cmd::DrawAhead);
  EXPECT_EQ(Live().Chosen.Date.Row, 209);
  EXPECT_EQ(Live().Chosen.Date.Selected, 820);
  ExpectPanelNumbers(Pixels(), DrawRow{0, 0, 0, 0, 0});
  EXPECT_TRUE(
      ShowsText(Pixels(), 320, 96, DatePanelLineOf(820), Palette::Yellow, Palette::LightGrey));
  screen.Command(Cmd::DrawAhead);
  EXPECT_EQ(Live().Chosen.Date.Row, 209);
  // From row 209 eight back is row 201, draw 812. The row still to be entered counts as a step
  // like any other.
  screen.Command(Cmd::EightDrawsBack);
  EXPECT_EQ(Live().Chosen.Date.Row, 201);
  EXPECT_EQ(Live().Chosen.Date.Selected, 812);
  ExpectPanelNumbers(Pixels(), Live().Draws.Row(201));
}

TEST_F(DateScreensTest, PanelShowsNumbersInStoredOrder) {
  std::vector<DrawRow> rows = LiveDraws();
  // The numbers are out of ascending order on purpose; a panel that sorted them would show 7
  // first. They are loaded before the screen opens, so its first paint already uses them.
  rows[0] = DrawRow{34, 7, 22, 11, 17};
  Live().Draws.Load(rows);
  Open(TrendDate);
  ExpectPanelNumbers(Pixels(), DrawRow{34, 7, 22, 11, 17});
}

TEST_F(DateScreensTest, SecondLevelOpenIgnoresNavigationAndExit) {
  struct Case {
    int Button;
    Screen SecondState;
    std::vector<int> Grayed;
  };
  for (const Case& c : {Case{ChartDate, Screen::FrequencyChart, WithJumps(Cmd::HelpChartDate)},
                        Case{TrendDate, Screen::TrendGraph, WithJumps(Cmd::HelpTrendDate)},
                        Case{EntryDate, Screen::DataEntry, {Cmd::HelpEntryDate}}}) {
    TMainWindow& date = Open(c.Button);
    // Moves off the starting choice where it can: the chart goes from 819 to 818 and entry from
    // row 208 to 207. A return that set the choice afresh would then be noticed. The trend screen
    // stays on draw 0.
    date.Command(Cmd::DrawBack);
    const DateChoice before = Live().Chosen.Date;
    date.Command(Cmd::OpenSecondLevel);
    ASSERT_EQ(Live().State(), c.SecondState);
    TMainWindow& second = Top();
    ASSERT_NE(&second, &date);
    for (int id : c.Grayed) EXPECT_FALSE(date.IsMenuItemEnabled(id)) << id;
    const int presents = HostOf(date).Presents();
    // These commands are sent straight to the covered date window, not to the top one, so it is
    // the window itself that has to refuse them. Neither the choice nor the present count may
    // change.
    for (int id :
         {Cmd::DrawBack, Cmd::DrawAhead, Cmd::EightDrawsBack, Cmd::EightDrawsAhead,
          Cmd::FirstEnteredDraw, Cmd::LastEnteredDraw, Cmd::GoBackFirst, Cmd::GoForwardLast})
      date.Command(id);
    date.Command(Cmd::ExitScreen);
    date.Command(Cmd::OpenSecondLevel);
    EXPECT_EQ(Live().Chosen.Date, before);
    EXPECT_EQ(HostOf(date).Presents(), presents);
    EXPECT_EQ(Live().State(), c.SecondState);
    // Main window, date screen and one second level. The repeated open command must not have added
    // a fourth.
    EXPECT_EQ(OpenWindows(), 3u);

    second.Command(Cmd::ExitSecondLevel);
    // The expected state is looked up in the screen table, so leaving the second level has to lead
    // to the parent recorded there.
    EXPECT_EQ(Live().State(), Live().FindScreen(c.SecondState)->Parent);
    EXPECT_EQ(&Top(), &date);
    EXPECT_EQ(Live().Chosen.Date, before);
    for (int id : c.Grayed) EXPECT_TRUE(date.IsMenuItemEnabled(id)) << id;
    date.Command(Cmd::ExitScreen);
    EXPECT_EQ(Live().State(), Screen::Main);
  }
}

// With the delivered history.
TEST_F(DateScreensTest, DeliveredExamples) {
  Open(ChartDate);
  EXPECT_TRUE(ShowsText(Pixels(), 320, 96, Centred("Friday May  2, 1997", 50), Palette::Yellow,
                        Palette::LightGrey));
  EXPECT_TRUE(
      ShowsText(Pixels(), 82, 24, Centred("May  1997", 30), Palette::Black, Palette::LightGrey));
  // May 1, 1997 was a Thursday, so Friday the 2nd falls in the first row, column 6.
  ExpectDayFrame(Pixels(), {1, 6}, Palette::Red);
  ExpectPanelNumbers(Pixels(), DrawRow{2, 12, 16, 27, 28});
  Top().Command(Cmd::ExitScreen);

  Open(TrendDate);
  ExpectPanelNumbers(Pixels(), DrawRow{7, 11, 17, 22, 34});
  // Sets the choice without redrawing; the command then steps from 346 to 345 and draws the panel
  // for January 24, 1995.
  Live().Chosen.Date.Selected = 346;
  Top().Command(Cmd::DrawBack);
  EXPECT_TRUE(ShowsText(Pixels(), 320, 96, Centred("Tuesday January 24, 1995", 50), Palette::Yellow,
                        Palette::LightGrey));
  // January 1995 began on a Sunday, so row 4 holds the 22nd to the 28th: column 3 is the 24th and
  // column 5 the 26th.
  ExpectDayFrame(Pixels(), {4, 5}, Palette::LightGrey);
  ExpectDayFrame(Pixels(), {4, 3}, Palette::Red);
}

}  // namespace
