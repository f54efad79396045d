#pragma once

#include <QObject>

// The keyboard of every program window, in one place: Tab and Shift+Tab walk the push
// buttons in their creation order, Space and Enter press the focused one, Esc is the
// window's way out, F1 its help, Alt and a first letter open a menu popup, and the
// keys a window gives a meaning of its own (arrows, Home, End, and Space and Enter
// while no button has the focus) go to it. Installed once on the application; it
// acts only on events for our windows' frames, never on menus or dialogs.
class KeyboardRouter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
