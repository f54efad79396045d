#include "platform/qt/png_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "store/data_files.h"

Status WritePng(const Framebuffer& pixels, const std::string& path) {
  const QImage image(reinterpret_cast<const uchar*>(pixels.Data()), pixels.Width(), pixels.Height(),
                     pixels.Width() * 4, QImage::Format_RGB32);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    return Fail("cannot encode the picture for " + path);
  return WriteFileDurably(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
