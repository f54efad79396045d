#pragma once

class TMainWindow;

// 1021..1026, 301..304, 401..404 while a date-selection screen is open: moves its
// chosen draw as the screen's navigation allows and redraws the panel in place.
void NavigateDate(TMainWindow& w, int id);

// A click on the day of draw `index` in the open date screen's calendar: chooses that
// draw and redraws the panel in place, as navigation does; nothing when the screen's
// navigation could not reach it.
void ChooseDateOf(int index);
