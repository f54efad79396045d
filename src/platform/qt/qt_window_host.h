#pragma once

#include <QPointer>
#include <functional>
#include <vector>

#include "platform/qt/frame_spares.h"
#include "platform/qt/presented_image.h"
#include "platform/qt/qt_menu_bar.h"
#include "platform/qt/window_widgets.h"
#include "platform/raster/framebuffer.h"
#include "platform/window/window.h"

class QMenuBar;
class QPainter;

// One program window on screen: a top-level frame with the menu bar on top, the
// client view (640 x 440) below it and the push buttons on the client view. The
// host keeps the window's persistent framebuffer and its pending update region.
class QtWindowHost : public WindowHost {
 public:
  // `menu` must exist; `shell` holds the frame (a new one, or one a closed screen
  // left, emptied) and the pictures, which the host takes over.
  QtWindowHost(TWindow& w, const MenuResource& menu, WindowShell shell);
  // Detaches the widgets and deletes them later: the call may come from inside one
  // of this window's own button or menu handlers.
  ~QtWindowHost() override;
  // Hides the frame and empties it (its widgets and actions go later, as in the
  // destructor), and hands it and the pictures over for a later window; the host
  // then holds no frame.
  WindowShell Retire();
  QtWindowHost(const QtWindowHost&) = delete;
  QtWindowHost& operator=(const QtWindowHost&) = delete;

  void InvalidateRect(const Rect& r) override;
  Framebuffer& Surface() override { return surface_; }
  void Present() override;
  void EnableMenuItem(int id, bool enabled) override;
  bool IsMenuItemEnabled(int id) const override;

  // Erases the framebuffer to the window background and paints the window whole: at
  // the first show, and when the screen above it closes.
  void EraseAndPaintWhole();
  // After the frame moved to a screen of another scale factor: the frame takes its
  // size in that screen's device pixels and everything is drawn anew at the new scale.
  void Refit();
  // Paints the window whole at once, as the renderer paints a screen, and shows it;
  // gives the window's pixels, which are then its whole picture.
  const Framebuffer& PaintWholeNow();
  // Runs the window's paint over the pending update region, clipped to its bounding
  // rectangle (called by the client view's paint event).
  void PaintPending();
  // Draws `logical` of what the window shows, after taking over what changed in the
  // framebuffer since it was last shown (called by the client view's paint event).
  void Show(QPainter& painter, const Rect& logical);

  WindowFrame* Frame() const { return frame_; }
  ClientView* Client() const { return client_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  TWindow& Window() const { return window_; }
  // How often the window's paint ran, for tests.
  int Paints() const { return paints_; }
  // `job` runs once, from the event loop, after the window was first shown whole (at
  // once, from the event loop, when it was already).
  void AfterFirstShow(std::function<void()> job);

 private:
  TWindow& window_;
  Framebuffer surface_;
  Rect pending_{};
  int paints_ = 0;
  bool painting_ = false;
  // The framebuffer may differ from what is shown: set by every drawing, cleared
  // when the presented copy took the changes over.
  bool touched_ = true;
  PresentedImage presented_;
  QPointer<WindowFrame> frame_;
  ClientView* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  MenuActions actions_;
  std::vector<std::function<void()>> afterFirstShow_;
  bool shownWhole_ = false;
};
