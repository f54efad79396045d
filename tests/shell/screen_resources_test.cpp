#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/program_screens.h"
#include "platform/window/dialog_resource.h"
#include "platform/window/menu_resource.h"
#include "shell/screen_table.h"

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// What must exist follows from the table of screens: each row's menu and help
// dialogs, the main window's menu and About; nothing else does. A new screen's row
// and its resources come together, and no count needs changing.
TEST(ScreenResources, EveryRowsMenuAndDialogsExistAndNoOthers) {
  std::set<std::string> menus{"menum"};
  std::set<std::string> dialogs{"about"};
  for (const ScreenRow& row : ProgramScreens()) {
    SCOPED_TRACE(std::string(row.Caption));
    EXPECT_NE(FindMenu(row.Menu), nullptr) << "menu " << row.Menu;
    menus.insert(Lower(row.Menu));
    for (const HelpItem& help : {row.Help, row.MainMenuHelp}) {
      if (help.Command == 0) continue;
      EXPECT_NE(FindDialog(help.Dialog), nullptr) << "dialog " << help.Dialog;
      dialogs.insert(Lower(help.Dialog));
    }
  }
  for (const MenuResource& m : AllMenus())
    EXPECT_TRUE(menus.contains(Lower(m.Name))) << "menu " << m.Name << " belongs to no screen";
  for (const DialogResource& d : AllDialogs())
    EXPECT_TRUE(dialogs.contains(Lower(d.Name))) << "dialog " << d.Name << " belongs to no screen";
}

}  // namespace
