/*
 * Builds the widgets of a dialog from DialogControl records and paints them pixel for pixel. The
 * text is rendered into its own framebuffer in the constructor and the icon only borrows a bitmap,
 * so their paint events merely copy finished pixels through DrawPixels. The black frame has no
 * framebuffer and draws its edges at each paint.
 */
#include "platform/qt/dialog_widgets.h"

#include <QPainter>

#include "platform/qt/bitmap_image.h"
#include "platform/qt/qt_text.h"
#include "platform/raster/palette.h"
#include "platform/window/bitmap_resource.h"
#include "platform/window/dialog_layout.h"

namespace {

QRect PixelGeometry(const DialogControl& c) {
  const Rect r = DialogLayout::PixelRect(c);
  return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void DrawPixels(QWidget& widget, const Framebuffer& pixels) {
  QPainter painter(&widget);
  // Whole device-pixel ratios, sampled nearest: the font's pixels stay crisp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, pixels.Width(), pixels.Height()), ImageView(pixels));
}

}  // namespace

DialogText::DialogText(QWidget* parent, const DialogControl& control)
    : QWidget(parent),
      pixels_(DialogLayout::ToPixels(control.Width), DialogLayout::ToPixels(control.Height)) {
  setGeometry(PixelGeometry(control));
  // Qt then skips clearing the background before a paint, so paintEvent has to fill the widget
  // from pixels_ itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QString text = Utf8(control.Text);
  setAccessibleName(text);
  setObjectName(QStringLiteral("dialog-text"));
  DialogLayout::PaintText(pixels_, control, Palette::Black, Palette::LightGrey);
}

void DialogText::paintEvent(QPaintEvent* /*event*/) {
  DrawPixels(*this, pixels_);
}

DialogIcon::DialogIcon(QWidget* parent, const DialogControl& control)
    : QWidget(parent), picture_(FindBitmap(control.Text)) {
  setGeometry(PixelGeometry(control));
  setObjectName(QStringLiteral("dialog-icon"));
}

void DialogIcon::paintEvent(QPaintEvent* /*event*/) {
  // Without a bitmap the widget keeps its place but draws nothing.
  if (picture_ != nullptr) DrawPixels(*this, *picture_);
}

DialogBlackFrame::DialogBlackFrame(QWidget* parent, const DialogControl& control)
    : QWidget(parent) {
  setGeometry(PixelGeometry(control));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setObjectName(QStringLiteral("dialog-frame"));
}

void DialogBlackFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const int w = width();
  const int h = height();
  // With no pen, each rectangle fills exactly the given size. In a 20 by 10 widget the bottom edge
  // is row 9 and the right edge column 19.
  painter.drawRect(0, 0, w, 1);
  painter.drawRect(0, h - 1, w, 1);
  painter.drawRect(0, 0, 1, h);
  painter.drawRect(w - 1, 0, 1, h);
}
