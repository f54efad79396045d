#include "platform/qt/window_family.h"

#include <QApplication>
#include <algorithm>

void WindowFamily::Add(QWidget* frame) {
  frames_.emplace_back(frame);
}

void WindowFamily::Remove(QWidget* frame) {
  std::erase_if(frames_, [frame](const QPointer<QWidget>& f) { return f.isNull() || f == frame; });
}

QWidget* WindowFamily::Top() const {
  for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
    if (!it->isNull()) return *it;
  return nullptr;
}

void WindowFamily::StateChanged(QWidget* frame) {
  if (busy_) return;
  if (frame->isMinimized()) {
    MinimizeAll();
  } else if (std::any_of(frames_.begin(), frames_.end(),
                         [](const QPointer<QWidget>& f) { return f && f->isMinimized(); })) {
    RaiseAll();
  }
}

void WindowFamily::Activated(QWidget* frame) {
  if (busy_ || frame == Top()) return;
  // The window beneath a screen was activated (a taskbar click, a click on it after
  // the screen was moved aside): the screens come back above it, and the keyboard
  // goes to the open one, whose buttons are the ones that act.
  RaiseAll();
}

void WindowFamily::MinimizeAll() {
  busy_ = true;
  for (const QPointer<QWidget>& f : frames_)
    if (f && !f->isMinimized()) f->showMinimized();
  busy_ = false;
}

void WindowFamily::RaiseAll() {
  busy_ = true;
  for (const QPointer<QWidget>& f : frames_) {
    if (!f) continue;
    if (f->isMinimized()) f->showNormal();
    f->raise();
  }
  QWidget* top = Top();
  if (QWidget* modal = QApplication::activeModalWidget()) top = modal;
  if (top != nullptr) {
    top->raise();
    top->activateWindow();
  }
  busy_ = false;
}
