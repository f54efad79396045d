/*
 * Builds the menu bars as trees of entries, from the leaves up: items go into popups, popups into
 * a named bar, and the bars into one vector that AllMenus creates on first use and then shares. An
 * item carries the command id it stands for, taken from the command headers. Where items form a
 * series, the ids are counted up from a "First" constant, so the order of the items and the order
 * of the commands must agree.
 */
#include <array>

#include "chance/chance_commands.h"
#include "platform/window/menu_resource.h"
#include "play/play_commands.h"
#include "play/wheels_commands.h"
#include "shell/commands.h"

// Every menu bar of the program. Texts are the program's own, blanks included: the
// leading blanks of the number items and of the "Go Back"/"Go Forward" items line
// them up in the popup's proportional font. Each bar ends with its "Help" popup,
// which the platform puts at the right end.
namespace {

using K = MenuEntry::Kind;

// A leaf: the empty child list and the command id go together, just as a popup has children and id
// 0.
MenuEntry Item(std::string_view text, int id) {
  return MenuEntry{K::Item, text, id, {}, false};
}

// Id 0 because opening a popup is no command. The children are taken by value and moved, so a
// caller can pass a braced list or give up its own vector.
MenuEntry Popup(std::string_view text, std::vector<MenuEntry> children) {
  return MenuEntry{K::Popup, text, 0, std::move(children), false};
}

// The closing true is set nowhere else; it marks this popup for its place at the right end.
MenuEntry Help(std::vector<MenuEntry> children) {
  return MenuEntry{K::Popup, "Help", 0, std::move(children), true};
}

// For bars whose Help popup holds a single item, which is all but "menum".
MenuEntry HelpItem(std::string_view text, int id) {
  return Help({Item(text, id)});
}

// Indexed by number - 1. Only 8 and 9 have leading blanks, because they share a popup with 10 to
// 14; 1 to 7 have one to themselves.
constexpr std::array<std::string_view, 35> NumberTexts = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "  8", "  9", "10", "11", "12",
    "13", "14", "15", "16", "17", "18", "19", "20",  "21",  "22", "23", "24",
    "25", "26", "27", "28", "29", "30", "31", "32",  "33",  "34", "35"};

// Title g must list the numbers 7g + 1 to 7g + 7 that the loop in NumberToTest puts under it:
// title 2 reads 15 to 21.
constexpr std::array<std::string_view, 5> NumberGroupTitles = {
    "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
    " 15  16  17  18  19  20  21", " 22  23  24  25  26  27  28", " 29  30  31  32  33  34  35"};

// Five popups of seven numbers each; item n sets TestedNumber n.
MenuEntry NumberToTest() {
  // Built anew for each of the three bars that use it, with the same ids every time.
  std::vector<MenuEntry> groups;
  for (int g = 0; g < 5; ++g) {
    std::vector<MenuEntry> items;
    // For g = 1 this runs from 8 to 14. Number 1 gets NumberToTestFirst and number 35 gets
    // NumberToTestFirst + 34, so those 35 ids must stay free of other commands.
    for (int n = 7 * g + 1; n <= 7 * g + 7; ++n)
      items.push_back(
          Item(NumberTexts[static_cast<std::size_t>(n - 1)], Cmd::NumberToTestFirst - 1 + n));
    groups.push_back(Popup(NumberGroupTitles[static_cast<std::size_t>(g)], std::move(items)));
  }
  return Popup("Number to Test", std::move(groups));
}

// The spans all work out at 4 draws a week: 12 in 3 weeks, 24 in 6, 208 in 52. The last item has
// no fixed length. An item's place sets its id, so a new span in the middle would shift the
// commands after it.
MenuEntry DrawsToTest() {
  return Popup("Draws to Test", {Item("Past Year - 208 Draws", Cmd::DrawsToTestFirst),
                                 Item("Past 6 Months - 104 Draws", Cmd::DrawsToTestFirst + 1),
                                 Item("Past 3 Months - 52 Draws", Cmd::DrawsToTestFirst + 2),
                                 Item("Past 6 Weeks - 24 Draws", Cmd::DrawsToTestFirst + 3),
                                 Item("Past 3 Weeks - 12 Draws", Cmd::DrawsToTestFirst + 4),
                                 Item("Since October 4, 1991", Cmd::DrawsToTestFirst + 5)});
}

// Commands first .. first + 3 move the selected draw by 100, 200, 500, 1000 draws.
MenuEntry JumpPopup(std::string_view title, int first) {
  // Two blanks stand in for the missing digit of the three-digit counts. Both the "Go Back" and
  // "Go Forward" series need four consecutive ids.
  return Popup(title, {Item("  100 Draws", first), Item("  200 Draws", first + 1),
                       Item("  500 Draws", first + 2), Item("1000 Draws", first + 3)});
}

// The twelve rules of the backtest; item k (0..11) is command RuleFirst + k.
MenuEntry RulePopup() {
  // The position in this list decides the command, so reordering it makes an item select another
  // rule.
  constexpr std::string_view Names[] = {"most-12",   "most-24",   "most-52",     "most-104",
                                        "most-208",  "least-12",  "least-24",    "least-52",
                                        "least-104", "least-208", "longest-gap", "overdue-rating"};
  std::vector<MenuEntry> items;
  // Counts from RuleFirst to RuleFirst + 11; "longest-gap", the eleventh name, gets RuleFirst +
  // 10.
  int id = ChanceCmd::RuleFirst;
  for (std::string_view name : Names) items.push_back(Item(name, id++));
  return Popup("Rule", std::move(items));
}

// The bar names are plain strings that nothing here checks against their users. Only "menum" opens
// screens; the other bars hold help and, on some, choices for the screen.
std::vector<MenuResource> MakeMenus() {
  std::vector<MenuResource> menus;
  menus.push_back({"menum",
                   {Popup("About", {Item("About Veltora 'Pentivo' Lottery Analyzer", Cmd::About)}),
                    Popup("Statistics", {Item("Chance Check", ChanceCmd::OpenChanceCheck),
                                         Item("Backtest of Rules", ChanceCmd::OpenBacktest),
                                         Item("Draw Tests", ChanceCmd::OpenDrawTests)}),
                    Popup("Play", {Item("My Tickets", PlayCmd::OpenMyTickets),
                                   Item("Prize Table", PlayCmd::OpenPrizeTable),
                                   Item("Wheels", WheelCmd::Open)}),
                    Help({Item("Frequency Analyzer Help", Cmd::HelpFrequency),
                          Item("Regression Analyzer Help", Cmd::HelpRegression),
                          Item("Conjunction Analyzer Help", Cmd::HelpConjunction),
                          Item("'OVERDUE' Chart Help", Cmd::HelpOverdue),
                          Item("Frequency Chart Help", Cmd::HelpFrequencyChart),
                          Item("'Patterns' Help", Cmd::HelpPatterns),
                          Item("Skipping Habit Table Help", Cmd::HelpSkipping),
                          Item("Archives and Trend Graph Help", Cmd::HelpArchives),
                          Item("Enter New or Change Old Data Help", Cmd::HelpEnterData),
                          Item("Random Generator Help", Cmd::HelpRandom),
                          // The screens added since have their entries here too, with the
                          // command of their own help item.
                          Item("Chance Check Help", ChanceCmd::HelpChance),
                          Item("Backtest of Rules Help", ChanceCmd::HelpBacktest),
                          Item("Draw Tests Help", ChanceCmd::HelpDrawTests),
                          Item("My Tickets Help", PlayCmd::HelpMyTickets),
                          Item("Prize Table Help", PlayCmd::HelpPrizeTable),
                          Item("Wheels Help", WheelCmd::Help)})}});
  menus.push_back({"menu1", {HelpItem("Frequency Analyzer Help", Cmd::HelpFrequency)}});
  menus.push_back(
      {"menu2", {NumberToTest(), HelpItem("Regression Analyzer Help", Cmd::HelpRegression)}});
  menus.push_back({"menu3", {HelpItem("Conjunction Analyzer Help", Cmd::HelpConjunction)}});
  // No closing quote after OVERDUE here, unlike the main menu's item.
  menus.push_back({"menu4", {HelpItem("'OVERDUE Chart Help", Cmd::HelpOverdue)}});
  // The jump commands are the same as in "menu8", so the id alone does not tell which of the two
  // bars it came from; only the Help item differs.
  menus.push_back(
      {"menu5",
       {JumpPopup("Go Back", Cmd::GoBackFirst), JumpPopup("Go Forward", Cmd::GoForwardFirst),
        HelpItem("Frequency Chart - Select Date Help", Cmd::HelpChartDate)}});
  menus.push_back({"menu6", {HelpItem("Patterns Help", Cmd::HelpPatterns)}});
  menus.push_back(
      {"menu7", {HelpItem("Entering New or Changing Old Data Help", Cmd::HelpEntryDate)}});
  menus.push_back(
      {"menu8",
       {JumpPopup("Go Back", Cmd::GoBackFirst), JumpPopup("Go Forward", Cmd::GoForwardFirst),
        HelpItem("Archives and Trend Graph - Select Date Help", Cmd::HelpTrendDate)}});
  // The one bar with both choices, the number and the span of draws.
  menus.push_back(
      {"menu9",
       {NumberToTest(), DrawsToTest(), HelpItem("Skipping Habit Table Help", Cmd::HelpSkipping)}});
  menus.push_back({"menu0", {HelpItem("Random Number Generator Help", Cmd::HelpRandom)}});
  menus.push_back({"menu_1", {HelpItem("Frequency Chart Help", Cmd::HelpChart)}});
  menus.push_back({"menu_2", {NumberToTest(), HelpItem("Trend Graph Help", Cmd::HelpTrend)}});
  menus.push_back({"menu_3", {HelpItem("Enter New or Change Old Data Help", Cmd::HelpEntry)}});
  menus.push_back({"menuc", {HelpItem("Chance Check Help", ChanceCmd::HelpChance)}});
  menus.push_back(
      {"menub", {RulePopup(), HelpItem("Backtest of Rules Help", ChanceCmd::HelpBacktest)}});
  menus.push_back({"menut", {HelpItem("My Tickets Help", PlayCmd::HelpMyTickets)}});
  menus.push_back({"menup", {HelpItem("Prize Table Help", PlayCmd::HelpPrizeTable)}});
  menus.push_back({"menu_t", {HelpItem("Enter a Ticket Help", PlayCmd::HelpTicketEntry)}});
  menus.push_back({"menuw", {HelpItem("Wheels Help", WheelCmd::Help)}});
  menus.push_back({"menud", {HelpItem("Draw Tests Help", ChanceCmd::HelpDrawTests)}});
  return menus;
}

}  // namespace

// Like AllDialogs, it returns a reference to one constant table, so callers need no copy.
const std::vector<MenuResource>& AllMenus() {
  static const std::vector<MenuResource> menus = MakeMenus();
  return menus;
}
