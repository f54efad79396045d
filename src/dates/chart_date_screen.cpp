#include "dates/chart_date_screen.h"

#include "dates/date_selection.h"
#include "model/draw_history.h"
#include "shell/commands.h"

namespace {
const ButtonSpec ChartDateButtons[] = {
    {Cmd::OpenSecondLevel, "View Chart", 318, 310, 310, 60},
    {Cmd::ExitScreen, "Exit", 318, 370, 310, 60},
    {Cmd::DrawBack, "1 Draw Back", 10, 310, 150, 40},
    {Cmd::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    {Cmd::FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
    {Cmd::DrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {Cmd::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {Cmd::LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
};
}  // namespace

// The chart counts up to the chosen draw, so it starts on the newest one.
TChartDateScreen::TChartDateScreen(TMainWindow* parent) : TDateScreen(parent) {
  Buttons.assign(std::begin(ChartDateButtons), std::end(ChartDateButtons));
  SelectedDraw = static_cast<std::int16_t>(DrawCount - 1);
  ArchiveLimit = static_cast<std::int16_t>(SelectedDraw + 1);
}
