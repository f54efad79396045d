#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <QBackingStore>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/qt/accessibility.h"
#include "platform/qt/presented_image.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_manager_hints.h"
#include "platform/qt/window_widgets.h"
#include "platform/window/menu_resource.h"

namespace {

// A window shown anew may be placed by the window manager as any new window, not
// where it was put before the map (seen under load): once it is mapped, it is put
// back under the window it follows. Checked for a few seconds at most.
void KeepUnder(QWidget& window, QWidget& lead) {
  constexpr int kTickMs = 25;
  constexpr int kMostTicks = 160;
  auto* timer = new QTimer(&window);
  timer->setInterval(kTickMs);
  QObject::connect(timer, &QTimer::timeout, timer,
                   [timer, w = QPointer<QWidget>(&window), l = QPointer<QWidget>(&lead), ticks = 0,
                    settled = 0]() mutable {
                     const bool mapped = !w.isNull() && w->windowHandle() != nullptr &&
                                         w->windowHandle()->isExposed();
                     if (++ticks > kMostTicks || w.isNull() || l.isNull() || !w->isVisible()) {
                       timer->deleteLater();
                       return;
                     }
                     if (!mapped) return;
                     const QPoint there = l->geometry().topLeft();
                     if (w->geometry().topLeft() != there) {
                       w->setGeometry(QRect(there, w->size()));
                       settled = 0;
                     } else if (++settled >= 2) {
                       timer->deleteLater();
                     }
                   });
  timer->start();
}

}  // namespace

QtWindowSystem::QtWindowSystem() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(&keyboard_);
  InstallAccessibility();
}

QtWindowSystem::~QtWindowSystem() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(&keyboard_);
  for (auto& entry : hosts_) const_cast<TWindow*>(entry.first)->AttachHost(nullptr);
}

Status QtWindowSystem::CreateWindow(TWindow& w) {
  const MenuResource* menu = FindMenu(w.MenuName);
  if (menu == nullptr) return ResourceMissing("menu", w.MenuName);
  QWidget* parentFrame = FrameOf(w.Parent());
  std::optional<WindowShell> kept;
  if (w.Kind == WindowKind::Screen) kept = spares_.Take(parentFrame);
  const bool fresh = !kept.has_value();
  auto host = std::make_unique<QtWindowHost>(
      w, *menu,
      fresh ? NewWindowShell(parentFrame, w.Kind, std::exchange(readyPictures_, std::nullopt))
            : std::move(*kept));
  WindowFrame* frame = host->Frame();
  AddPictureActions(*host, outputCheck_);
  w.AttachHost(host.get());
  hosts_[&w] = std::move(host);
  frame->JoinFamily(&family_);
  family_.Add(frame);
  // A screen covers the window it was opened from, wherever the user moved that: on
  // the same monitor (whose scale the position is given in) at the same place.
  if (fresh && parentFrame != nullptr && parentFrame->screen() != nullptr)
    frame->setScreen(parentFrame->screen());
  frame->move(parentFrame != nullptr ? parentFrame->pos() : QPoint(0, 0));
  if (fresh) MakeNative(*frame, w.Kind);
  RenewAccessibility(*frame);
  frame->show();
  frame->activateWindow();
  if (parentFrame != nullptr && WholeScale(parentFrame->devicePixelRatioF()) > 1) {
    // On a scaled monitor a position before the window is mapped may land half a
    // logical pixel off; once mapped, the client areas are put one over the other.
    QPointer<QWidget> opener(parentFrame);
    QTimer::singleShot(0, frame, [frame, opener] {
      if (!opener.isNull()) frame->setGeometry(QRect(opener->geometry().topLeft(), frame->size()));
    });
  }
  // The keyboard starts on the first button of the main window; a screen starts with
  // its own keys (the entry grid's Space), its buttons a Tab away.
  if (w.Kind == WindowKind::Main) PutKeyboardOnFirstButton(*frame);
  return {};
}

void QtWindowSystem::MakeNative(WindowFrame& frame, WindowKind kind) {
  // The native window first, so that the window manager finds its hints when the
  // frame is mapped. Made by create(), not winId(): asking a frame with a parent for
  // its id makes every widget of the parent a native window of its own.
  frame.MakeNative();
  if (QWindow* window = frame.windowHandle()) {
    QWindow::connect(window, &QWindow::screenChanged, &frame, [this, f = &frame](QScreen*) {
      // Once Qt has taken the move in: the new screen's geometry is known then.
      QTimer::singleShot(0, f, [this, f] { ScreenChanged(*f); });
    });
  }
  AskWindowManagerForFrame(frame, kind);
}

void QtWindowSystem::AfterFirstPicture(const TWindow& w, std::function<void()> job) {
  if (QtWindowHost* host = HostOf(w)) host->AfterFirstShow(std::move(job));
}

void QtWindowSystem::PrepareScreenFrame(const TWindow& opener) {
  QtWindowHost* host = HostOf(opener);
  if (host == nullptr || host->Frame() == nullptr) return;
  QPointer<WindowFrame> parent(host->Frame());
  const QSize size = parent->size();
  host->AfterFirstShow([this, parent, size] {
    if (parent.isNull()) return;
    WindowShell shell = NewWindowShell(parent, WindowKind::Screen);
    shell.Frame->setFixedSize(size);
    if (parent->screen() != nullptr) shell.Frame->setScreen(parent->screen());
    MakeNative(*shell.Frame, WindowKind::Screen);
    // The shared memory of the backing store at the frame's size, made now rather than
    // at the first paint.
    if (QBackingStore* store = shell.Frame->backingStore()) store->resize(size);
    spares_.Keep(std::move(shell));
  });
}

void QtWindowSystem::ScreenChanged(QWidget& frame) {
  bool shown = false;
  for (auto& entry : hosts_) {
    if (entry.second->Frame() != &frame) continue;
    entry.second->Refit();
    shown = true;
  }
  // A kept frame that no window shows (its monitor went away) leads nobody.
  if (!shown || following_) return;
  // The other windows of the program go along, stacked as they were. Qt takes in a
  // move to a monitor of another scale reliably only for a window being mapped, so
  // each is shown anew there; the family's order is then put back.
  following_ = true;
  bool moved = false;
  for (auto& entry : hosts_) {
    QWidget* other = entry.second->Frame();
    if (other == nullptr || other == &frame || other->screen() == frame.screen()) continue;
    // What had the keyboard there keeps it, focus frame and all.
    const QPointer<QWidget> focused = other->focusWidget();
    const bool keyboard = other->testAttribute(Qt::WA_KeyboardFocusChange);
    other->hide();
    other->setScreen(frame.screen());
    other->setGeometry(QRect(frame.geometry().topLeft(), other->size()));
    other->show();
    KeepUnder(*other, frame);
    if (!focused.isNull()) focused->setFocus(Qt::OtherFocusReason);
    other->setAttribute(Qt::WA_KeyboardFocusChange, keyboard);
    entry.second->Refit();
    moved = true;
  }
  following_ = false;
  if (moved) family_.RaiseAll();
}

void QtWindowSystem::DestroyWindow(TWindow& w) {
  auto it = hosts_.find(&w);
  if (it == hosts_.end()) return;
  w.AttachHost(nullptr);
  family_.Remove(it->second->Frame());
  // A screen's frame stays for the next screen over the same opener.
  std::unique_ptr<QtWindowHost> host = std::move(it->second);
  hosts_.erase(it);
  if (w.Kind == WindowKind::Screen && w.Parent() != nullptr) spares_.Keep(host->Retire());
  host.reset();
  // The window beneath is uncovered: erased and painted whole, as its state may have
  // changed while it was covered.
  if (w.Parent() == nullptr) return;
  if (QtWindowHost* beneath = HostOf(*w.Parent())) {
    beneath->EraseAndPaintWhole();
    if (QWidget* frame = beneath->Frame()) frame->activateWindow();
  }
}

Status QtWindowSystem::ExecDialog(TWindow& parent, std::string_view name) {
  return RunResourceDialog(FrameOf(&parent), name);
}

bool QtWindowSystem::AskContinueAfterError(TWindow* parent, int code) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Application Error"),
                  QStringLiteral("Error code = %1. Continue?").arg(code),
                  QMessageBox::Yes | QMessageBox::No, FrameOf(parent));
  box.setObjectName(QStringLiteral("application-error"));
  return box.exec() == QMessageBox::Yes;
}

void QtWindowSystem::ShowMessage(TWindow* parent, std::string_view caption, std::string_view text) {
  // Every message the program shows reports something that went wrong and what it
  // means for the user's draws: a warning, not a notice.
  QMessageBox box(QMessageBox::Warning, Utf8(caption), Utf8(text), QMessageBox::Ok,
                  FrameOf(parent));
  box.setObjectName(QStringLiteral("message"));
  box.exec();
}

void QtWindowSystem::Quit(int code) {
  // The first code wins: Quit(3) followed by Quit(0) still returns 3. A code must be zero or more,
  // because a negative value means that no quit was requested.
  if (quitCode_ < 0) quitCode_ = code;
  for (auto& entry : hosts_)
    if (QWidget* frame = entry.second->Frame()) frame->hide();
  if (loopRunning_) QCoreApplication::exit(quitCode_);
}

void QtWindowSystem::Post(std::function<void()> job) {
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, std::move(job), Qt::QueuedConnection);
}

int QtWindowSystem::RunMessageLoop() {
  if (!QuitRequested()) {
    loopRunning_ = true;
    const int code = QCoreApplication::exec();
    loopRunning_ = false;
    // The loop can also end without Quit, for instance when Qt closes the last window; its own
    // code then counts.
    if (!QuitRequested()) quitCode_ = code;
  }
  return quitCode_;
}

QtWindowHost* QtWindowSystem::HostOf(const TWindow& w) const {
  auto it = hosts_.find(&w);
  return it == hosts_.end() ? nullptr : it->second.get();
}

QWidget* QtWindowSystem::FrameOf(const TWindow* w) const {
  // A null result, for no window or one without a host, gives a box with no parent.
  if (w == nullptr) return nullptr;
  QtWindowHost* host = HostOf(*w);
  return host != nullptr ? host->Frame() : nullptr;
}
