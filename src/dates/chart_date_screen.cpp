#include "dates/chart_date_screen.h"

#include "dates/date_selection.h"
#include "model/draw_history.h"

// The chart counts up to the chosen draw, so it starts on the newest one.
TChartDateScreen::TChartDateScreen(TMainWindow* parent) : TDateScreen(parent) {
  Buttons = ArchiveButtons("View Chart");
  Chosen().Date.Selected = static_cast<std::int16_t>(Draws().Count() - 1);
  Chosen().Date.Limit = static_cast<std::int16_t>(Chosen().Date.Selected + 1);
}
