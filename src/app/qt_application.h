#pragma once

#include <filesystem>
#include <string>

// Runs the program on Qt: the display check, the single-instance lock, the
// application object, the main window and the message loop, on the draws in
// `dataFolder` (--data-dir; empty: the user's own). The options were read already
// (ParseProgramArgs); Qt is given none of them. Returns the exit code.
int RunQtApplication(int argc, char** argv, const std::filesystem::path& dataFolder);

// What the program sets on its application object before any widget exists: name,
// desktop file, the fixed application font, the style and palette, the window icon.
// Tests call it on their own application object to see the program's widgets.
void ConfigureQtApplication();

// Called before the application object is made: whole scale factors on HiDPI screens.
void PrepareQtScaling();

// Points XDG_RUNTIME_DIR at `directory` (a private directory chosen for the lock)
// unless it already names it: Qt then finds a runtime directory it accepts.
void UsePrivateRuntimeDirectory(const std::string& directory);
