/*
 * Numbers the commands that buttons, menus and internal messages share. Pairs ending in First and
 * Last are inclusive ranges in which the offset from First carries the choice, so the ids inside a
 * range must stay consecutive.
 */
#pragma once

// Control, menu and internal command ids of the shared command table.
namespace Cmd {
constexpr int About = 12;
constexpr int DrawsToTestFirst = 101;  // 101..106: TestSpan 1..6
constexpr int DrawsToTestLast = 106;
constexpr int HelpFirst = 109;  // 109..118: the main menu's help items
constexpr int HelpLast = 118;
constexpr int GoBackFirst = 301;  // 301..304
constexpr int GoBackLast = 304;
constexpr int GoForwardFirst = 401;  // 401..404
constexpr int GoForwardLast = 404;
// The value is the id minus 600: 607 picks number 7.
constexpr int NumberToTestFirst = 601;  // 601..635: TestedNumber 1..35
constexpr int NumberToTestLast = 635;
// A second route to the spans that 101..105 also select; 719 means span 3.
constexpr int SpanButtonFirst = 717;  // 717..721: TestSpan 1..5
constexpr int SpanButtonLast = 721;
constexpr int OpenScreenFirst = 1000;  // 1000..1009
constexpr int OpenScreenLast = 1009;
// Equal to OpenScreenFirst, so the id alone cannot tell the two meanings apart; the receiving
// screen decides.
constexpr int SaveNewData = 1000;  // the entry screen's own use of 1000
constexpr int ExitProgram = 1010;
constexpr int ExitScreen = 1013;
constexpr int NumberDown = 1015;
constexpr int NumberUp = 1016;
constexpr int ExitSecondLevel = 1017;
constexpr int NewRandomNumbers = 1019;
constexpr int OpenSecondLevel = 1020;
constexpr int NavigateFirst = 1021;  // 1021..1026
constexpr int NavigateLast = 1026;
constexpr int HelpChartDate = 1131;
constexpr int HelpChart = 1132;
constexpr int HelpEntryDate = 1151;
constexpr int HelpEntry = 1152;
constexpr int HelpTrendDate = 1161;
constexpr int HelpTrend = 1162;
constexpr int RefreshDatePanel = 11115;
constexpr int RefreshPatternsCmd = 11116;
constexpr int RefreshSkippingCmd = 11117;
constexpr int RefreshEntryCmd = 11118;
}  // namespace Cmd
