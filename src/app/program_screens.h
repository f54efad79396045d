#pragma once

#include <span>

#include "shell/screen_table.h"

// The program's screens, one row each, in the order of their numbers; the shell gets
// them at start-up.
std::span<const ScreenRow> ProgramScreens();
