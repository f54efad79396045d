#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "platform/qt/dialog_widgets.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_widgets.h"
#include "platform/window/window.h"

namespace {

// A client area: our pixels, read out as the text the window computes from the same
// state its paint reads, at the moment the reader asks.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(ClientView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const TWindow* window = static_cast<ClientView*>(widget())->Window();
    if (window == nullptr) return {};
    switch (t) {
      case QAccessible::Name: {
        const std::string shown = window->ScreenText();
        return Utf8(shown.empty() ? window->Caption : shown);
      }
      case QAccessible::Description:
        return Utf8(window->Caption);
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
  // Our widgets have no meta-object of their own, so they are told apart by type.
  if (auto* frame = dynamic_cast<WindowFrame*>(object)) {
    const bool main = frame->Window() != nullptr && frame->Window()->Kind == WindowKind::Main;
    return new QAccessibleWidget(frame, main ? QAccessible::Window : QAccessible::Dialog);
  }
  if (auto* view = dynamic_cast<ClientView*>(object)) return new ClientAccessible(view);
  if (auto* text = dynamic_cast<DialogText*>(object))
    return new QAccessibleWidget(text, QAccessible::StaticText);
  if (auto* icon = dynamic_cast<DialogIcon*>(object))
    return new QAccessibleWidget(icon, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void RenewAccessibility(QWidget& root) {
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(w);
    // Every widget has an interface; none, or a dead one, is a leftover's.
    if (cached != nullptr && cached->isValid()) continue;
    if (cached != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    QAccessibleInterface* fresh = Factory({}, w);
    if (fresh == nullptr) {
      QAccessible::Role role = QAccessible::Client;
      if (qobject_cast<QPushButton*>(w) != nullptr) role = QAccessible::PushButton;
      if (qobject_cast<QMenuBar*>(w) != nullptr) role = QAccessible::MenuBar;
      fresh = new QAccessibleWidget(w, role);
    }
    QAccessible::registerAccessibleInterface(fresh);
  }
}
