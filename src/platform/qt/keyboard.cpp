#include "platform/qt/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <optional>

#include "platform/qt/window_widgets.h"
#include "platform/window/button_neighbours.h"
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

// The arrows move the keyboard to the neighbouring button by place (never in Tab
// order, never pressing anything); before any button has it they start at the first.
bool MoveByPlace(WindowFrame& frame, const TWindow& window, Key key) {
  QPushButton* button = KeyboardButton(frame);
  if (button == nullptr) {
    StartTabWalk(frame, false);
    return true;
  }
  const QList<QPushButton*> buttons = ButtonsOf(frame);
  // The buttons were made in the order of the window's list.
  const int at = static_cast<int>(buttons.indexOf(button));
  if (buttons.size() != static_cast<qsizetype>(window.Buttons.size())) return true;
  const int next = NeighbourButton(window.Buttons, at, key);
  if (next >= 0) buttons[next]->setFocus(Qt::OtherFocusReason);
  return true;
}

// The keyboard leaves the buttons for the window's own area: the focus frame goes,
// so that Space and Enter reach the window again.
void LeaveButtons(WindowFrame& frame) {
  if (QWidget* focused = frame.focusWidget()) focused->clearFocus();
  frame.setAttribute(Qt::WA_KeyboardFocusChange, false);
}

// The first item that can be taken, made the popup's chosen one; nullptr when none.
QAction* ChooseFirstItem(QMenu& popup) {
  for (QAction* item : popup.actions()) {
    if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
      popup.setActiveAction(item);
      return item;
    }
  }
  return nullptr;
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
    if (QAction* item = ChooseFirstItem(*popup); item != nullptr && item->menu() != nullptr) {
      // Qt opens a chosen submenu at once ("Number to Test"); it shows its first item
      // chosen as well, so that Enter takes "1" rather than closing everything.
      QMenu* submenu = item->menu();
      if (submenu->isVisible()) {
        ChooseFirstItem(*submenu);
      } else {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection =
            QObject::connect(submenu, &QMenu::aboutToShow, submenu, [submenu, connection] {
              QObject::disconnect(*connection);
              QTimer::singleShot(0, submenu, [submenu] {
                if (submenu->isVisible() && submenu->activeAction() == nullptr)
                  ChooseFirstItem(*submenu);
              });
            });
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
  if (window.KeyDown(*windowKey)) {
    LeaveButtons(*frame);
    return true;
  }
  switch (*windowKey) {
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
      return MoveByPlace(*frame, window, *windowKey);
    case Key::Space:
    case Key::Enter:
      return true;
    case Key::Home:
    case Key::End:
      return false;
  }
  return false;
}

void PutKeyboardOnFirstButton(QWidget& frame) {
  auto* window = dynamic_cast<WindowFrame*>(&frame);
  if (window == nullptr) return;
  const QList<QPushButton*> buttons = ButtonsOf(*window);
  if (buttons.isEmpty()) return;
  frame.setAttribute(Qt::WA_KeyboardFocusChange);
  buttons.front()->setFocus(Qt::TabFocusReason);
  buttons.front()->update();
}

namespace {

// What had the keyboard in one frame when its menu bar opened a popup, given back
// once the last popup is shut. Lives as a child of the menu bar.
class MenuFocusKeeper : public QObject {
 public:
  MenuFocusKeeper(QMenuBar& bar, QWidget& frame) : QObject(&bar), frame_(&frame) {}

  void Opening() {
    if (saved_) return;  // moving from one popup to the next keeps the first answer
    saved_ = true;
    QWidget* focused = frame_->focusWidget();
    focused_ = qobject_cast<QPushButton*>(focused);
    keyboard_ = frame_->testAttribute(Qt::WA_KeyboardFocusChange);
  }
  void Closing() {
    // Later: the item's command runs first, and the bar may open the next popup.
    QTimer::singleShot(0, this, [this] { GiveBack(); });
  }

 private:
  void GiveBack() {
    if (!saved_ || QApplication::activePopupWidget() != nullptr || frame_.isNull()) return;
    saved_ = false;
    if (focused_.isNull()) {
      // Nothing had it: the bar lets it go again, as it found it.
      if (QWidget* now = frame_->focusWidget(); qobject_cast<QMenuBar*>(now) != nullptr)
        now->clearFocus();
      return;
    }
    frame_->setAttribute(Qt::WA_KeyboardFocusChange, keyboard_);
    focused_->setFocus(Qt::PopupFocusReason);
    focused_->update();
  }

  QPointer<QWidget> frame_;
  QPointer<QPushButton> focused_;
  bool keyboard_ = false;
  bool saved_ = false;
};

}  // namespace

void GiveFocusBackAfterMenus(QMenuBar& bar, QWidget& frame) {
  auto* keeper = new MenuFocusKeeper(bar, frame);
  for (QAction* title : bar.actions()) {
    QMenu* popup = title->menu();
    if (popup == nullptr) continue;
    QObject::connect(popup, &QMenu::aboutToShow, keeper, [keeper] { keeper->Opening(); });
    QObject::connect(popup, &QMenu::aboutToHide, keeper, [keeper] { keeper->Closing(); });
  }
}
