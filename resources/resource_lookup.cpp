/*
 * Finds menu and dialog resources by name, ignoring case. Both lookups scan linearly, so the first
 * of two equal names wins, and an unmatched name gives nullptr, which callers must check.
 */
#include <algorithm>
#include <cctype>

#include "platform/window/dialog_resource.h"
#include "platform/window/menu_resource.h"

namespace {
bool SameName(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters from b as a holds.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

const MenuResource* FindMenu(std::string_view name) {
  for (const MenuResource& m : AllMenus())
    if (SameName(m.Name, name)) return &m;
  return nullptr;
}

const DialogResource* FindDialog(std::string_view name) {
  for (const DialogResource& d : AllDialogs())
    if (SameName(d.Name, name)) return &d;
  return nullptr;
}
