#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <vector>

#include "platform/qt/dialog_widgets.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_widgets.h"
#include "platform/window/window.h"

namespace {

std::vector<AccessibleItem> ItemsOf(const ClientView* view) {
  const TWindow* window = view == nullptr ? nullptr : view->Window();
  return window == nullptr ? std::vector<AccessibleItem>{} : window->AccessibleItems();
}

// One accessible item of a client area. It has no widget of its own: it reads the item
// from its window each time it is asked, so it is never out of date.
class ItemAccessible : public QAccessibleInterface {
 public:
  ItemAccessible(ClientView* view, int index) : view_(view), index_(index) {}

  bool isValid() const override { return !view_.isNull() && view_->Window() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return view_.isNull() ? nullptr : view_->window()->windowHandle();
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return view_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    const auto item = Item();
    if (!item) return {};
    return t == QAccessible::Name ? Utf8(item->Name) : QString();
  }
  QRect rect() const override {
    const auto item = Item();
    if (!item || view_.isNull()) return {};
    const Rect& a = item->Area;
    return QRect(view_->mapToGlobal(QPoint(a.Left, a.Top)),
                 QSize(a.Right - a.Left, a.Bottom - a.Top));
  }
  QAccessible::Role role() const override {
    const auto item = Item();
    // A checkable button is what screen readers announce as a toggle button.
    return item && item->Kind == AccessibleKind::Toggle ? QAccessible::Button
                                                        : QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    const auto item = Item();
    if (!item || view_.isNull()) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.focused = item->Current && view_->window()->isActiveWindow();
    if (item->Kind == AccessibleKind::Toggle) {
      s.checkable = true;
      s.checked = item->Checked;
    }
    s.invisible = !view_->isVisible();
    return s;
  }

 private:
  std::optional<AccessibleItem> Item() const {
    std::vector<AccessibleItem> items = ItemsOf(view_.data());
    if (index_ < 0 || index_ >= static_cast<int>(items.size())) return std::nullopt;
    return std::move(items[static_cast<std::size_t>(index_)]);
  }

  QPointer<ClientView> view_;
  int index_;
};

// The interfaces of a client area's items and what was last announced of them. A child
// object of the view, so it goes with it, and the view's class needs no member for it.
class ItemRegistry : public QObject {
 public:
  explicit ItemRegistry(ClientView* view) : QObject(view), view_(view) {
    setObjectName(QStringLiteral("accessible-items"));
  }
  ~ItemRegistry() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  static ItemRegistry& Of(ClientView* view) {
    auto* registry = view->findChild<ItemRegistry*>(QStringLiteral("accessible-items"),
                                                    Qt::FindDirectChildrenOnly);
    return registry != nullptr ? *registry : *new ItemRegistry(view);
  }

  QAccessibleInterface* Interface(int index) {
    while (static_cast<int>(ids_.size()) <= index) {
      auto* item = new ItemAccessible(view_, static_cast<int>(ids_.size()));
      ids_.push_back(QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
  }

  std::vector<AccessibleItem> Announced;

 private:
  ClientView* view_;
  std::vector<QAccessible::Id> ids_;
};

// A client area: our pixels, read out as the text the window computes from the same
// state its paint reads, at the moment the reader asks; its items are its children.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(ClientView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(ItemsOf(View()).size());
  }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    if (index - widgets >= static_cast<int>(ItemsOf(View()).size())) return nullptr;
    return ItemRegistry::Of(View()).Interface(index - widgets);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int widgets = QAccessibleWidget::childCount();
    const int items = static_cast<int>(ItemsOf(View()).size());
    for (int i = 0; i < items; ++i)
      if (ItemRegistry::Of(View()).Interface(i) == child) return widgets + i;
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* focusChild() const override {
    const std::vector<AccessibleItem> items = ItemsOf(View());
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].Current) return ItemRegistry::Of(View()).Interface(static_cast<int>(i));
    return QAccessibleWidget::focusChild();
  }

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

 private:
  ClientView* View() const { return static_cast<ClientView*>(widget()); }
};

// The program as a screen reader names it. The application's own name stays "QX",
// which the data folder's path is made of.
class ProgramAccessible : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QStringLiteral("Pentivo") : QAccessibleApplication::text(t);
  }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
  if (object != nullptr && object == QCoreApplication::instance()) return new ProgramAccessible;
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

void AnnounceAccessibleChanges(ClientView& view) {
  if (!QAccessible::isActive()) return;
  std::vector<AccessibleItem> items = ItemsOf(&view);
  ItemRegistry& registry = ItemRegistry::Of(&view);
  const std::vector<AccessibleItem>& before = registry.Announced;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const AccessibleItem* old = i < before.size() ? &before[i] : nullptr;
    if (old != nullptr && *old == items[i]) continue;
    QAccessibleInterface* iface = registry.Interface(static_cast<int>(i));
    if (old == nullptr || old->Name != items[i].Name) {
      QAccessibleEvent named(iface, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&named);
    }
    if (old != nullptr && old->Checked != items[i].Checked) {
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent toggled(iface, changed);
      QAccessible::updateAccessibility(&toggled);
    }
    // The item the keys act on is where a reader's focus goes, on every step: a new
    // date or number is announced even when the same item stays current.
    if (items[i].Current && (old == nullptr || !old->Current || old->Name != items[i].Name) &&
        view.window()->isActiveWindow()) {
      QAccessibleEvent focused(iface, QAccessible::Focus);
      QAccessible::updateAccessibility(&focused);
    }
  }
  registry.Announced = std::move(items);
}
