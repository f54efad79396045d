/*
 * Drives the entry screen through the shell as a user would and checks it against the live
 * session. A test opens the date screen, moves the chosen date, opens the entry on it, clicks
 * numbers in the grid, then saves or leaves; it reads back slots, pixels, stored draws and
 * messages. Rows count relative to the end of the history: the last stored draw is row 208 and the
 * next one, not yet stored, is row 209, so adding a draw shifts them by one. The history holds 820
 * draws unless a test loads its own.
 */
#include <gtest/gtest.h>

#include "dates/date_panel.h"
#include "dates/date_selection.h"
#include "entry/data_entry_screen.h"
#include "model/delivered_history.h"
#include "platform/raster/palette.h"
#include "shell/commands.h"
#include "shell/draw_saving.h"
#include "support/date_test_support.h"
#include "support/live_session.h"
#include "support/shell_fixture.h"

namespace {

constexpr Rgb Grey = Palette::LightGrey;

class EntryScreenTest : public ShellTest {
 protected:
  void TearDown() override {
    Live().Persister = nullptr;
    ShellTest::TearDown();
  }
  // Opens the entry date screen, moves by `moves`, and opens the entry screen.
  TDataEntryScreen& OpenEntry(std::initializer_list<int> moves = {}) {
    Main().Command(Cmd::OpenEntryDate);
    // Has to be taken before the entry opens on top of the date screen; tests use it after a save
    // or exit, when this window is on top again.
    dateScreen = &Top();
    for (int id : moves) Top().Command(id);
    Top().Command(Cmd::OpenSecondLevel);
    EXPECT_EQ(Live().State(), Screen::DataEntry);
    auto* entry = dynamic_cast<TDataEntryScreen*>(&Top());
    EXPECT_NE(entry, nullptr);
    return *entry;
  }
  static void Click(TMainWindow& w, int number) {
    // Numbers run down the columns, seven to each. For 17 this gives c = 2 and r = 2, a press at
    // (174, 236).
    const int c = (number - 1) / 7, r = (number - 1) % 7;
    w.LButtonDown(41 * c + 92, 39 * r + 158);
  }
  const Framebuffer& Pixels() { return HostOf(Top()).Surface(); }
  void ExpectSlots(const EntrySlots& want) {
    // Slots stand 52 pixels apart, their text starting at x 58 for the first and 266 for the
    // fifth.
    for (int i = 1; i <= 5; ++i)
      EXPECT_TRUE(ShowsText(Pixels(), 52 * i + 6, 77, SlotText(want[std::size_t(i - 1)]),
                            Palette::Blue, Grey))
          << "slot " << i;
  }
  void ExpectSelected(int number, bool selected) {
    // One pixel in the middle of the frame's left edge decides: red while selected, the ground
    // colour once wiped. For number 1 that is (80, 159).
    const FrameCorners f = HighlightFrame(number);
    ExpectPixel(Pixels(), f.Left, (f.Top + f.Bottom) / 2, selected ? Palette::Red : Grey,
                "frame of " + std::to_string(number));
  }
  bool ShowsValid() { return ShowsText(Pixels(), 54, 114, ValidText, Palette::Blue, Grey); }
  bool ShowsInvalid() { return ShowsText(Pixels(), 57, 114, InvalidText, Palette::Red, Grey); }

  TMainWindow* dateScreen = nullptr;
};

TEST_F(EntryScreenTest, StaticLayout) {
  TDataEntryScreen& entry = OpenEntry();
  const Framebuffer& fb = Pixels();
  ExpectPixel(fb, 1, 200, Palette::Red, "frame");
  ExpectPixel(fb, 355, 290, Palette::Red, "instruction box");
  for (int i = 1; i <= 5; ++i) ExpectPixel(fb, 52 * i, 85, Palette::Red, "slot box");
  ExpectPixel(fb, 74, 150, Palette::DarkBlue, "grid cell of 1");
  ExpectPixel(fb, 41 * 4 + 111, 39 * 6 + 160, Palette::DarkBlue, "grid cell of 35");
  struct Text {
    int X, Y;
    std::string Text;
    Rgb Colour;
  };
  // Draw indices start at 0, so the last of 820 draws is 819 in the date line. Grid labels step 41
  // across and 39 down, which puts 35, in column 4 and row 6, at (249, 385).
  for (const Text& t : {
           Text{41, 7, "Enter New Data for:", Palette::DarkBlue},
           Text{80, 33, DatePanelLineOf(819), Palette::Yellow},
           Text{373, 260, "Use  Left Mouse Button  to  Select  or", Palette::DarkBlue},
           Text{373, 280, "Deselect  Numbers.    Unwanted  Old", Palette::DarkBlue},
           Text{373, 300, "Numbers Should be First Deselected.", Palette::DarkBlue},
           Text{41 * 0 + 85, 151, " 1", Palette::DarkBlue},
           Text{41 * 4 + 85, 39 * 6 + 151, "35", Palette::DarkBlue},
       })
    EXPECT_TRUE(ShowsText(fb, t.X, t.Y, t.Text, t.Colour, Grey)) << t.Text;
  std::vector<int> ids;
  for (const ButtonSpec& b : entry.Buttons) ids.push_back(b.Id);
  EXPECT_EQ(ids, (std::vector<int>{Cmd::SaveNewData, Cmd::ExitSecondLevel}));
  EXPECT_EQ(entry.Buttons[0].Text, "Save New Data and Exit");
  EXPECT_EQ(entry.Buttons[1].Y, 356);
}

TEST_F(EntryScreenTest, OpensOnTheLatestDrawValid) {
  const DrawRow latest = Live().Draws.Row(208);
  OpenEntry();
  ExpectSlots(latest);
  for (std::uint8_t n : latest) ExpectSelected(n, true);
  EXPECT_TRUE(ShowsValid());
}

TEST_F(EntryScreenTest, NextDrawOpensEmptyAndCannotBeSaved) {
  TDataEntryScreen& entry = OpenEntry({Cmd::DrawAhead});
  EXPECT_EQ(Live().Chosen.Date.Row, 209);
  ExpectSlots({0, 0, 0, 0, 0});
  for (int n = 1; n <= 35; ++n) ExpectSelected(n, false);
  EXPECT_TRUE(ShowsInvalid());
  EXPECT_TRUE(ShowsText(Pixels(), 80, 33, DatePanelLineOf(820), Palette::Yellow, Grey));
  // With five empty slots the command is refused: the state, the top window and the number of
  // draws stay as they were.
  entry.Command(Cmd::SaveNewData);
  EXPECT_EQ(Live().State(), Screen::DataEntry);
  EXPECT_EQ(&Top(), &entry);
  EXPECT_EQ(Live().Draws.Count(), 820);
}

TEST_F(EntryScreenTest, ClicksRedrawInPlaceAndRepaintNeverToggles) {
  TDataEntryScreen& entry = OpenEntry({Cmd::DrawAhead});
  HeadlessHost& host = HostOf(entry);
  // A click updates the window by presenting once, without a paint; the two counters tell these
  // apart.
  const int paints = host.Paints();
  int presents = host.Presents();
  for (int n : {30, 4, 17}) {
    Click(entry, n);
    EXPECT_EQ(host.Presents(), ++presents) << n;
  }
  EXPECT_EQ(host.Paints(), paints);
  ExpectSlots({0, 0, 4, 17, 30});
  ExpectSelected(17, true);
  entry.LButtonDown(300, 300);  // outside the grid
  entry.LButtonDown(73, 150);
  EXPECT_EQ(host.Presents(), presents);
  host.PaintWhole();
  host.PaintWhole();
  EXPECT_EQ(entry.Slots(), (EntrySlots{0, 0, 4, 17, 30}));
  ExpectSlots({0, 0, 4, 17, 30});
}

// What a screen reader steps through: five slots read as numbers or "empty", never
// as zeros, then the 35 numbers as toggles, on where selected, the cursor's current.
TEST_F(EntryScreenTest, ReadsItsSlotsAndGridToAScreenReader) {
  TDataEntryScreen& entry = OpenEntry({Cmd::DrawAhead});
  Click(entry, 30);
  Click(entry, 4);
  entry.KeyDown(Key::Down);  // shows the cursor on 1
  entry.KeyDown(Key::Down);  // and moves it to 2
  const std::vector<AccessibleItem> items = entry.AccessibleItems();
  ASSERT_EQ(items.size(), 40u);
  // Empty slots are zeros, which sorting puts first, so 4 and 30 end up in slots 4 and 5.
  const char* const slots[] = {"Slot 1: empty", "Slot 2: empty", "Slot 3: empty", "Slot 4: 4",
                               "Slot 5: 30"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(items[std::size_t(i)].Name, slots[i]);
    EXPECT_EQ(items[std::size_t(i)].Kind, AccessibleKind::Value);
  }
  for (int n = 1; n <= 35; ++n) {
    // The five slots come first, so number 1 is item 5 and number 35 is item 39.
    const AccessibleItem& item = items[std::size_t(4 + n)];
    const bool on = n == 4 || n == 30;
    EXPECT_EQ(item.Kind, AccessibleKind::Toggle) << n;
    EXPECT_EQ(item.Name, std::to_string(n) + (on ? ", selected" : "")) << n;
    EXPECT_EQ(item.Checked, on) << n;
    EXPECT_EQ(item.Current, n == 2) << n;
    // The item covers the number's cell, where a click on it lands.
    const int c = (n - 1) / 7, r = (n - 1) % 7;
    EXPECT_TRUE(item.Area.Contains(41 * c + 92, 39 * r + 158)) << n;
  }
  EXPECT_NE(entry.ScreenText().find("Selected: empty empty empty 4 30\n"), std::string::npos)
      << entry.ScreenText();
}

TEST_F(EntryScreenTest, DeselectWipesTheFrameAndInvalidates) {
  const DrawRow latest = Live().Draws.Row(208);
  TDataEntryScreen& entry = OpenEntry();
  // A click leaves the slots in ascending order with zeros in front, so the expected slots come
  // from a sorted copy; removing the third number moves the two below it one slot to the right.
  DrawRow sorted = latest;
  std::sort(sorted.begin(), sorted.end());
  Click(entry, sorted[2]);
  ExpectSelected(sorted[2], false);
  ExpectSlots({0, sorted[0], sorted[1], sorted[3], sorted[4]});
  EXPECT_TRUE(ShowsInvalid());
  const int other = sorted[2] == 35 ? 34 : 35;
  Click(entry, other);
  ExpectSelected(other, true);
  EXPECT_TRUE(ShowsValid());
  // Five selected: another number changes nothing.
  const EntrySlots full = entry.Slots();
  Click(entry, sorted[2]);
  EXPECT_EQ(entry.Slots(), full);
  ExpectSelected(sorted[2], false);
}

TEST_F(EntryScreenTest, SlotsKeepTheStoredOrderUntilTheFirstClick) {
  std::vector<DrawRow> rows = DeliveredHistory();
  // The last draw loaded is the one the entry opens on when no moves are given. It is out of
  // order, so keeping and sorting it give different slots.
  rows.back() = {28, 2, 16, 12, 27};
  Live().Draws.Load(rows);

  TDataEntryScreen& entry = OpenEntry();
  ExpectSlots({28, 2, 16, 12, 27});
  Click(entry, 16);
  ExpectSlots({0, 2, 12, 27, 28});
}

TEST_F(EntryScreenTest, NewDrawTheWholeRoad) {
  TDataEntryScreen& entry = OpenEntry({Cmd::DrawAhead});
  for (int n : {33, 5, 21, 9, 14}) Click(entry, n);
  EXPECT_TRUE(ShowsValid());
  entry.Command(Cmd::SaveNewData);
  EXPECT_EQ(Live().Draws.Count(), 821);
  // The draw is stored in ascending order, whatever the order of the clicks, and appended as index
  // 820. The rows have moved along by one: the new draw is now row 208 and row 209 is empty again.
  EXPECT_EQ(Live().Draws.All().back(), (DrawRow{5, 9, 14, 21, 33}));
  EXPECT_EQ(Live().Draws.Row(208), (DrawRow{5, 9, 14, 21, 33}));
  EXPECT_EQ(Live().Draws.Row(209), (DrawRow{0, 0, 0, 0, 0}));
  EXPECT_EQ(Live().State(), Screen::EntryDate);
  ASSERT_EQ(&Top(), dateScreen);
  EXPECT_TRUE(dateScreen->IsMenuItemEnabled(Cmd::HelpEntryDate));
  // The date screen stays on the stored draw, now the last entered one.
  EXPECT_EQ(Live().Chosen.Date.Row, 208);
  EXPECT_EQ(Live().Chosen.Date.EntryCount, 821);
  EXPECT_EQ(Live().Chosen.Date.Selected, 820);
  system.PaintAll();
  for (int j = 1; j <= 5; ++j)
    EXPECT_TRUE(ShowsText(HostOf(*dateScreen).Surface(), 55 * j + 296, 168,
                          NumberBoxText(DrawRow{5, 9, 14, 21, 33}[std::size_t(j - 1)]),
                          Palette::Blue, Grey))
        << j;
  // "1 Draw Ahead" offers the new next draw.
  dateScreen->Command(Cmd::DrawAhead);
  EXPECT_EQ(Live().Chosen.Date.Row, 209);
  EXPECT_EQ(Live().Chosen.Date.Selected, 821);
  EXPECT_TRUE(ShowsText(HostOf(*dateScreen).Surface(), 320, 96, DatePanelLineOf(821),
                        Palette::Yellow, Grey));
}

TEST_F(EntryScreenTest, CorrectingAnOldDrawChangesOnlyThatRow) {
  const std::vector<DrawRow> before = LiveDraws();
  TDataEntryScreen& entry = OpenEntry({Cmd::DrawBack, Cmd::DrawBack});  // row 206, draw 817
  EXPECT_EQ(Live().Chosen.Date.Selected, 817);
  // A full entry ignores a sixth number, so the five stored ones have to be deselected before the
  // new ones can be taken.
  for (std::uint8_t n : DrawRow(Live().Draws.Row(206))) Click(entry, n);
  for (int n : {1, 2, 3, 4, 5}) Click(entry, n);
  entry.Command(Cmd::SaveNewData);
  EXPECT_EQ(Live().Draws.Count(), 820);
  EXPECT_EQ(Live().State(), Screen::EntryDate);
  const DrawRow corrected{1, 2, 3, 4, 5};
  // With 820 draws, row 206 is index 820 - 209 + 206 = 817; the other draws must equal the copy
  // taken before the save.
  for (int i = 0; i < 820; ++i)
    EXPECT_EQ(Live().Draws.All()[std::size_t(i)], i == 817 ? corrected : before[std::size_t(i)])
        << i;
  EXPECT_EQ(Live().Draws.Row(206), (DrawRow{1, 2, 3, 4, 5}));
  EXPECT_EQ(Live().Chosen.Date.Row, 206);
  EXPECT_EQ(Live().Chosen.Date.Selected, 817);
  system.PaintAll();
  EXPECT_TRUE(ShowsText(HostOf(*dateScreen).Surface(), 55 + 296, 168, NumberBoxText(1),
                        Palette::Blue, Grey));
}

TEST_F(EntryScreenTest, FullHistoryRefusesTheNextDrawButTakesCorrections) {
  // Exactly as many draws as fit, so one more cannot be added while replacing one still works.
  std::vector<DrawRow> rows(HistoryCapacity, DrawRow{1, 2, 3, 4, 5});
  Live().Draws.Load(rows);

  ASSERT_EQ(Live().Draws.Count(), HistoryCapacity);
  TDataEntryScreen& entry = OpenEntry({Cmd::DrawAhead});
  for (int n : {6, 7, 8, 9, 10}) Click(entry, n);
  entry.Command(Cmd::SaveNewData);
  EXPECT_EQ(Live().Draws.Count(), HistoryCapacity);
  ASSERT_EQ(system.Messages.size(), 1u);
  EXPECT_NE(system.Messages[0].find("full"), std::string::npos) << system.Messages[0];
  EXPECT_NE(system.Messages[0].find("19,055 draws"), std::string::npos) << system.Messages[0];
  EXPECT_EQ(&Top(), &entry) << "the entry stays open";
  EXPECT_EQ(entry.Slots(), (EntrySlots{6, 7, 8, 9, 10}));

  // Leaves the refused entry without saving. The date choice was on the next draw, so it is moved
  // to the last stored one before the entry is opened again.
  entry.Command(Cmd::ExitSecondLevel);
  TMainWindow& date = Top();
  date.Command(Cmd::LastEnteredDraw);
  date.Command(Cmd::OpenSecondLevel);
  TMainWindow& old = Top();
  // The first five clicks clear the stored 1 to 5 and the rest fill the slots again. Saving then
  // replaces a draw and needs no room, so no second message appears.
  for (int n : {1, 2, 3, 4, 5, 31, 32, 33, 34, 35}) Click(old, n);
  old.Command(Cmd::SaveNewData);
  EXPECT_EQ(Live().State(), Screen::EntryDate);
  EXPECT_EQ(Live().Draws.All().back(), (DrawRow{31, 32, 33, 34, 35}));
  EXPECT_EQ(system.Messages.size(), 1u);
}

TEST_F(EntryScreenTest, UnwrittenFileIsReportedAndTheDrawKeptForTheRun) {
  // Fails on every call. The draw still enters the history in memory, one message reports the
  // failure, and the entry closes as after a normal save.
  Live().Persister = [](int, const DrawRow&) -> Status {
    return Fail("The file could not be written.");
  };
  TDataEntryScreen& entry = OpenEntry({Cmd::DrawAhead});
  for (int n : {1, 2, 3, 4, 5}) Click(entry, n);
  entry.Command(Cmd::SaveNewData);
  ASSERT_EQ(system.Messages.size(), 1u);
  EXPECT_NE(system.Messages[0].find("could not be written"), std::string::npos);
  EXPECT_EQ(Live().Draws.Count(), 821);
  EXPECT_EQ(Live().State(), Screen::EntryDate);
}

TEST_F(EntryScreenTest, ExitWithoutSavingDiscards) {
  const DrawRow latest = Live().Draws.Row(208);
  TDataEntryScreen& entry = OpenEntry();
  // Deselects a number in the entry's slots only; the stored row changes on saving, so leaving
  // must keep it whole.
  Click(entry, latest[0]);
  entry.Command(Cmd::ExitSecondLevel);
  EXPECT_EQ(Live().State(), Screen::EntryDate);
  EXPECT_EQ(Live().Draws.Row(208), latest);
  EXPECT_TRUE(dateScreen->IsMenuItemEnabled(Cmd::HelpEntryDate));
}

}  // namespace
