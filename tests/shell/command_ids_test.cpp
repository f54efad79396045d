#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/program_screens.h"
#include "platform/window/menu_resource.h"
#include "shell/commands.h"
#include "shell/screen_table.h"

namespace {

TEST(CommandIds, RangesAreOrderedAndApart) {
  for (std::size_t i = 0; i < std::size(CommandRanges); ++i) {
    EXPECT_LE(CommandRanges[i].First, CommandRanges[i].Last) << CommandRanges[i].Owner;
    if (i > 0) {
      EXPECT_LT(CommandRanges[i - 1].Last, CommandRanges[i].First)
          << CommandRanges[i - 1].Owner << " and " << CommandRanges[i].Owner;
    }
  }
}

void CollectItems(const std::vector<MenuEntry>& entries, const std::string& menu,
                  std::multimap<int, std::string>& ids) {
  for (const MenuEntry& e : entries) {
    if (e.Type == MenuEntry::Kind::Item) ids.emplace(e.Id, menu + ": " + std::string(e.Text));
    CollectItems(e.Children, menu, ids);
  }
}

// Every item of every menu has an id of some owner's range, and no menu holds two
// items of one id: the window could not tell them apart.
TEST(CommandIds, EveryMenuItemLiesInARangeAndIsUniqueInItsMenu) {
  for (const MenuResource& menu : AllMenus()) {
    std::multimap<int, std::string> ids;
    CollectItems(menu.Bar, std::string(menu.Name), ids);
    for (const auto& [id, what] : ids) {
      EXPECT_NE(RangeOf(id), nullptr) << what << " has id " << id << " outside every range";
      EXPECT_EQ(ids.count(id), 1u) << what << ": id " << id << " twice in one menu";
    }
  }
}

// A screen's opener and help items lie in ranges, and no two screens share a help item
// or an opener from the same window.
TEST(CommandIds, EveryScreenRowsIdsLieInARangeAndAreItsOwn) {
  std::map<int, std::string> helps;
  std::map<std::pair<int, int>, std::string> openers;
  for (const ScreenRow& row : ProgramScreens()) {
    const std::string name(row.Caption);
    EXPECT_NE(RangeOf(row.Opener), nullptr) << name;
    EXPECT_TRUE(openers.emplace(std::pair{static_cast<int>(row.Parent), row.Opener}, name).second)
        << name << " and " << openers[{static_cast<int>(row.Parent), row.Opener}]
        << " share opener " << row.Opener;
    if (row.Help.Command != 0) {
      EXPECT_NE(RangeOf(row.Help.Command), nullptr) << name;
      EXPECT_TRUE(helps.emplace(row.Help.Command, name).second)
          << name << " and " << helps[row.Help.Command] << " share help item " << row.Help.Command;
    }
  }
}

}  // namespace
