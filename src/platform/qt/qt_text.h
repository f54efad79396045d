#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "platform/raster/geometry.h"

// Our texts and colours as Qt takes them. Resource texts are UTF-8.
inline QString Utf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QColor ToQColor(Rgb c) {
  return QColor(c.R, c.G, c.B);
}
