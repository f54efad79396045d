#pragma once

#include <map>

#include "platform/window/menu_resource.h"

class QAction;
class QMenuBar;
class TWindow;

// The actions of one window's menu by command id (an id may stand more than once).
using MenuActions = std::multimap<int, QAction*>;

// Fills `bar` from `menu`: one QAction per item, named "action-<id>", that delivers
// its id to `w`. A right-aligned popup gets a separator before it (see PentivoStyle).
MenuActions BuildMenuBar(QMenuBar& bar, const MenuResource& menu, TWindow& w);
