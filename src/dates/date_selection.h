#pragma once

#include <optional>

#include "model/selection.h"

enum class ChoiceKind {
  Archive,  // screens 5 and 8: any draw of the history
  Entry,    // screen 7: the latest 208 draws and the next one, by row
};

// The choice after navigation command `id` (1021..1026, 301..304, 401..404). Every
// move saturates at the bounds of the choice; a command the screen lacks (1025 and
// the menus on screen 7) leaves it as it is.
DateChoice Navigate(const DateChoice& choice, ChoiceKind kind, int id);

// The choice with draw `index` chosen directly (a click on its day in the calendar),
// within the same bounds as navigation: nullopt when the screen's navigation could not
// reach that draw (beyond the history, before the entry screen's 208 draws).
std::optional<DateChoice> ChooseDraw(const DateChoice& choice, ChoiceKind kind, int index);

// The choice of screen 7 after the draw of `row` was stored and the history holds
// `drawCount` draws: it follows the stored draw, so a stored next draw stays chosen
// as the new row 208 and "1 Draw Ahead" offers the draw after it.
DateChoice AfterStored(const DateChoice& choice, int row, int drawCount);

// The choice after the whole history changed under an open date screen (an import, a
// restore, an undo) and holds `drawCount` draws: an archive screen reaches every draw
// of it and keeps the chosen one as far as the history still reaches; the entry
// screen keeps its row of the latest draws, which now names the new history's draw.
DateChoice AfterHistoryChanged(const DateChoice& choice, ChoiceKind kind, int drawCount);
