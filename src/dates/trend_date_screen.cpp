#include "dates/trend_date_screen.h"

#include "dates/date_selection.h"
#include "model/draw_history.h"

namespace {
const ButtonSpec TrendDateButtons[] = {
    {1020, "View Graph", 318, 310, 310, 60},        {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},        {1023, "8 Draws Back", 10, 350, 150, 40},
    {1025, "First Entered Draw", 10, 390, 150, 40}, {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},     {1026, "Last Entered Draw", 160, 390, 150, 40},
};
}  // namespace

// The graph runs forward from the chosen draw, so it starts on the first one.
TTrendDateScreen::TTrendDateScreen(TMainWindow* parent) : TDateScreen(parent) {
  Buttons.assign(std::begin(TrendDateButtons), std::end(TrendDateButtons));
  ArchiveLimit = DrawCount;
  SelectedDraw = 0;
}
