#include "platform/window/menu_resource.h"

// Provisional: only the main menu, until every menu resource lands.
const std::vector<MenuResource>& AllMenus() {
  using K = MenuEntry::Kind;
  static const std::vector<MenuResource> menus = {
      {"menum",
       {{K::Popup, "About", 0, {{K::Item, "About Veltora 'Pentivo' Lottery Analyzer", 12, {}}}},
        {K::Popup, "Help", 0, {{K::Item, "Frequency Analyzer Help", 109, {}}}, true}}},
  };
  return menus;
}
