#include "platform/qt/qt_window_host.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/qt/keyboard.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_widgets.h"
#include "platform/window/whole_paint.h"

namespace {

Qt::WindowFlags FlagsOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::Main:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case WindowKind::Screen:
      // Only a dialog-type window carries the transient hint that keeps it above its
      // opener when the user clicks the window beneath.
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  }
  return Qt::Window;
}

QRect ToQRect(const Rect& r) {
  return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

Rect BoundingUnion(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom)};
}

}  // namespace

QtWindowHost::QtWindowHost(TWindow& w, const MenuResource& menu, QWidget* parentFrame)
    : window_(w), surface_(ClientWidth, ClientHeight, WindowBackground) {
  frame_ = new WindowFrame(parentFrame, FlagsOf(w.Kind), w);
  frame_->setObjectName(Utf8(w.ObjectName));
  frame_->setWindowTitle(Utf8(w.Caption));

  menuBar_ = new QMenuBar(frame_);
  menuBar_->setObjectName(QStringLiteral("menubar"));
  menuBar_->setNativeMenuBar(false);
  actions_ = BuildMenuBar(*menuBar_, menu, w);
  GiveFocusBackAfterMenus(*menuBar_, *frame_);
  int menuHeight = menuBar_->heightForWidth(ClientWidth);
  if (menuHeight <= 0) menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, ClientWidth, menuHeight);

  client_ = new ClientView(frame_, *this, w);
  client_->setObjectName(QStringLiteral("client"));
  client_->setGeometry(0, menuHeight, ClientWidth, ClientHeight);

  TWindow* window = &w;
  for (const ButtonSpec& wanted : w.Buttons) {
    QString text = Utf8(wanted.Text);
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    auto* button = new QPushButton(text, client_);
    button->setObjectName(QStringLiteral("button-%1").arg(wanted.Id));
    button->setAccessibleName(Utf8(wanted.Text));
    button->setGeometry(wanted.X, wanted.Y, wanted.Width, wanted.Height);
    button->setDefault(false);
    button->setAutoDefault(false);
    // Tab reaches the button, a click does not move the focus onto it: the keyboard
    // stays where the user left it, and a click looks as it always did.
    button->setFocusPolicy(Qt::TabFocus);
    const int id = wanted.Id;
    QObject::connect(button, &QPushButton::clicked, button, [window, id] { window->Command(id); });
  }

  frame_->setFixedSize(ClientWidth, menuHeight + ClientHeight);
  pending_ = surface_.Bounds();
}

QtWindowHost::~QtWindowHost() {
  if (frame_ == nullptr) return;
  frame_->Detach();
  if (client_ != nullptr) {
    client_->Detach();
    for (QPushButton* button : client_->findChildren<QPushButton*>()) button->disconnect();
  }
  for (auto& entry : actions_) entry.second->disconnect();
  // The focus leaves now, while every widget is whole: a focus change during the
  // deletion would have the accessibility layer cache an interface for a widget that
  // is half gone, which a later widget at the same address would then inherit.
  if (QWidget* focused = frame_->focusWidget()) focused->clearFocus();
  frame_->hide();
  frame_->deleteLater();
}

void QtWindowHost::InvalidateRect(const Rect& r) {
  const Rect c = r.Intersected(surface_.Bounds());
  if (c.Empty()) return;
  pending_ = BoundingUnion(pending_, c);
  // The whole bounding rectangle, so that everything the clipped paint may change
  // also reaches the screen.
  if (client_ != nullptr) client_->update(ToQRect(pending_));
}

void QtWindowHost::Present() {
  touched_ = true;
  if (client_ == nullptr || painting_) return;
  presented_.SetScale(WholeScale(client_->devicePixelRatioF()));
  const Rect changed = presented_.TakeChanges(surface_);
  touched_ = false;
  if (changed.Empty()) return;
  // Shows the change now, without a paint of the window: what is pending stays
  // pending for the next paint event.
  const Rect pending = pending_;
  pending_ = Rect{};
  client_->repaint(ToQRect(changed));
  pending_ = BoundingUnion(pending_, pending);
  if (!pending_.Empty()) client_->update(ToQRect(pending_));
}

void QtWindowHost::Show(QPainter& painter, const Rect& logical) {
  const bool rescaled = presented_.SetScale(WholeScale(client_->devicePixelRatioF()));
  if (touched_ || rescaled) {
    touched_ = false;
    const Rect changed = presented_.TakeChanges(surface_);
    // A refresh at the end of a paint may draw beyond this paint event's region.
    if (!changed.Empty() && !ToQRect(logical).contains(ToQRect(changed)))
      client_->update(ToQRect(changed));
  }
  presented_.Draw(painter, logical);
}

void QtWindowHost::EnableMenuItem(int id, bool enabled) {
  auto [first, last] = actions_.equal_range(id);
  for (auto it = first; it != last; ++it) it->second->setEnabled(enabled);
}

bool QtWindowHost::IsMenuItemEnabled(int id) const {
  auto [first, last] = actions_.equal_range(id);
  for (auto it = first; it != last; ++it)
    if (it->second->isEnabled()) return true;
  return false;
}

void QtWindowHost::EraseAndPaintWhole() {
  surface_.Fill(WindowBackground);
  touched_ = true;
  pending_ = surface_.Bounds();
  if (client_ != nullptr) client_->update();
}

const Framebuffer& QtWindowHost::PaintWholeNow() {
  // Inside the window's own paint the surface is half drawn; that cannot come from a
  // user's menu, but the picture must never be a half one.
  if (painting_) return surface_;
  pending_ = Rect{};
  painting_ = true;
  ++paints_;
  PaintWhole(window_, surface_);
  painting_ = false;
  Present();
  return surface_;
}

void QtWindowHost::Refit() {
  if (frame_ == nullptr) return;
  // Qt keeps the native size from the old screen, which at another factor is a window
  // of the wrong logical size; the fixed size asked again gives the right native one.
  const QSize size = frame_->minimumSize();
  frame_->setFixedSize(size);
  frame_->resize(size);
  if (QWindow* window = frame_->windowHandle()) window->resize(size);
  // Grown on the new screen, the window is kept inside what the screen offers.
  if (const QScreen* screen = frame_->screen()) {
    const QRect area = screen->availableGeometry();
    const QRect outer = frame_->frameGeometry();
    const int x = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
    // Moved also where it stands already: the position then lies on this screen's
    // logical grid (a dragged window may stand between two logical pixels), so a
    // screen opened over it at the same position covers it exactly. Qt ignores a move
    // to the position it holds, hence the step aside.
    if (WholeScale(frame_->devicePixelRatioF()) > 1) frame_->move(x + 1, y);
    frame_->move(x, y);
  }
  // Everything at the new scale: the client's picture, the buttons and the menu bar,
  // which would otherwise keep text drawn at the old one.
  for (QWidget* child : frame_->findChildren<QWidget*>()) child->update();
  EraseAndPaintWhole();
}

void QtWindowHost::PaintPending() {
  if (painting_ || pending_.Empty()) return;
  const Rect clip = pending_;
  pending_ = Rect{};
  painting_ = true;
  touched_ = true;
  ++paints_;
  {
    DeviceContext dc(surface_, clip);
    window_.Paint(dc);
  }
  painting_ = false;
}
