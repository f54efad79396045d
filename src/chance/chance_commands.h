#pragma once

// Command ids of the chance screens, beside the shared ones in shell/commands.h.
namespace ChanceCmd {
constexpr int OpenChanceCheck = 1011;  // main menu "Statistics": "Chance Check"
constexpr int OpenBacktest = 1012;     // main menu "Statistics": "Backtest of Rules"
constexpr int WholeHistory = 722;      // the sixth span button: TestSpan 6
constexpr int Gaps = 1027;             // the Chance Check's page of gaps
constexpr int HelpChance = 1141;
constexpr int HelpBacktest = 1142;
constexpr int RuleFirst = 141;  // 141..152: the twelve rules of the "Rule" menu
constexpr int RuleLast = 152;
// The Draw Tests screen's range is 2000..2099, its help item inside it.
constexpr int OpenDrawTests = 2000;  // main menu "Statistics": "Draw Tests"
constexpr int HelpDrawTests = 2001;
}  // namespace ChanceCmd
