#include "dates/entry_date_screen.h"

#include "dates/date_selection.h"
#include "model/draw_history.h"
#include "shell/commands.h"

namespace {
// Only the latest draws can be changed, so there is no "First Entered Draw", and
// "Last Entered Draw" takes its place and its own.
const ButtonSpec EntryDateButtons[] = {
    {Cmd::OpenSecondLevel, "Enter/Change Data", 318, 310, 310, 60},
    {Cmd::ExitScreen, "Exit", 318, 370, 310, 60},
    {Cmd::DrawBack, "1 Draw Back", 10, 310, 150, 40},
    {Cmd::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    {Cmd::DrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {Cmd::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {Cmd::LastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40},
};
}  // namespace

TEntryDateScreen::TEntryDateScreen(TMainWindow* parent) : TDateScreen(parent) {
  Buttons.assign(std::begin(EntryDateButtons), std::end(EntryDateButtons));
  Chosen().Date.Row = RecentSpan;
  Chosen().Date.EntryCount = Draws().Count();
  Chosen().Date.Selected = static_cast<std::int16_t>(Draws().Count() - 1);
}
