#pragma once

#include <vector>

#include "chance/chance_commands.h"
#include "shell/commands.h"

// The menu items that gray and come back together.

// The main menu's About item and its help items: grayed while any screen is open.
inline std::vector<int> MainMenuItems() {
  std::vector<int> ids{Cmd::About};
  for (int id = Cmd::HelpFirst; id <= Cmd::HelpLast; ++id) ids.push_back(id);
  ids.push_back(ChanceCmd::HelpChance);
  ids.push_back(ChanceCmd::HelpBacktest);
  return ids;
}

// The "Go Back" and "Go Forward" jumps of the archive date screens.
inline std::vector<int> JumpItems() {
  std::vector<int> ids;
  for (int id = Cmd::GoBackFirst; id <= Cmd::GoBackLast; ++id) ids.push_back(id);
  for (int id = Cmd::GoForwardFirst; id <= Cmd::GoForwardLast; ++id) ids.push_back(id);
  return ids;
}

// A date screen's help item and its jumps: grayed while its second-level screen is open.
inline std::vector<int> WithJumps(int help) {
  std::vector<int> ids = JumpItems();
  ids.insert(ids.begin(), help);
  return ids;
}
