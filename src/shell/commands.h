#pragma once

#include <string_view>

// Who may use which command ids. The shell asks the open screen's OnCommand before
// its shared table, so an id of a screen that fell in another's range would take
// that command silently: a new screen takes a range of its own from the free ones,
// with its help item inside it, and the test CommandIds.* checks that the ranges
// stay apart and that every menu item and screen opener lies in one.
struct CommandRange {
  int First;
  int Last;
  std::string_view Owner;
};

inline constexpr CommandRange CommandRanges[] = {
    {12, 12, "About"},
    {101, 106, "\"Draws to Test\" menu"},
    {109, 118, "main menu help items"},
    {141, 152, "Backtest of Rules: \"Rule\" menu"},
    {301, 304, "\"Go Back\" menu"},
    {401, 404, "\"Go Forward\" menu"},
    {601, 635, "\"Number to Test\" menu"},
    {717, 722, "span buttons (722: the Chance Check's \"All Draws\")"},
    {1000, 1027, "window buttons and the main menu's screen items"},
    {1131, 1162, "help items of the date screens and the chance screens"},
    {2000, 2099, "Draw Tests screen"},
    {2100, 2199, "main window \"File\" popup"},
    {2200, 2249, "picture context menu"},
    {2250, 2299, "other window-level commands"},
    {2300, 2499, "\"Play\" popup, My Tickets, Prize Table"},
    {2500, 2699, "Wheels"},
    // 2700 and above: free, one range per new screen.
};

// The range `id` lies in, or nullptr.
constexpr const CommandRange* RangeOf(int id) {
  for (const CommandRange& r : CommandRanges)
    if (id >= r.First && id <= r.Last) return &r;
  return nullptr;
}

namespace Cmd {
constexpr int About = 12;

constexpr int DrawsToTestFirst = 101;  // 101..106: TestSpan 1..6
constexpr int DrawsToTestLast = 106;

// The main menu's help items, one per first-level screen.
constexpr int HelpFrequency = 109;
constexpr int HelpRegression = 110;
constexpr int HelpConjunction = 111;
constexpr int HelpOverdue = 112;
constexpr int HelpFrequencyChart = 113;
constexpr int HelpPatterns = 114;
constexpr int HelpEnterData = 115;
constexpr int HelpArchives = 116;
constexpr int HelpSkipping = 117;
constexpr int HelpRandom = 118;
constexpr int HelpFirst = HelpFrequency;
constexpr int HelpLast = HelpRandom;

constexpr int GoBackFirst = 301;  // 301..304: 100, 200, 500, 1000 draws back
constexpr int GoBackLast = 304;
constexpr int GoForwardFirst = 401;  // 401..404: as many ahead
constexpr int GoForwardLast = 404;

constexpr int NumberToTestFirst = 601;  // 601..635: TestedNumber 1..35
constexpr int NumberToTestLast = 635;

constexpr int SpanButtonFirst = 717;  // 717..721: TestSpan 1..5
constexpr int SpanButtonLast = 721;

// The main window's buttons that open the first-level screens.
constexpr int OpenFrequency = 1000;
constexpr int OpenRegression = 1001;
constexpr int OpenConjunction = 1002;
constexpr int OpenOverdue = 1003;
constexpr int OpenChartDate = 1004;
constexpr int OpenPatterns = 1005;
constexpr int OpenEntryDate = 1006;
constexpr int OpenTrendDate = 1007;
constexpr int OpenSkipping = 1008;
constexpr int OpenRandom = 1009;
constexpr int OpenScreenFirst = OpenFrequency;
constexpr int OpenScreenLast = OpenRandom;

constexpr int SaveNewData = 1000;  // the entry screen's own use of 1000
constexpr int ExitProgram = 1010;
constexpr int ExitScreen = 1013;
constexpr int NumberDown = 1015;
constexpr int NumberUp = 1016;
constexpr int ExitSecondLevel = 1017;
constexpr int NewRandomNumbers = 1019;
constexpr int OpenSecondLevel = 1020;

// The date navigation buttons.
constexpr int DrawBack = 1021;
constexpr int DrawAhead = 1022;
constexpr int EightDrawsBack = 1023;
constexpr int EightDrawsAhead = 1024;
constexpr int FirstEnteredDraw = 1025;
constexpr int LastEnteredDraw = 1026;
constexpr int NavigateFirst = DrawBack;
constexpr int NavigateLast = LastEnteredDraw;

// The help items of the date-selection screens and of the screens opened from them.
constexpr int HelpChartDate = 1131;
constexpr int HelpChart = 1132;
constexpr int HelpEntryDate = 1151;
constexpr int HelpEntry = 1152;
constexpr int HelpTrendDate = 1161;
constexpr int HelpTrend = 1162;
}  // namespace Cmd

// The main window's "File" popup (2100..2199): the user's draws managed from the
// window, through the same store operations as pentivo-data.
namespace FileCmd {
constexpr int Import = 2101;
constexpr int Export = 2102;
constexpr int Undo = 2103;
constexpr int Backups = 2104;
constexpr int WriteReport = 2105;
constexpr int Exit = 2106;
}  // namespace FileCmd
