/*
 * Checks the program's menus against a table of their popups, items, command ids and texts.
 * Cases() holds the table, and the first test walks it beside the menus that FindMenu returns,
 * handing the nested "Number to Test" popup to ExpectNumberToTest. The other tests start from
 * AllMenus() or FindMenu to show that no menu is unlisted, that lookup ignores case and that a
 * command id occurs once within a menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/window/menu_resource.h"

namespace {

// Texts are compared exactly, so the leading blanks in some of them are part of what is expected.
struct ItemCase {
  int Id;
  std::string Text;
};

// A top-level popup: its title and items. The "Number to Test" popup holds further
// popups and is checked on its own below (NumberToTest marks it).
struct PopupCase {
  std::string Title;
  std::vector<ItemCase> Items;
  // When set, Items stays empty and is not looked at; the contents are then fixed by
  // ExpectNumberToTest.
  bool NumberToTest = false;
};

struct MenuCase {
  std::string Name;
  std::vector<PopupCase> Popups;  // left to right; the last one is "Help"
};

// Shared by the menus that have this popup; the table takes a copy for each of them.
const PopupCase NumberPopup{"Number to Test", {}, true};

// The four jump items, numbered from one above the base: Jumps(300) gives ids 301 to 304 and
// Jumps(400) gives 401 to 404. Separate bases keep "Go Back" and "Go Forward" apart when both
// stand in one menu.
std::vector<ItemCase> Jumps(int base) {
  return {{base + 1, "  100 Draws"},
          {base + 2, "  200 Draws"},
          {base + 3, "  500 Draws"},
          {base + 4, "1000 Draws"}};
}

const std::vector<MenuCase>& Cases() {
  static const std::vector<MenuCase> cases = {
      {"menum",
       {{"About", {{12, "About Veltora 'Pentivo' Lottery Analyzer"}}},
        {"Statistics", {{1011, "Chance Check"}, {1012, "Backtest of Rules"}, {2000, "Draw Tests"}}},
        {"Play", {{2300, "My Tickets"}, {2301, "Prize Table"}, {2500, "Wheels"}}},
        {"Help",
         {{109, "Frequency Analyzer Help"},
          {110, "Regression Analyzer Help"},
          {111, "Conjunction Analyzer Help"},
          {112, "'OVERDUE' Chart Help"},
          {113, "Frequency Chart Help"},
          {114, "'Patterns' Help"},
          {117, "Skipping Habit Table Help"},
          {116, "Archives and Trend Graph Help"},
          {115, "Enter New or Change Old Data Help"},
          {118, "Random Generator Help"},
          {1141, "Chance Check Help"},
          {1142, "Backtest of Rules Help"},
          {2001, "Draw Tests Help"},
          {2302, "My Tickets Help"},
          {2303, "Prize Table Help"},
          {2501, "Wheels Help"}}}}},
      {"menu1", {{"Help", {{109, "Frequency Analyzer Help"}}}}},
      {"menu2", {NumberPopup, {"Help", {{110, "Regression Analyzer Help"}}}}},
      {"menu3", {{"Help", {{111, "Conjunction Analyzer Help"}}}}},
      {"menu4", {{"Help", {{112, "'OVERDUE Chart Help"}}}}},
      {"menu5",
       {{"Go Back", Jumps(300)},
        {"Go Forward", Jumps(400)},
        {"Help", {{1131, "Frequency Chart - Select Date Help"}}}}},
      {"menu6", {{"Help", {{114, "Patterns Help"}}}}},
      {"menu7", {{"Help", {{1151, "Entering New or Changing Old Data Help"}}}}},
      {"menu8",
       {{"Go Back", Jumps(300)},
        {"Go Forward", Jumps(400)},
        {"Help", {{1161, "Archives and Trend Graph - Select Date Help"}}}}},
      {"menu9",
       {NumberPopup,
        {"Draws to Test",
         {{101, "Past Year - 208 Draws"},
          {102, "Past 6 Months - 104 Draws"},
          {103, "Past 3 Months - 52 Draws"},
          {104, "Past 6 Weeks - 24 Draws"},
          {105, "Past 3 Weeks - 12 Draws"},
          {106, "Since October 4, 1991"}}},
        {"Help", {{117, "Skipping Habit Table Help"}}}}},
      {"menu0", {{"Help", {{118, "Random Number Generator Help"}}}}},
      {"menu_1", {{"Help", {{1132, "Frequency Chart Help"}}}}},
      {"menu_2", {NumberPopup, {"Help", {{1162, "Trend Graph Help"}}}}},
      {"menu_3", {{"Help", {{1152, "Enter New or Change Old Data Help"}}}}},
      {"menuc", {{"Help", {{1141, "Chance Check Help"}}}}},
      {"menub",
       {{"Rule",
         {{141, "most-12"},
          {142, "most-24"},
          {143, "most-52"},
          {144, "most-104"},
          {145, "most-208"},
          {146, "least-12"},
          {147, "least-24"},
          {148, "least-52"},
          {149, "least-104"},
          {150, "least-208"},
          {151, "longest-gap"},
          {152, "overdue-rating"}}},
        {"Help", {{1142, "Backtest of Rules Help"}}}}},
      {"menut", {{"Help", {{2302, "My Tickets Help"}}}}},
      {"menup", {{"Help", {{2303, "Prize Table Help"}}}}},
      {"menu_t", {{"Help", {{2304, "Enter a Ticket Help"}}}}},
      {"menuw", {{"Help", {{2501, "Wheels Help"}}}}},
      {"menud", {{"Help", {{2001, "Draw Tests Help"}}}}},
  };
  return cases;
}

// Expects five groups of seven items for the numbers 1 to 35. An ASSERT that fails in here leaves
// only this function, so the caller goes on with the next popup.
void ExpectNumberToTest(const MenuEntry& popup) {
  const std::vector<std::string> titles = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21", " 22  23  24  25  26  27  28", " 29  30  31  32  33  34  35"};
  ASSERT_EQ(popup.Children.size(), 5u);
  for (std::size_t g = 0; g < 5; ++g) {
    const MenuEntry& group = popup.Children[g];
    EXPECT_EQ(group.Type, MenuEntry::Kind::Popup);
    EXPECT_EQ(std::string(group.Text), titles[g]);
    ASSERT_EQ(group.Children.size(), 7u) << titles[g];
    for (std::size_t i = 0; i < 7; ++i) {
      // Counts on across the groups: g = 1, i = 0 gives 8, and g = 4, i = 6 gives 35, whose
      // command id is 635.
      const int n = static_cast<int>(7 * g + i + 1);
      // Only 8 and 9 get two leading blanks, as they share their group with the two-digit numbers
      // 10 to 14. The numbers 1 to 7 have a group to themselves and stand without.
      const std::string text = n == 8 || n == 9 ? "  " + std::to_string(n) : std::to_string(n);
      EXPECT_EQ(group.Children[i].Type, MenuEntry::Kind::Item);
      EXPECT_EQ(group.Children[i].Id, 600 + n);
      EXPECT_EQ(std::string(group.Children[i].Text), text) << "number " << n;
    }
  }
}

TEST(MenuResources, EveryMenuHasItsPopupsItemsAndTextsInOrder) {
  for (const MenuCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    const MenuResource* menu = FindMenu(c.Name);
    ASSERT_NE(menu, nullptr);
    // Must hold before the loop, which indexes the real bar by the expected count. It also ensures
    // that the bar is not empty when back() is called at the end.
    ASSERT_EQ(menu->Bar.size(), c.Popups.size());
    for (std::size_t p = 0; p < c.Popups.size(); ++p) {
      const MenuEntry& popup = menu->Bar[p];
      const PopupCase& want = c.Popups[p];
      SCOPED_TRACE(want.Title);
      EXPECT_EQ(popup.Type, MenuEntry::Kind::Popup);
      EXPECT_EQ(std::string(popup.Text), want.Title);
      // Only the last popup, "Help", stands at the right end.
      EXPECT_EQ(popup.RightAligned, p + 1 == c.Popups.size());
      // Skips the plain comparison below, which would set the empty Items against five groups and
      // fail.
      if (want.NumberToTest) {
        ExpectNumberToTest(popup);
        continue;
      }
      ASSERT_EQ(popup.Children.size(), want.Items.size());
      for (std::size_t i = 0; i < want.Items.size(); ++i) {
        EXPECT_EQ(popup.Children[i].Type, MenuEntry::Kind::Item);
        EXPECT_EQ(popup.Children[i].Id, want.Items[i].Id);
        EXPECT_EQ(std::string(popup.Children[i].Text), want.Items[i].Text);
      }
    }
    EXPECT_EQ(std::string(menu->Bar.back().Text), "Help");
  }
}

// Looks from the program to the table, the opposite way to the test above, so a menu added without
// a row fails and is reported by name. Names are compared here with regard to case.
TEST(MenuResources, ThereAreExactlyTheseMenus) {
  EXPECT_EQ(AllMenus().size(), Cases().size());
  for (const MenuResource& m : AllMenus()) {
    bool listed = false;
    for (const MenuCase& c : Cases()) listed = listed || c.Name == m.Name;
    EXPECT_TRUE(listed) << m.Name;
  }
}

TEST(MenuResources, LookupIgnoresCase) {
  struct Case {
    const char* Asked;
    // The name as the menu spells it, so "MENU1" has to lead to "menu1".
    const char* Found;  // nullptr: no such menu
  };
  const Case cases[] = {
      {"menu1", "menu1"}, {"MENU1", "menu1"},  {"Menu_2", "menu_2"}, {"MENUM", "menum"},
      {"menu", nullptr},  {"menu10", nullptr}, {"", nullptr},        {"menu_4", nullptr},
  };
  for (const Case& c : cases) {
    const MenuResource* m = FindMenu(c.Asked);
    if (c.Found == nullptr) {
      EXPECT_EQ(m, nullptr) << c.Asked;
    } else {
      ASSERT_NE(m, nullptr) << c.Asked;
      EXPECT_EQ(std::string(m->Name), c.Found);
    }
  }
}

// Items are grayed and enabled by command id, so an id must name one item of its menu.
TEST(MenuResources, NoCommandIdRepeatsWithinAMenu) {
  // The ids are collected afresh for each menu, because the same command may well appear in
  // several: 109 is in both "menum" and "menu1".
  for (const MenuResource& m : AllMenus()) {
    std::vector<int> ids;
    std::vector<const MenuEntry*> todo;
    for (const MenuEntry& e : m.Bar) todo.push_back(&e);
    // Walks the tree with a list of entries still to visit instead of recursion, so items at any
    // depth are reached, including those under "Number to Test". The order of the visits does not
    // matter, as the ids are sorted afterwards.
    while (!todo.empty()) {
      const MenuEntry* e = todo.back();
      todo.pop_back();
      // Popups add no id of their own, but their children are still queued below.
      if (e->Type == MenuEntry::Kind::Item) ids.push_back(e->Id);
      for (const MenuEntry& c : e->Children) todo.push_back(&c);
    }
    // Sorting brings equal ids side by side, which is all adjacent_find can detect: 109, 110, 109
    // becomes 109, 109, 110.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << m.Name;
  }
}

}  // namespace
