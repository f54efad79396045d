#include "dates/chart_date_screen.h"

#include "dates/date_selection.h"
#include "model/draw_history.h"

// The chart counts up to the chosen draw, so it starts on the newest one.
TChartDateScreen::TChartDateScreen(TMainWindow* parent) : TDateScreen(parent) {
  Buttons = ArchiveButtons("View Chart");
  SelectedDraw = static_cast<std::int16_t>(DrawCount - 1);
  ArchiveLimit = static_cast<std::int16_t>(SelectedDraw + 1);
}
