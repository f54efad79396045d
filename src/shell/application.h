#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/result.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"

// The application: start-up, the stack of open windows (the main window at the
// bottom, the open screen on top) and the delivery of internal commands. The stack,
// not the window system's focus, says which screen is open: focus is faked on the
// offscreen platform and refused by some window managers.
namespace TAnalyzerApp {

constexpr const char* Name = "QX";

// Takes `screens` as the table of screens, builds the main window (buttons, menu,
// Screen::Main, BuildRecentWindow, the first random pick, TestedNumber 1) on the
// current Platform() and shows it. The history must be loaded already. Fails, with
// the code of the error box, when the window could not be made.
Status Start(std::span<const ScreenRow> screens);

// Frees every window (for tests and at the end of the run).
void Shutdown();

TMainWindow* MainWindow();
TMainWindow* TopWindow();
const std::vector<std::unique_ptr<TMainWindow>>& Windows();

// Creates `screen` above the current top. On failure shows the error box, frees the
// screen and fails with its code (after a Yes the program goes on as before).
Status OpenScreen(std::unique_ptr<TMainWindow> screen);
// Destroys and frees `w` (the top window).
void CloseScreen(TMainWindow& w);

// Sends an internal command to the main window; it reaches the open screen at once.
void SendToMain(int command);

}  // namespace TAnalyzerApp
