#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

// The program's top-level frames as the one family they are to the user. A window
// manager may minimize any one of them (some keep a minimize button on screens
// whatever their hints ask) and restore or activate any one, as a taskbar does; then
// the whole program goes down, or comes back with every screen above its opener.
// Nothing the window manager does can leave a frame hidden on its own, so the program
// is always reachable from the taskbar or the window list.
class WindowFamily {
 public:
  // Frames in stack order: the main window first, the open screen last.
  void Add(QWidget* frame);
  void Remove(QWidget* frame);

  // From a frame's own events: its minimized state changed, or it became active.
  void StateChanged(QWidget* frame);
  void Activated(QWidget* frame);

  // Restores every frame, stacks them in order and activates the top one (or the
  // modal dialog over it): what a second start of the program asks for.
  void RaiseAll();

  QWidget* Top() const;

 private:
  void MinimizeAll();
  std::vector<QPointer<QWidget>> frames_;
  bool busy_ = false;
};
