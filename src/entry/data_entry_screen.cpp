/*
 * Lets the user pick the five numbers of one draw and stores them. A mouse press and the Space key
 * both end in LButtonDown, which keeps the point in lastPress_; PaintEntryPanel then turns it into
 * a change of slots_ and marks the press as spent. Paint draws the fixed picture and ends with the
 * same panel, so it clears the press first. Saving stores a sorted copy, updates the shared date
 * selection, has the parent repainted and leaves the screen.
 */
#include "entry/data_entry_screen.h"

#include <algorithm>
#include <string>

#include "base/concat.h"
#include "base/number_text.h"
#include "dates/date_panel.h"
#include "dates/date_selection.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "entry/entry_grid.h"
#include "model/calendar.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "platform/window/window_system.h"
#include "shell/commands.h"
#include "shell/draw_saving.h"
#include "shell/session.h"

namespace {

constexpr Rect InstructionBox{355, 244, 630, 332};
constexpr int InstructionBoxWidth = 5;
constexpr int InstructionX = 373;
constexpr std::string_view InstructionLines[] = {
    "Use  Left Mouse Button  to  Select  or",
    "Deselect  Numbers.    Unwanted  Old",
    "Numbers Should be First Deselected.",
};
constexpr int InstructionTop = 260;
constexpr int InstructionStep = 20;
constexpr Point Heading{41, 7};
constexpr Point DateAt{80, 33};

using namespace EntryGrid;

// The cell frame under the keyboard's cursor: outside the red selection frame, so
// both show at once.
constexpr Rgb CursorColour = Palette::Yellow;

// Outside the grid: a paint must never toggle a number.
constexpr int NoPressX = 1000;

const ButtonSpec EntryButtons[] = {
    {Cmd::SaveNewData, "Save New Data and Exit", 353, 140, 279, 80},
    {Cmd::ExitSecondLevel, "Exit without Saving", 353, 356, 279, 80},
};

// Marks and unmarks alike: light grey along the same path at the same width covers exactly the
// pixels of the red frame.
void DrawHighlight(DeviceContext& dc, int number, Rgb colour) {
  const FrameCorners f = HighlightFrame(number);
  DrawFrame(dc, f.Left, f.Top, f.Right, f.Bottom, HighlightWidth, colour);
}

}  // namespace

// Row 209 yields five zeros, so a new draw starts with empty slots; an old draw's row yields its
// numbers in stored order. A row outside 1..209 leaves slots_ at its zeros.
TDataEntryScreen::TDataEntryScreen(TMainWindow* parent) : TMainWindow(parent) {
  Buttons.assign(std::begin(EntryButtons), std::end(EntryButtons));
  if (Chosen().Date.Row >= 1 && Chosen().Date.Row <= NextDrawRow)
    slots_ = Draws().Row(static_cast<std::size_t>(Chosen().Date.Row));
}

void TDataEntryScreen::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawScreenFrame(dc, Palette::Red);
  dc.SetTextColor(Palette::DarkBlue);
  DrawBox(dc, InstructionBox.Left, InstructionBox.Top, InstructionBox.Right, InstructionBox.Bottom,
          InstructionBoxWidth, Palette::Red);
  // PaintEntryPanel, called at the end, applies whatever press is pending. With x at 1000 the
  // column comes out as 22, beyond the five columns, so EntryNumberAt answers 0.
  lastPress_.X = NoPressX;
  for (int i = 0; i < 3; ++i)
    dc.TextOut(InstructionX, InstructionTop + InstructionStep * i,
               InstructionLines[static_cast<std::size_t>(i)]);
  dc.TextOut(Heading.X, Heading.Y, "Enter New Data for:");

  // The same centred line as the date panel beneath, so both name the same draw.
  dc.SetTextColor(Palette::Yellow);
  dc.TextOut(DateAt.X, DateAt.Y, DatePanelLineOf(Chosen().Date.Selected));

  // DrawBox fills the inside, so the boxes have to come before PaintEntryPanel writes the slot
  // texts into them.
  for (int i = 1; i <= 5; ++i)
    DrawBox(dc, SlotStep * i, SlotTop, SlotStep * i + SlotSize, SlotBottom, SlotBoxWidth,
            Palette::Red);

  dc.SetTextColor(Palette::DarkBlue);
  for (int r = 0; r <= 6; ++r) {
    for (int c = 0; c <= 4; ++c) {
      const int n = 7 * c + r + 1;
      DrawCellFrame(dc, n);
      dc.TextOut(CellStepX * c + CellTextX, CellStepY * r + CellTextY, FormatNumber(n, 2));
    }
  }
  PaintEntryPanel(dc);
}

// Splits the number back into column and row: 18 gives column 2, row 3 and the frame (156, 258) to
// (193, 293). The colour follows cursor_, so cursor_ has to hold its new value before a frame is
// redrawn.
void TDataEntryScreen::DrawCellFrame(DeviceContext& dc, int number) {
  const int c = (number - 1) / 7;
  const int r = (number - 1) % 7;
  DrawFrame(dc, CellStepX * c + CellLeft, CellStepY * r + CellTop, CellStepX * c + CellRight,
            CellStepY * r + CellBottom, CellFrameWidth,
            number == cursor_ ? CursorColour : Palette::DarkBlue);
}

bool TDataEntryScreen::KeyDown(Key key) {
  if (key == Key::Enter) {
    Command(Cmd::SaveNewData);
    return true;
  }
  const int before = cursor_;
  const GridKey outcome = GridKeyOutcome(before, key);
  if (!outcome.Taken) return false;
  if (outcome.Press) {
    // A press by key takes the mouse's path: the cell's middle lies inside the band of
    // IsGridPress, and EntryNumberAt turns it back into the same number.
    LButtonDown(GridCellMiddle(before).X, GridCellMiddle(before).Y);
    return true;
  }
  cursor_ = outcome.Cursor;
  if (cursor_ != before && Host() != nullptr) {
    ClientDC dc(*Host());
    // 0 stands in no cell: its row would come out as -1 and a frame would appear above the grid.
    if (before != 0) DrawCellFrame(*dc, before);
    DrawCellFrame(*dc, cursor_);
  }
  return true;
}

std::string TDataEntryScreen::ScreenText() const {
  return EntryText(DateText(Chosen().Date.Selected), slots_, cursor_);
}

std::vector<AccessibleItem> TDataEntryScreen::AccessibleItems() const {
  std::vector<AccessibleItem> items;
  for (int i = 1; i <= 5; ++i) {
    const std::uint8_t n = slots_[static_cast<std::size_t>(i - 1)];
    items.push_back(
        {AccessibleKind::Value,
         Concat({"Slot ", std::to_string(i), ": ", n == 0 ? "empty" : std::to_string(n)}),
         Rect{SlotStep * i, SlotTop, SlotStep * i + SlotSize, SlotBottom}});
  }
  for (int n = 1; n <= 35; ++n) {
    const bool selected = std::find(slots_.begin(), slots_.end(), n) != slots_.end();
    const int c = (n - 1) / 7;
    const int r = (n - 1) % 7;
    items.push_back({AccessibleKind::Toggle, std::to_string(n) + (selected ? ", selected" : ""),
                     Rect{CellStepX * c + CellLeft, CellStepY * r + CellTop,
                          CellStepX * c + CellRight, CellStepY * r + CellBottom},
                     selected, n == cursor_});
  }
  return items;
}

// Without a host window the press is not applied either, since PaintEntryPanel is where a press
// changes slots_.
void TDataEntryScreen::RefreshEntryPanel() {
  if (Host() == nullptr) return;
  ClientDC dc(*Host());
  PaintEntryPanel(*dc);
}

void TDataEntryScreen::PaintEntryPanel(DeviceContext& dc) {
  // Set again here because the ClientDC of RefreshEntryPanel has not gone through Paint.
  dc.SetBkColor(Palette::LightGrey);
  if (const int n = EntryNumberAt(lastPress_.X, lastPress_.Y); n != 0) {
    const ClickOutcome outcome = ApplyEntryClick(slots_, n);
    if (outcome.Deselected != 0) DrawHighlight(dc, outcome.Deselected, Palette::LightGrey);
  }
  // A press is applied once; a later refresh that no press asked for must not toggle
  // the same number back.
  lastPress_.X = NoPressX;

  dc.SetTextColor(Palette::Blue);
  // All five are rewritten, since the sort after a click can shift several: 7 added to 0 0 0 5 9
  // gives 0 0 5 7 9.
  for (int i = 1; i <= 5; ++i)
    dc.TextOut(SlotStep * i + SlotTextX, SlotTextY,
               SlotText(slots_[static_cast<std::size_t>(i - 1)]));
  for (std::uint8_t n : slots_)
    if (n != 0) DrawHighlight(dc, n, Palette::Red);

  if (IsValidEntry(slots_)) {
    dc.SetTextColor(Palette::Blue);
    dc.TextOut(ValidAt.X, ValidAt.Y, ValidText);
  } else {
    dc.SetTextColor(Palette::Red);
    dc.TextOut(InvalidAt.X, InvalidAt.Y, InvalidText);
  }
}

void TDataEntryScreen::LButtonDown(int x, int y) {
  lastPress_ = Point{x, y};
  if (IsGridPress(x, y)) RefreshEntryPanel();
}

bool TDataEntryScreen::OnCommand(int id) {
  if (id != Cmd::SaveNewData) return false;
  SaveAndExit();
  return true;
}

void TDataEntryScreen::SaveAndExit() {
  if (!IsValidEntry(slots_)) return;
  // Sorts a copy, so a failed save leaves the slots in their order. The sort matters for an old
  // draw saved without a click, whose slots are still in stored order.
  DrawRow numbers = slots_;
  std::sort(numbers.begin(), numbers.end());
  const int row = Chosen().Date.Row;
  const Result<Status> saved = SaveDraw(Shared(), row, numbers);
  if (!saved) {
    // Nothing was stored (the history is full): the user's entry stays on screen.
    Platform().ShowMessage(this, Caption, saved.Error());
    return;
  }
  // Stored for this run even when the file could not be written: say so, and go on.
  if (!*saved) Platform().ShowMessage(this, Caption, saved->Error());

  // Count() is read after SaveDraw, so it includes a draw just appended.
  Chosen().Date = AfterStored(Chosen().Date, row, Draws().Count());
  // The date screen beneath still shows the old numbers; have it painted afresh.
  if (TWindow* beneath = Parent()) beneath->InvalidateRect(Rect{0, 0, ClientWidth, ClientHeight});
  Command(Cmd::ExitSecondLevel);
}
