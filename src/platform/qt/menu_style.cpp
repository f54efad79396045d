/*
 * Builds a style on Fusion that answers the menu bar separator hint itself and passes other hints
 * to the base.
 */
#include "platform/qt/menu_style.h"

#include <QStyleFactory>

PentivoStyle::PentivoStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

int PentivoStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
  if (hint == SH_DrawMenuBarSeparator) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
