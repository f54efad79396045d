/*
 * Finds the dialog for a help command in a fixed table and runs it over the given window.
 */
#include <string_view>

#include "chance/chance_commands.h"
#include "platform/window/window_system.h"
#include "shell/command_hooks.h"
#include "shell/commands.h"
#include "shell/main_window.h"

namespace {

struct HelpEntry {
  int Command;
  std::string_view Dialog;
};

// Ids are compared for equality and the first match wins, so the order is free as long as no id
// appears twice.
constexpr HelpEntry HelpTable[] = {
    {Cmd::About, "About"},
    {109, "DIALOG_1"},
    {110, "DIALOG_2"},
    {111, "DIALOG_3"},
    {112, "DIALOG_4"},
    {113, "DIALOG_5"},
    {Cmd::HelpChartDate, "DIALOG_5a"},
    {Cmd::HelpChart, "DIALOG_5b"},
    {114, "DIALOG_6"},
    {115, "DIALOG_7"},
    {Cmd::HelpEntryDate, "DIALOG_7a"},
    {Cmd::HelpEntry, "DIALOG_7b"},
    {116, "DIALOG_8"},
    {Cmd::HelpTrendDate, "DIALOG_8a"},
    {Cmd::HelpTrend, "DIALOG_8b"},
    {117, "DIALOG_9"},
    {118, "DIALOG_0"},
    {ChanceCmd::HelpChance, "DIALOG_C"},
    {ChanceCmd::HelpBacktest, "DIALOG_B"},
};

}  // namespace

void ShowHelpDialog(TMainWindow& w, int id) {
  for (const HelpEntry& e : HelpTable) {
    // An id without an entry falls through the loop and shows nothing.
    if (e.Command != id) continue;
    const int code = Platform().ExecDialog(w, e.Dialog);
    // Code 0 skips the question; for any other code the user decides, and a refusal quits the
    // program with that code.
    if (code != 0 && !Platform().AskContinueAfterError(&w, code)) Platform().Quit(code);
    return;
  }
}
