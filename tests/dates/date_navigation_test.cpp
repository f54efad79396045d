#include <gtest/gtest.h>

#include "dates/date_selection.h"

namespace {

DateChoice Archive(int selected) {
  return DateChoice{selected, 820, 0, 0};
}
// Screen 7 opened with DrawCount 820: row r holds draw 611 + r.
DateChoice Entry(int row) {
  return DateChoice{611 + row, 0, row, 820};
}

struct Case {
  const char* Name;
  ChoiceKind Kind;
  int Id;
  DateChoice From, To;
};

const Case Cases[] = {
    // Screens 5 and 8: every move saturates at 0 and at ArchiveLimit - 1.
    {"1 back", ChoiceKind::Archive, 1021, Archive(400), Archive(399)},
    {"1 back at 0 stays", ChoiceKind::Archive, 1021, Archive(0), Archive(0)},
    {"1 ahead", ChoiceKind::Archive, 1022, Archive(400), Archive(401)},
    {"1 ahead at last stays", ChoiceKind::Archive, 1022, Archive(819), Archive(819)},
    {"8 back", ChoiceKind::Archive, 1023, Archive(8), Archive(0)},
    {"8 back from 7 ends on 0", ChoiceKind::Archive, 1023, Archive(7), Archive(0)},
    {"8 back from 20", ChoiceKind::Archive, 1023, Archive(20), Archive(12)},
    {"8 ahead from 811", ChoiceKind::Archive, 1024, Archive(811), Archive(819)},
    {"8 ahead from 812", ChoiceKind::Archive, 1024, Archive(812), Archive(819)},
    {"8 ahead from 819", ChoiceKind::Archive, 1024, Archive(819), Archive(819)},
    {"8 ahead from 800", ChoiceKind::Archive, 1024, Archive(800), Archive(808)},
    {"first", ChoiceKind::Archive, 1025, Archive(500), Archive(0)},
    {"last", ChoiceKind::Archive, 1026, Archive(5), Archive(819)},
    {"back 100 from 99", ChoiceKind::Archive, 301, Archive(99), Archive(0)},
    {"back 100 from 100", ChoiceKind::Archive, 301, Archive(100), Archive(0)},
    {"back 100 from 101", ChoiceKind::Archive, 301, Archive(101), Archive(1)},
    {"back 200", ChoiceKind::Archive, 302, Archive(700), Archive(500)},
    {"back 500", ChoiceKind::Archive, 303, Archive(700), Archive(200)},
    {"back 1000", ChoiceKind::Archive, 304, Archive(819), Archive(0)},
    {"forward 100 from 719", ChoiceKind::Archive, 401, Archive(719), Archive(819)},
    {"forward 100 from 720", ChoiceKind::Archive, 401, Archive(720), Archive(819)},
    {"forward 100 from 718", ChoiceKind::Archive, 401, Archive(718), Archive(818)},
    {"forward 200", ChoiceKind::Archive, 402, Archive(100), Archive(300)},
    {"forward 500", ChoiceKind::Archive, 403, Archive(100), Archive(600)},
    {"forward 1000 from 0", ChoiceKind::Archive, 404, Archive(0), Archive(819)},
    {"unknown id", ChoiceKind::Archive, 1020, Archive(5), Archive(5)},

    // Screen 7: row and draw move together between row 1 and the next draw's row 209.
    {"entry 1 back", ChoiceKind::Entry, 1021, Entry(208), Entry(207)},
    {"entry 1 back on row 1 stays", ChoiceKind::Entry, 1021, Entry(1), Entry(1)},
    {"entry 1 ahead to the next draw", ChoiceKind::Entry, 1022, Entry(208), Entry(209)},
    {"entry 1 ahead on 209 stays", ChoiceKind::Entry, 1022, Entry(209), Entry(209)},
    {"entry 8 back from 209", ChoiceKind::Entry, 1023, Entry(209), Entry(201)},
    {"entry 8 back from 9", ChoiceKind::Entry, 1023, Entry(9), Entry(1)},
    {"entry 8 back from 8", ChoiceKind::Entry, 1023, Entry(8), Entry(1)},
    {"entry 8 back from 3", ChoiceKind::Entry, 1023, Entry(3), Entry(1)},
    {"entry 8 ahead from 200", ChoiceKind::Entry, 1024, Entry(200), Entry(208)},
    {"entry 8 ahead from 201", ChoiceKind::Entry, 1024, Entry(201), Entry(209)},
    {"entry 8 ahead from 205", ChoiceKind::Entry, 1024, Entry(205), Entry(209)},
    {"entry last", ChoiceKind::Entry, 1026, Entry(3), Entry(208)},
    {"entry last from next", ChoiceKind::Entry, 1026, Entry(209), Entry(208)},
    {"entry has no first", ChoiceKind::Entry, 1025, Entry(100), Entry(100)},
    {"entry has no menus", ChoiceKind::Entry, 301, Entry(100), Entry(100)},
    {"entry has no menus 404", ChoiceKind::Entry, 404, Entry(100), Entry(100)},
};

TEST(DateNavigationTest, RulesAndSaturation) {
  for (const Case& c : Cases) {
    const DateChoice got = Navigate(c.From, c.Kind, c.Id);
    EXPECT_EQ(got.Selected, c.To.Selected) << c.Name;
    EXPECT_EQ(got.Row, c.To.Row) << c.Name;
    EXPECT_EQ(got.Limit, c.To.Limit) << c.Name;
    EXPECT_EQ(got.EntryCount, c.To.EntryCount) << c.Name;
  }
}

TEST(DateNavigationTest, EntryOnRow1IsTheOldestOfTheLatest208) {
  EXPECT_EQ(Navigate(Entry(5), ChoiceKind::Entry, 1023).Selected, 612);
  EXPECT_EQ(Navigate(Entry(205), ChoiceKind::Entry, 1024).Selected, 820);
}

}  // namespace
