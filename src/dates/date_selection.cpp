/*
 * Moves the chosen draw of a date screen as pure functions: each takes a DateChoice, changes a
 * copy and returns it, so the caller must store the result. Archive choices are bounded by Limit
 * and use only Selected, while entry choices are led by Row, from which Selected is derived.
 */
#include "dates/date_selection.h"

#include <algorithm>

#include "model/draw_history.h"
#include "shell/commands.h"

namespace {

constexpr int OneDraw = 1;
constexpr int EightDraws = 8;
// Indexed by a menu command's offset in its range, so both ranges need consecutive ids in this
// order: the third of either moves 500 draws.
constexpr int MenuSteps[] = {100, 200, 500, 1000};

DateChoice MoveArchive(DateChoice c, int id) {
  const int last = c.Limit - 1;
  // Stops at the first draw instead of refusing: 200 back from draw 120 gives 0.
  auto back = [&](int n) { c.Selected = std::max(0, c.Selected - n); };
  auto ahead = [&](int n) { c.Selected = std::min(last, c.Selected + n); };
  if (id >= Cmd::GoBackFirst && id <= Cmd::GoBackLast) {
    back(MenuSteps[id - Cmd::GoBackFirst]);
  } else if (id >= Cmd::GoForwardFirst && id <= Cmd::GoForwardLast) {
    ahead(MenuSteps[id - Cmd::GoForwardFirst]);
  } else if (id == Cmd::DrawBack) {
    back(OneDraw);
  } else if (id == Cmd::DrawAhead) {
    ahead(OneDraw);
  } else if (id == Cmd::EightDrawsBack) {
    back(EightDraws);
  } else if (id == Cmd::EightDrawsAhead) {
    ahead(EightDraws);
  } else if (id == Cmd::FirstEnteredDraw) {
    c.Selected = 0;
  } else if (id == Cmd::LastEnteredDraw) {
    c.Selected = last;
  }
  return c;
}

DateChoice MoveEntry(DateChoice c, int id) {
  int row = c.Row;
  if (id == Cmd::DrawBack) {
    row = std::max(1, row - OneDraw);
  } else if (id == Cmd::DrawAhead) {
    row = std::min(NextDrawRow, row + OneDraw);
  } else if (id == Cmd::EightDrawsBack) {
    row = std::max(1, row - EightDraws);
  } else if (id == Cmd::EightDrawsAhead) {
    row = std::min(NextDrawRow, row + EightDraws);
  } else if (id == Cmd::LastEnteredDraw) {
    // The newest stored draw, one row short of NextDrawRow, which stands for the draw not yet
    // entered.
    row = RecentSpan;
  } else {
    return c;
  }
  // The chosen draw follows from its row, so the two can never drift apart.
  c.Row = row;
  // With 1000 draws, NextDrawRow gives index 1000, one past the last stored draw, and the row
  // before it gives 999.
  c.Selected = c.EntryCount - NextDrawRow + row;
  return c;
}

}  // namespace

DateChoice Navigate(const DateChoice& choice, ChoiceKind kind, int id) {
  switch (kind) {
    case ChoiceKind::Archive:
      return MoveArchive(choice, id);
    case ChoiceKind::Entry:
      return MoveEntry(choice, id);
  }
  return choice;
}

std::optional<DateChoice> ChooseDraw(const DateChoice& choice, ChoiceKind kind, int index) {
  DateChoice c = choice;
  switch (kind) {
    case ChoiceKind::Archive:
      if (index < 0 || index > c.Limit - 1) return std::nullopt;
      c.Selected = index;
      return c;
    case ChoiceKind::Entry: {
      // The inverse of MoveEntry's formula, so a click and a button agree on the row of a draw.
      const int row = index - c.EntryCount + NextDrawRow;
      if (row < 1 || row > NextDrawRow) return std::nullopt;
      c.Row = row;
      c.Selected = index;
      return c;
    }
  }
  return std::nullopt;
}

DateChoice AfterStored(const DateChoice& choice, int row, int drawCount) {
  DateChoice c = choice;
  // Storing the next draw lengthens the history by one, so that draw moves down a row; a changed
  // older draw keeps its row. The count passed in must be the one after storing.
  c.Row = row == NextDrawRow ? RecentSpan : row;
  c.EntryCount = drawCount;
  c.Selected = drawCount - NextDrawRow + c.Row;
  return c;
}

DateChoice AfterHistoryChanged(const DateChoice& choice, ChoiceKind kind, int drawCount) {
  DateChoice c = choice;
  switch (kind) {
    case ChoiceKind::Archive:
      c.Limit = drawCount;
      // A shorter history pulls the choice back to its last draw: 950 becomes 899 when 900 draws
      // remain.
      c.Selected = std::clamp(c.Selected, 0, drawCount - 1);
      break;
    case ChoiceKind::Entry:
      c.EntryCount = drawCount;
      c.Selected = drawCount - NextDrawRow + c.Row;
      break;
  }
  return c;
}
