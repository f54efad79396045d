#pragma once

#include <QProxyStyle>

// The application's style: Fusion everywhere, so buttons and menus look the same on
// every desktop, with one change: a separator in a menu bar pushes the titles after
// it to the right end, which is how "Help" stands at the right as a real menu title.
// The shipped styles answer no to SH_DrawMenuBarSeparator and so keep it on the left.
class PentivoStyle : public QProxyStyle {
 public:
  PentivoStyle();
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};
