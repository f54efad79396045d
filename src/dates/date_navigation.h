#pragma once

class TMainWindow;

// 1021..1026, 301..304, 401..404 while a date-selection screen is open: moves its
// chosen draw as the screen's navigation allows and redraws the panel in place.
void NavigateDate(TMainWindow& w, int id);
