#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

// The keyboard of every program window, in one place: Tab and Shift+Tab walk the push
// buttons in their creation order, Space and Enter press the focused one, Esc is the
// window's way out, F1 its help, Alt and a first letter open a menu popup, and the
// keys a window gives a meaning of its own (arrows, Home, End, and Space and Enter
// while no button has the focus) go to it. Arrows a window takes no meaning from move
// the keyboard to the neighbouring button by place. Installed once on the
// application; it acts only on events for our windows' frames, never on menus or
// dialogs.
class KeyboardRouter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Gives the first push button of `frame` the keyboard, focus frame and all, so that
// Space and Enter press it at once: the main window at its start.
void PutKeyboardOnFirstButton(QWidget& frame);

// Whatever button had the keyboard in `frame` when a popup of `bar` opened has it
// again once the popup is shut (by Esc, a click elsewhere or a chosen item).
void GiveFocusBackAfterMenus(QMenuBar& bar, QWidget& frame);
