#pragma once

// What a screen reader finds in the program: the main window as a frame and every
// screen as a dialog, named by its caption; each client area as a label holding what
// the window shows in words (the window's ScreenText); dialog texts as labels; buttons
// by their texts (Qt's own). Installed once, before the first window is made.
void InstallAccessibility();
