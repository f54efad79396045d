/*
 * Turns a window's menu description into Qt menus and actions. BuildMenuBar walks the top level
 * and AddEntries the popups below it; both hand command items to ConnectItem, which wires the
 * action to the window's Command and records it in the one multimap that BuildMenuBar returns.
 */
#include "platform/qt/qt_menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "platform/qt/qt_text.h"
#include "platform/window/window.h"

namespace {

// Menu texts are shown exactly as they stand; Qt would take a lone '&' for a mnemonic.
QString MenuText(std::string_view text) {
  QString s = Utf8(text);
  // "Save & Exit" becomes "Save && Exit", which Qt draws with a single '&'.
  s.replace(QLatin1Char('&'), QLatin1String("&&"));
  return s;
}

void ConnectItem(QAction* action, int id, TWindow& w, MenuActions& actions) {
  action->setObjectName(QStringLiteral("action-%1").arg(id));
  // The lambda keeps a bare pointer, so the action must be disconnected or deleted before the
  // window goes.
  TWindow* window = &w;
  QObject::connect(action, &QAction::triggered, action, [window, id] { window->Command(id); });
  actions.emplace(id, action);
}

void AddEntries(QMenu& menu, const std::vector<MenuEntry>& entries, TWindow& w,
                MenuActions& actions) {
  for (const MenuEntry& e : entries) {
    switch (e.Type) {
      case MenuEntry::Kind::Item:
        ConnectItem(menu.addAction(MenuText(e.Text)), e.Id, w, actions);
        break;
      case MenuEntry::Kind::Popup:
        // A nested popup fills the same map, so its items are found by id at whatever depth they
        // stand.
        AddEntries(*menu.addMenu(MenuText(e.Text)), e.Children, w, actions);
        break;
      case MenuEntry::Kind::Separator:
        menu.addSeparator();
        break;
    }
  }
}

}  // namespace

MenuActions BuildMenuBar(QMenuBar& bar, const MenuResource& menu, TWindow& w) {
  MenuActions actions;
  for (const MenuEntry& e : menu.Bar) {
    if (e.RightAligned) bar.addSeparator();
    switch (e.Type) {
      case MenuEntry::Kind::Item:
        ConnectItem(bar.addAction(MenuText(e.Text)), e.Id, w, actions);
        break;
      case MenuEntry::Kind::Popup: {
        QMenu* popup = bar.addMenu(MenuText(e.Text));
        // The name takes the doubled text: a popup "A&B" is called "menu-A&&B".
        popup->setObjectName(QStringLiteral("menu-") + MenuText(e.Text));
        AddEntries(*popup, e.Children, w, actions);
        break;
      }
      case MenuEntry::Kind::Separator:
        bar.addSeparator();
        break;
    }
  }
  return actions;
}
