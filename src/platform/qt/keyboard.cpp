#include "platform/qt/keyboard.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <optional>

#include "platform/qt/window_widgets.h"
#include "platform/window/window.h"

namespace {

std::optional<Key> WindowKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Home:
      return Key::Home;
    case Qt::Key_End:
      return Key::End;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    default:
      return std::nullopt;
  }
}

QList<QPushButton*> ButtonsOf(WindowFrame& frame) {
  QList<QPushButton*> buttons;
  if (QWidget* client = frame.findChild<QWidget*>(QStringLiteral("client")))
    buttons = client->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  return buttons;
}

// The button the keyboard is on: only one the user reached with Tab, whose focus
// frame shows. Qt also gives the first button the focus when a window is activated,
// unseen; Space on the entry grid must not press "Save New Data and Exit" for that.
QPushButton* KeyboardButton(WindowFrame& frame) {
  if (!frame.testAttribute(Qt::WA_KeyboardFocusChange)) return nullptr;
  auto* button = qobject_cast<QPushButton*>(frame.focusWidget());
  return button != nullptr && button->hasFocus() ? button : nullptr;
}

// Tab before any button was reached starts at the first (Shift+Tab at the last), not
// after the one Qt focused unseen.
bool StartTabWalk(WindowFrame& frame, bool backwards) {
  if (KeyboardButton(frame) != nullptr) return false;
  const QList<QPushButton*> buttons = ButtonsOf(frame);
  if (buttons.isEmpty()) return false;
  QPushButton* start = backwards ? buttons.back() : buttons.front();
  // Qt marks a focus change as the keyboard's (and draws the focus frame) only for its
  // own Tab handling; this is one too.
  frame.setAttribute(Qt::WA_KeyboardFocusChange);
  start->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  // Qt may have given it the focus unseen already; then no focus event repaints it.
  start->update();
  return true;
}

// The keyboard leaves the buttons for the window's own area: the focus frame goes,
// so that Space and Enter reach the window again.
void LeaveButtons(WindowFrame& frame) {
  if (QWidget* focused = frame.focusWidget()) focused->clearFocus();
  frame.setAttribute(Qt::WA_KeyboardFocusChange, false);
}

// Menus whose title starts with `letter`; where two share it ("Go Back", "Go Forward")
// the key opens the next of them after the one open.
bool OpenMenuByLetter(WindowFrame& frame, QChar letter) {
  auto* bar = frame.findChild<QMenuBar*>(QStringLiteral("menubar"));
  if (bar == nullptr) return false;
  QList<QAction*> matches;
  for (QAction* action : bar->actions()) {
    if (action->menu() != nullptr && action->isVisible() &&
        action->text().startsWith(letter, Qt::CaseInsensitive))
      matches.append(action);
  }
  if (matches.isEmpty()) return false;
  const qsizetype open = matches.indexOf(bar->activeAction());
  QAction* next = matches[(open + 1) % matches.size()];
  bar->setActiveAction(next);
  // Opened from the keyboard, the popup shows its first item chosen, so that Enter
  // takes it and the arrows start from there, as a menu bar walked by keys does.
  if (QMenu* popup = next->menu(); popup != nullptr && popup->isVisible()) {
    for (QAction* item : popup->actions()) {
      if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
        popup->setActiveAction(item);
        break;
      }
    }
  }
  return true;
}

bool OpenHelp(WindowFrame& frame, TWindow& window) {
  if (const int id = window.HelpCommand(); id != 0) {
    // A grayed help item stays shut for F1 as for the mouse.
    if (window.IsMenuItemEnabled(id)) window.Command(id);
    return true;
  }
  return OpenMenuByLetter(frame, QLatin1Char('H'));
}

}  // namespace

bool KeyboardRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* frame = dynamic_cast<WindowFrame*>(static_cast<QWidget*>(watched)->window());
  if (frame == nullptr || frame->Window() == nullptr) return false;
  TWindow& window = *frame->Window();
  auto* key = static_cast<QKeyEvent*>(event);
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;

  if (modifiers == Qt::AltModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
    return OpenMenuByLetter(*frame, QChar(key->key()));
  if (modifiers != Qt::NoModifier && key->key() != Qt::Key_Backtab) return false;

  switch (key->key()) {
    case Qt::Key_Tab:
      return StartTabWalk(*frame, false);
    case Qt::Key_Backtab:
      return StartTabWalk(*frame, true);
    case Qt::Key_Escape:
      // May close the window; nothing of it is used afterwards.
      window.EscapePressed();
      return true;
    case Qt::Key_F1:
      return OpenHelp(*frame, window);
    default:
      break;
  }

  const std::optional<Key> windowKey = WindowKeyOf(key->key());
  if (!windowKey) return false;
  if (QPushButton* button = KeyboardButton(*frame)) {
    // Space presses the focused button itself (on release, as Qt does); Enter, which
    // Qt leaves to default buttons only, presses it here.
    if (*windowKey == Key::Space) return false;
    if (*windowKey == Key::Enter) {
      button->click();
      return true;
    }
  }
  if (!window.KeyDown(*windowKey)) return *windowKey == Key::Space || *windowKey == Key::Enter;
  LeaveButtons(*frame);
  return true;
}
