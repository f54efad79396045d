#include "shell/command_hooks.h"

// Provisional: the help dialogs are not wired yet.
void ShowHelpDialog(TMainWindow& /*w*/, int /*id*/) {}
