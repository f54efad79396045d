#include "dates/trend_date_screen.h"

#include "dates/date_selection.h"
#include "model/draw_history.h"
#include "shell/commands.h"

namespace {
const ButtonSpec TrendDateButtons[] = {
    {Cmd::OpenSecondLevel, "View Graph", 318, 310, 310, 60},
    {Cmd::ExitScreen, "Exit", 318, 370, 310, 60},
    {Cmd::DrawBack, "1 Draw Back", 10, 310, 150, 40},
    {Cmd::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    {Cmd::FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
    {Cmd::DrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {Cmd::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {Cmd::LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
};
}  // namespace

// The graph runs forward from the chosen draw, so it starts on the first one.
TTrendDateScreen::TTrendDateScreen(TMainWindow* parent) : TDateScreen(parent) {
  Buttons.assign(std::begin(TrendDateButtons), std::end(TrendDateButtons));
  ArchiveLimit = DrawCount;
  SelectedDraw = 0;
}
