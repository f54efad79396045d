#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "platform/qt/presented_image.h"
#include "platform/qt/window_widgets.h"
#include "platform/raster/framebuffer.h"
#include "platform/window/window.h"

class QWidget;

// What a window's host is built in: its top-level frame, with its native window and
// the backing store Qt keeps for it, and the window's two pictures (the framebuffer it
// paints and the copy last shown). Made anew, or kept from a screen that closed.
struct WindowShell {
  QPointer<WindowFrame> Frame;
  Framebuffer Surface;
  PresentedImage Presented;
};

// A window's two pictures, fresh: plain memory, so they may be made on any thread
// (the main window's are made beside Qt's set-up, where the first touch of their
// two megabytes costs the window's thread nothing).
struct WindowPictures {
  Framebuffer Surface;
  PresentedImage Presented;
};
WindowPictures NewWindowPictures();

// A new frame over `parentFrame` (nullptr: the main window) with `pictures`, fresh
// ones when none are given; the native window is not made yet.
WindowShell NewWindowShell(QWidget* parentFrame, WindowKind kind,
                           std::optional<WindowPictures> pictures = std::nullopt);

// The frames of closed screens, one per opener, hidden and emptied, so that the next
// screen over the same opener takes over the native window, its backing store (a
// shared memory segment the X server must attach) and the two pictures: opening a
// screen then costs what a user sees, a map and a paint, not the making of a window.
class FrameSpares {
 public:
  // The kept frame over `parentFrame` on its screen, with nothing left in it; none
  // when there is none, or when the one kept still holds widgets on their way out.
  std::optional<WindowShell> Take(QWidget* parentFrame);
  // Keeps `shell` (hidden, its contents on their way out); a second one over the same
  // opener goes.
  void Keep(WindowShell shell);

 private:
  std::vector<WindowShell> spares_;
};
