#pragma once

#include "platform/window/window.h"

class QWidget;

// Asks an X11 window manager for exactly the frame each kind of window has: the main
// window a caption, window menu, minimize box and close, no maximize and no sizing; a
// screen a caption and close (its Exit), nothing else. Qt writes the Motif hints
// without the functions a screen lacks (so a window manager offers all of them) and
// always with resizing; these replace both fields. `frame` must have its native
// window; on other platforms this does nothing.
void AskWindowManagerForFrame(QWidget& frame, WindowKind kind);

// The Motif hints of one kind: flags, functions, decorations (the first three of the
// property's five fields).
struct MotifHints {
  unsigned Flags = 0;
  unsigned Functions = 0;
  unsigned Decorations = 0;
};
MotifHints MotifHintsFor(WindowKind kind);
