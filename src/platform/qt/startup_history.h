#pragma once

// Loads the history the program starts from into the draw model (and builds
// RecentWindow). Runs once at start-up, before the main window is made.
void LoadStartupHistory();
