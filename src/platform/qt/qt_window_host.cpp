#include "platform/qt/qt_window_host.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/qt/after_show.h"
#include "platform/qt/keyboard.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_widgets.h"
#include "platform/window/whole_paint.h"

namespace {

QRect ToQRect(const Rect& r) {
  return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

Rect BoundingUnion(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom)};
}

}  // namespace

QtWindowHost::QtWindowHost(TWindow& w, const MenuResource& menu, WindowShell shell)
    : window_(w), surface_(std::move(shell.Surface)), presented_(std::move(shell.Presented)) {
  // A kept frame's pictures are the last screen's: this one starts as a new one would.
  surface_.Fill(WindowBackground);
  presented_.Forget();
  frame_ = shell.Frame;
  frame_->Attach(w);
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

namespace {

// Cuts `frame` off its window: nothing that still arrives reaches the window, and the
// frame is hidden.
void Disconnect(WindowFrame& frame, ClientView* client, const MenuActions& actions) {
  frame.Detach();
  if (client != nullptr) {
    client->Detach();
    for (QPushButton* button : client->findChildren<QPushButton*>()) button->disconnect();
  }
  for (const auto& entry : actions) entry.second->disconnect();
  // The focus leaves now, while every widget is whole: a focus change during the
  // deletion would have the accessibility layer cache an interface for a widget that
  // is half gone, which a later widget at the same address would then inherit.
  if (QWidget* focused = frame.focusWidget()) focused->clearFocus();
  frame.hide();
}

}  // namespace

QtWindowHost::~QtWindowHost() {
  if (frame_ == nullptr) return;
  Disconnect(*frame_, client_, actions_);
  frame_->deleteLater();
}

WindowShell QtWindowHost::Retire() {
  WindowShell shell{frame_, std::move(surface_), std::move(presented_)};
  if (frame_ == nullptr) return shell;
  Disconnect(*frame_, client_, actions_);
  // What the next screen would otherwise inherit: the last one's widgets (the menu
  // bar, the client area and its buttons), the picture menu's keys, its name, the
  // keyboard's focus frame.
  for (QWidget* child : frame_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    child->hide();
    child->deleteLater();
  }
  for (QAction* action : frame_->actions()) {
    frame_->removeAction(action);
    action->deleteLater();
  }
  frame_->setObjectName(QString());
  frame_->setAttribute(Qt::WA_KeyboardFocusChange, false);
  if (frame_->windowState() != Qt::WindowNoState) frame_->setWindowState(Qt::WindowNoState);
  frame_ = nullptr;
  client_ = nullptr;
  menuBar_ = nullptr;
  actions_.clear();
  return shell;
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
  if (!shownWhole_ && logical.Left == 0 && logical.Top == 0 && logical.Right >= ClientWidth &&
      logical.Bottom >= ClientHeight) {
    shownWhole_ = true;
    RunWhenFirstPictureIsWhole(client_, std::move(afterFirstShow_));
    afterFirstShow_.clear();
  }
}

void QtWindowHost::AfterFirstShow(std::function<void()> job) {
  if (shownWhole_ && client_ != nullptr)
    QTimer::singleShot(0, client_, std::move(job));
  else
    afterFirstShow_.push_back(std::move(job));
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
