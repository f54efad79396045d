#pragma once

// Runs the program on Qt: the application object, the main window and the message
// loop. Returns the exit code.
int RunQtApplication(int argc, char** argv);
