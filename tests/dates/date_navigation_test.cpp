/*
 * Checks the date choice arithmetic by calling Navigate directly, with no window open. A table
 * gives a starting choice, a kind, a command id and the expected choice. One loop runs each row
 * and compares the fields one by one, so a move that changes the wrong field fails too. The two
 * builder functions fill the table with choices for a history of 820 draws, and a last test states
 * the bounds of the entry rows in draw numbers.
 */
#include <gtest/gtest.h>

#include "dates/date_selection.h"
#include "shell/commands.h"

namespace {

// Draws are numbered from 0, so 820 entered draws give 819 as the last valid choice. Row and
// EntryCount stay 0 and must come back as 0 after every archive move.
DateChoice Archive(int selected) {
  return DateChoice{selected, 820, 0, 0};
}
// Screen 7 opened with DrawCount 820: row r holds draw 611 + r.
DateChoice Entry(int row) {
  // Row 1 is draw 612, row 208 is draw 819, the last entered one, and row 209 is draw 820, the one
  // still to be entered. Limit stays 0 for this kind.
  return DateChoice{611 + row, 0, row, 820};
}

// From and To are whole choices, so a command that must do nothing is written with the same value
// in both.
struct Case {
  const char* Name;
  ChoiceKind Kind;
  int Id;
  DateChoice From, To;
};

// The Go commands are consecutive ids: offsets 0 to 3 stand for steps of 100, 200, 500 and 1000.
// Boundary rows come in neighbouring values: 8 ahead from 811 lands exactly on 819, while from 812
// it would reach 820 and is held at 819.
const Case Cases[] = {
    // Screens 5 and 8: every move saturates at 0 and at ArchiveLimit - 1.
    {"1 back", ChoiceKind::Archive, Cmd::DrawBack, Archive(400), Archive(399)},
    {"1 back at 0 stays", ChoiceKind::Archive, Cmd::DrawBack, Archive(0), Archive(0)},
    {"1 ahead", ChoiceKind::Archive, Cmd::DrawAhead, Archive(400), Archive(401)},
    {"1 ahead at last stays", ChoiceKind::Archive, Cmd::DrawAhead, Archive(819), Archive(819)},
    {"8 back", ChoiceKind::Archive, Cmd::EightDrawsBack, Archive(8), Archive(0)},
    {"8 back from 7 ends on 0", ChoiceKind::Archive, Cmd::EightDrawsBack, Archive(7), Archive(0)},
    {"8 back from 20", ChoiceKind::Archive, Cmd::EightDrawsBack, Archive(20), Archive(12)},
    {"8 ahead from 811", ChoiceKind::Archive, Cmd::EightDrawsAhead, Archive(811), Archive(819)},
    {"8 ahead from 812", ChoiceKind::Archive, Cmd::EightDrawsAhead, Archive(812), Archive(819)},
    {"8 ahead from 819", ChoiceKind::Archive, Cmd::EightDrawsAhead, Archive(819), Archive(819)},
    {"8 ahead from 800", ChoiceKind::Archive, Cmd::EightDrawsAhead, Archive(800), Archive(808)},
    {"first", ChoiceKind::Archive, Cmd::FirstEnteredDraw, Archive(500), Archive(0)},
    {"last", ChoiceKind::Archive, Cmd::LastEnteredDraw, Archive(5), Archive(819)},
    {"back 100 from 99", ChoiceKind::Archive, Cmd::GoBackFirst, Archive(99), Archive(0)},
    {"back 100 from 100", ChoiceKind::Archive, Cmd::GoBackFirst, Archive(100), Archive(0)},
    {"back 100 from 101", ChoiceKind::Archive, Cmd::GoBackFirst, Archive(101), Archive(1)},
    {"back 200", ChoiceKind::Archive, Cmd::GoBackFirst + 1, Archive(700), Archive(500)},
    {"back 500", ChoiceKind::Archive, Cmd::GoBackFirst + 2, Archive(700), Archive(200)},
    {"back 1000", ChoiceKind::Archive, Cmd::GoBackFirst + 3, Archive(819), Archive(0)},
    {"forward 100 from 719", ChoiceKind::Archive, Cmd::GoForwardFirst, Archive(719), Archive(819)},
    {"forward 100 from 720", ChoiceKind::Archive, Cmd::GoForwardFirst, Archive(720), Archive(819)},
    {"forward 100 from 718", ChoiceKind::Archive, Cmd::GoForwardFirst, Archive(718), Archive(818)},
    {"forward 200", ChoiceKind::Archive, Cmd::GoForwardFirst + 1, Archive(100), Archive(300)},
    {"forward 500", ChoiceKind::Archive, Cmd::GoForwardFirst + 2, Archive(100), Archive(600)},
    {"forward 1000 from 0", ChoiceKind::Archive, Cmd::GoForwardFirst + 3, Archive(0), Archive(819)},
    {"unknown id", ChoiceKind::Archive, Cmd::OpenSecondLevel, Archive(5), Archive(5)},

    // Screen 7: row and draw move together between row 1 and the next draw's row 209.
    {"entry 1 back", ChoiceKind::Entry, Cmd::DrawBack, Entry(208), Entry(207)},
    {"entry 1 back on row 1 stays", ChoiceKind::Entry, Cmd::DrawBack, Entry(1), Entry(1)},
    {"entry 1 ahead to the next draw", ChoiceKind::Entry, Cmd::DrawAhead, Entry(208), Entry(209)},
    {"entry 1 ahead on 209 stays", ChoiceKind::Entry, Cmd::DrawAhead, Entry(209), Entry(209)},
    {"entry 8 back from 209", ChoiceKind::Entry, Cmd::EightDrawsBack, Entry(209), Entry(201)},
    {"entry 8 back from 9", ChoiceKind::Entry, Cmd::EightDrawsBack, Entry(9), Entry(1)},
    {"entry 8 back from 8", ChoiceKind::Entry, Cmd::EightDrawsBack, Entry(8), Entry(1)},
    {"entry 8 back from 3", ChoiceKind::Entry, Cmd::EightDrawsBack, Entry(3), Entry(1)},
    {"entry 8 ahead from 200", ChoiceKind::Entry, Cmd::EightDrawsAhead, Entry(200), Entry(208)},
    {"entry 8 ahead from 201", ChoiceKind::Entry, Cmd::EightDrawsAhead, Entry(201), Entry(209)},
    {"entry 8 ahead from 205", ChoiceKind::Entry, Cmd::EightDrawsAhead, Entry(205), Entry(209)},
    {"entry last", ChoiceKind::Entry, Cmd::LastEnteredDraw, Entry(3), Entry(208)},
    {"entry last from next", ChoiceKind::Entry, Cmd::LastEnteredDraw, Entry(209), Entry(208)},
    {"entry has no first", ChoiceKind::Entry, Cmd::FirstEnteredDraw, Entry(100), Entry(100)},
    {"entry has no menus", ChoiceKind::Entry, Cmd::GoBackFirst, Entry(100), Entry(100)},
    {"entry has no menus 404", ChoiceKind::Entry, Cmd::GoForwardFirst + 3, Entry(100), Entry(100)},
};

TEST(DateNavigationTest, RulesAndSaturation) {
  for (const Case& c : Cases) {
    const DateChoice got = Navigate(c.From, c.Kind, c.Id);
    // The name is printed with each mismatch because the loop gives all cases the same source
    // position. EXPECT rather than ASSERT lets the remaining cases run after a failure.
    EXPECT_EQ(got.Selected, c.To.Selected) << c.Name;
    EXPECT_EQ(got.Row, c.To.Row) << c.Name;
    EXPECT_EQ(got.Limit, c.To.Limit) << c.Name;
    EXPECT_EQ(got.EntryCount, c.To.EntryCount) << c.Name;
  }
}

TEST(DateNavigationTest, EntryOnRow1IsTheOldestOfTheLatest208) {
  // Row 5 is draw 616. Eight back would pass row 1, so the move stops after four draws, on 612,
  // which is 820 - 208.
  EXPECT_EQ(Navigate(Entry(5), ChoiceKind::Entry, Cmd::EightDrawsBack).Selected, 612);
  // Row 205 is draw 816. The move stops on row 209 after four draws, giving 820, one past the last
  // entered draw.
  EXPECT_EQ(Navigate(Entry(205), ChoiceKind::Entry, Cmd::EightDrawsAhead).Selected, 820);
}

}  // namespace
