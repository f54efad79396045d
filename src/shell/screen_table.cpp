/*
 * Answers questions about the screens by walking the table from its first row, so where two rows
 * match, the earlier one wins.
 */
#include "shell/screen_table.h"

#include "shell/commands.h"

int Level(const ScreenRow& row) {
  return row.Parent == Screen::Main ? 1 : 2;
}

// The result points into the caller's table, so it is good only while those rows live.
const ScreenRow* FindScreen(std::span<const ScreenRow> rows, Screen screen) {
  for (const ScreenRow& row : rows)
    if (row.State == screen) return &row;
  return nullptr;
}

const ScreenRow* ScreenOpenedBy(std::span<const ScreenRow> rows, Screen from, int id) {
  for (const ScreenRow& row : rows)
    if (row.Parent == from && row.Opener == id) return &row;
  return nullptr;
}

std::string_view HelpDialogOf(std::span<const ScreenRow> rows, int id) {
  if (id == Cmd::About) return "About";
  for (const ScreenRow& row : rows) {
    if (row.Help.Command == id) return row.Help.Dialog;
    if (row.MainMenuHelp.Command == id) return row.MainMenuHelp.Dialog;
  }
  return {};
}
