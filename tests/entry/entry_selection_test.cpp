/*
 * Checks the rules behind the entry grid without opening a window: which number a point falls on,
 * where its frame goes, what a click does to the five slots, and where the date choice goes after
 * a save. A slot of 0 is empty, and number 0 means that a point hit none.
 */
#include "entry/entry_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "dates/date_selection.h"

namespace {

TEST(EntrySelectionTest, HitTest) {
  struct Case {
    int X, Y, Number;
  };
  // Columns are 41 wide from x 74, and the rows after the first start every 39 from y 179.
  // Counting from 0, (156, 257) is column 2, row 3, so 2 * 7 + 3 + 1 = 18.
  for (const Case c : {Case{74, 143, 1}, Case{114, 178, 1}, Case{115, 143, 8}, Case{74, 179, 2},
                       Case{238, 374, 35}, Case{278, 410, 35}, Case{237, 374, 28},
                       Case{279, 300, 0}, Case{1000, 200, 0}, Case{156, 257, 18}})
    EXPECT_EQ(EntryNumberAt(c.X, c.Y), c.Number) << c.X << ", " << c.Y;
}

TEST(EntrySelectionTest, PressBand) {
  struct Case {
    int X, Y;
    bool Grid;
  };
  // The band takes in x 279, one past the last column: a press there counts as on the grid, yet
  // its number is 0.
  for (const Case c :
       {Case{73, 200, false}, Case{74, 200, true}, Case{279, 200, true}, Case{280, 200, false},
        Case{100, 142, false}, Case{100, 143, true}, Case{100, 410, true}, Case{100, 411, false}})
    EXPECT_EQ(IsGridPress(c.X, c.Y), c.Grid) << c.X << ", " << c.Y;
}

TEST(EntrySelectionTest, HighlightFrames) {
  EXPECT_EQ(HighlightFrame(1), (FrameCorners{80, 146, 106, 172}));
  EXPECT_EQ(HighlightFrame(7), (FrameCorners{80, 380, 106, 406}));
  EXPECT_EQ(HighlightFrame(8), (FrameCorners{121, 146, 147, 172}));
  EXPECT_EQ(HighlightFrame(35), (FrameCorners{244, 380, 270, 406}));
}

TEST(EntrySelectionTest, Clicks) {
  struct Case {
    const char* Name;
    EntrySlots From;
    int Number;
    EntrySlots To;
    int Deselected;
  };
  for (const Case& c : {
           Case{"first into empty", {0, 0, 0, 0, 0}, 12, {0, 0, 0, 0, 12}, 0},
           Case{"fills and sorts", {0, 0, 0, 0, 12}, 3, {0, 0, 0, 3, 12}, 0},
           Case{"fifth makes it full", {0, 3, 7, 12, 20}, 1, {1, 3, 7, 12, 20}, 0},
           Case{"deselect", {3, 7, 12, 20, 33}, 12, {0, 3, 7, 20, 33}, 12},
           Case{"deselect then not selected again", {0, 0, 0, 0, 12}, 12, {0, 0, 0, 0, 0}, 12},
           Case{"full ignores another but sorts", {20, 3, 7, 12, 33}, 5, {3, 7, 12, 20, 33}, 0},
           Case{"old draw's order kept until a click",
                {28, 2, 16, 12, 27},
                16,
                {0, 2, 12, 27, 28},
                16},
           Case{"no number changes nothing", {28, 2, 16, 12, 27}, 0, {28, 2, 16, 12, 27}, 0},
       }) {
    EntrySlots slots = c.From;
    // Changes the slots in place: taking 12 from {3, 7, 12, 20, 33} leaves a 0 that sorts to the
    // front. Deselected is the number removed, or 0 if none was.
    const ClickOutcome outcome = ApplyEntryClick(slots, c.Number);
    EXPECT_EQ(slots, c.To) << c.Name;
    EXPECT_EQ(outcome.Deselected, c.Deselected) << c.Name;
  }
}

TEST(EntrySelectionTest, ValidityAndTexts) {
  EXPECT_TRUE(IsValidEntry({1, 2, 3, 4, 5}));
  EXPECT_FALSE(IsValidEntry({0, 2, 3, 4, 5}));
  EXPECT_FALSE(IsValidEntry({0, 0, 0, 0, 0}));
  EXPECT_EQ(SlotText(12), " 12 ");
  EXPECT_EQ(SlotText(7), "  7 ");
  EXPECT_EQ(SlotText(0), "  0 ");
  EXPECT_EQ(std::string(ValidText).size(), 37u);
  EXPECT_EQ(std::string(InvalidText).size(), 34u);
}

TEST(EntrySelectionTest, ChoiceFollowsTheStoredDraw) {
  // Storing draw 820 raises the count to 821 and moves the row from 209 to 208, while the chosen
  // draw stays 820. A correction leaves the count, and so the whole choice, as it was.
  const DateChoice next{820, 0, 209, 820};
  EXPECT_EQ(AfterStored(next, 209, 821), (DateChoice{820, 0, 208, 821}));
  const DateChoice old{711, 0, 100, 820};
  EXPECT_EQ(AfterStored(old, 100, 820), old);
}

}  // namespace
