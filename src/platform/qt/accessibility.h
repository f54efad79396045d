#pragma once

// What a screen reader finds in the program: the main window as a frame and every
// screen as a dialog, named by its caption; each client area as a label holding what
// the window shows in words (the window's ScreenText); dialog texts as labels; buttons
// by their texts (Qt's own). Installed once, before the first window is made.
void InstallAccessibility();

class QWidget;

// Qt's cache of accessible interfaces can keep an entry for a widget that went while
// its window was being deleted; a new widget at the same address would then be handed
// that dead interface, or none, and a screen reader would miss it (a button of the
// next screen). Gives `root` and everything in it a live interface; called when a
// window or dialog is made. Buttons carry their text as accessible name, so the
// plain interface this may give one reads as Qt's own does.
void RenewAccessibility(QWidget& root);
