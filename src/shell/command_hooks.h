#pragma once

class TMainWindow;

// Handlers of the shared command table whose bodies belong to the screens and
// dialogs that give them meaning.

// 1021..1026, 301..304, 401..404: move the selected draw of a date-selection screen.
void NavigateDate(TMainWindow& w, int id);

// 12, 109..118, 1131, 1132, 1151, 1152, 1161, 1162: the About or a help dialog,
// modal over `w`.
void ShowHelpDialog(TMainWindow& w, int id);

// 1019: a new random pick on the random numbers screen.
void NewRandomNumbers(TMainWindow& w);
