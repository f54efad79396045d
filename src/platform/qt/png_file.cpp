#include "platform/qt/png_file.h"

#include <QImage>
#include <QString>

bool WritePng(const Framebuffer& pixels, const std::string& path) {
  const QImage image(reinterpret_cast<const uchar*>(pixels.Data()), pixels.Width(), pixels.Height(),
                     pixels.Width() * 4, QImage::Format_RGB32);
  return image.save(QString::fromStdString(path), "PNG");
}
