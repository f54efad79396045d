#pragma once

// Control, menu and internal command ids of the shared command table, by range:
//   12            About                    101..118    span menu and main menu help
//   301..404      date jumps               601..635    tested number menu
//   717..721      span buttons             1000..1026  buttons of the windows
//   1131..1162    date screens' help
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
