/*
 * Hands framebuffer pixels to Qt as 32-bit RGB rows of width times four bytes, without padding.
 */
#include "platform/qt/bitmap_image.h"

QImage ImageView(const Framebuffer& fb) {
  return QImage(reinterpret_cast<const uchar*>(fb.Data()), fb.Width(), fb.Height(),
                static_cast<qsizetype>(fb.Width()) * 4, QImage::Format_RGB32);
}

QImage ImageCopy(const Framebuffer& fb) {
  return ImageView(fb).copy();
}
