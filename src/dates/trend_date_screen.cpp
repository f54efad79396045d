#include "dates/trend_date_screen.h"

#include "dates/date_selection.h"
#include "model/draw_history.h"

// The graph runs forward from the chosen draw, so it starts on the first one.
TTrendDateScreen::TTrendDateScreen(TMainWindow* parent) : TDateScreen(parent) {
  Buttons = ArchiveButtons("View Graph");
  Chosen().Date.Limit = Draws().Count();
  Chosen().Date.Selected = 0;
}
