#pragma once

#include "platform/window/window.h"

// A window's whole picture: `surface` erased to the window background and the
// window's paint run over all of it. The renderer's PNG, "Save Picture...", "Copy
// Picture" and "Print..." all come from here, so they cannot differ.
void PaintWhole(TWindow& w, Framebuffer& surface);
