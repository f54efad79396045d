#pragma once

#include <string_view>
#include <vector>

// A menu bar as data: popups holding items, separators and further popups.
struct MenuEntry {
  enum class Kind { Item, Popup, Separator };
  Kind Type = Kind::Item;
  std::string_view Text;
  int Id = 0;                       // command id of an item
  std::vector<MenuEntry> Children;  // entries of a popup
  bool RightAligned = false;        // a top-level "Help" popup at the right end of the bar
};

struct MenuResource {
  std::string_view Name;
  std::vector<MenuEntry> Bar;  // top-level popups, left to right
};

// Looks a menu up by name without regard to case; nullptr when there is none.
const MenuResource* FindMenu(std::string_view name);
const std::vector<MenuResource>& AllMenus();
