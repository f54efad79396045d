#include "platform/qt/window_widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "platform/qt/accessibility.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_host.h"
#include "platform/qt/window_family.h"
#include "platform/window/window.h"

WindowFrame::WindowFrame(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void WindowFrame::closeEvent(QCloseEvent* event) {
  if (window_ == nullptr) {
    event->accept();
    return;
  }
  event->ignore();
  // May destroy this window (deleteLater), so nothing of it is used afterwards.
  window_->CloseRequested();
}

void WindowFrame::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (family_ == nullptr) return;
  if (event->type() == QEvent::WindowStateChange) {
    family_->StateChanged(this);
  } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    family_->Activated(this);
  }
}

ClientView::ClientView(QWidget* parent, QtWindowHost& host, TWindow& window)
    : QWidget(parent), host_(&host), window_(&window) {
  // Invalidation never erases: the paint draws over what the framebuffer holds.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void ClientView::Detach() {
  host_ = nullptr;
  window_ = nullptr;
}

void ClientView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (host_ == nullptr) {
    painter.fillRect(event->rect(), ToQColor(WindowBackground));
    return;
  }
  host_->PaintPending();
  const QRect r = event->rect();
  host_->Show(painter, Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  AnnounceAccessibleChanges(*this);
}

void ClientView::mousePressEvent(QMouseEvent* event) {
  if (window_ == nullptr || event->button() != Qt::LeftButton) return;
  // On a scaled screen a press lands inside a logical pixel; rounding to the nearest
  // would hand the right half of pixel 59 to pixel 60, across a hit-test edge.
  const QPointF p = event->position();
  window_->LButtonDown(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

void ClientView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press stays a press, as Qt's own default has it, for the screens that
  // count presses; then the window hears of the double click.
  mousePressEvent(event);
  if (window_ == nullptr || event->button() != Qt::LeftButton) return;
  const QPointF p = event->position();
  window_->LButtonDoubleClick(static_cast<int>(std::floor(p.x())),
                              static_cast<int>(std::floor(p.y())));
}
