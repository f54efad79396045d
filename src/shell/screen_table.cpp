#include "shell/screen_table.h"

#include "shell/commands.h"

namespace {
std::span<const ScreenRow> Rows;
}  // namespace

int Level(const ScreenRow& row) {
  return row.Parent == Screen::Main ? 1 : 2;
}

void UseScreenTable(std::span<const ScreenRow> rows) {
  Rows = rows;
}

std::span<const ScreenRow> ScreenTable() {
  return Rows;
}

const ScreenRow* FindScreen(Screen screen) {
  for (const ScreenRow& row : Rows)
    if (row.State == screen) return &row;
  return nullptr;
}

const ScreenRow* ScreenOpenedBy(Screen from, int id) {
  for (const ScreenRow& row : Rows)
    if (row.Parent == from && row.Opener == id) return &row;
  return nullptr;
}

std::string_view HelpDialogOf(int id) {
  if (id == Cmd::About) return "About";
  for (const ScreenRow& row : Rows) {
    if (row.Help.Command == id) return row.Help.Dialog;
    if (row.MainMenuHelp.Command == id) return row.MainMenuHelp.Dialog;
  }
  return {};
}
