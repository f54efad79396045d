#pragma once

#include <string>

// Loads the history the program starts from into the draw model (and builds
// RecentWindow): the user's store file when there is a good one, else the delivered
// history. Also routes every saved draw to that file. Runs once at start-up, before
// the main window is made.
void LoadStartupHistory();

// What was wrong with the store file at start-up, as a message for the user; empty
// when nothing was. Reading it clears it.
std::string TakeStartupProblem();
