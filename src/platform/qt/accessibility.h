#pragma once

// What a screen reader finds in the program: the main window as a frame and every
// screen as a dialog, named by its caption; each client area as a label holding what
// the window shows in words (the window's ScreenText), with the window's accessible
// items as its children (the chosen date and the tested number as focusable texts,
// the entry grid's numbers as toggle buttons, its slots as texts); dialog texts as
// labels; buttons by their texts (Qt's own). Installed once, before the first window
// is made.
void InstallAccessibility();

class QWidget;
class ClientView;

// Tells a screen reader what changed among `view`'s accessible items since the last
// call: a new name (a date or number stepped to), a toggle turned on or off, the item
// the keys now act on (as the focus). Called after every paint of the client area,
// which follows every change of what it shows; costs nothing while no reader listens.
void AnnounceAccessibleChanges(ClientView& view);

// Qt's cache of accessible interfaces can keep an entry for a widget that went while
// its window was being deleted; a new widget at the same address would then be handed
// that dead interface, or none, and a screen reader would miss it (a button of the
// next screen). Gives `root` and everything in it a live interface; called when a
// window or dialog is made. Buttons carry their text as accessible name, so the
// plain interface this may give one reads as Qt's own does.
void RenewAccessibility(QWidget& root);
