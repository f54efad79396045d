#include "shell/command_hooks.h"

// Provisional: the date-selection screens do not move yet.
void NavigateDate(TMainWindow& /*w*/, int /*id*/) {}
