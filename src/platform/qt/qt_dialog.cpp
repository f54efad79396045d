#include "platform/qt/qt_dialog.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <optional>

#include "platform/qt/accessibility.h"
#include "platform/qt/bitmap_image.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/qt_text.h"
#include "platform/raster/font.h"
#include "platform/raster/palette.h"
#include "platform/window/dialog_layout.h"
#include "platform/window/dialog_resource.h"
#include "platform/window/window_system.h"
#include "store/data_files.h"

namespace {

void AddControl(QDialog& dialog, const DialogControl& c) {
  using K = DialogControl::Kind;
  switch (c.Type) {
    case K::Text:
    case K::CentredText:
      new DialogText(&dialog, c);
      break;
    case K::Icon:
      new DialogIcon(&dialog, c);
      break;
    case K::BlackFrame:
      new DialogBlackFrame(&dialog, c);
      break;
    case K::Button: {
      auto* button = new QPushButton(Utf8(c.Text), &dialog);
      button->setAccessibleName(Utf8(c.Text));
      const Rect r = DialogLayout::PixelRect(c);
      button->setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
      button->setObjectName(QStringLiteral("button-%1").arg(c.Id));
      // Every button of these dialogs ends it: they pass nothing back.
      QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
      if (c.Id == 1) button->setDefault(true);
      break;
    }
  }
}

// The caption as a strip above the dialog's picture: an offscreen grab has no
// window-manager frame, and the caption is part of what is to be looked at.
QImage WithCaption(const QImage& body, std::string_view caption) {
  constexpr int CaptionHeight = 20;
  // The text is centred in the strip: a 100 pixel caption over a 300 pixel body starts at x = 100.
  // A caption wider than the body gives a negative x, and the strip's bounds passed as the clip
  // cut off both ends.
  Framebuffer strip(body.width(), CaptionHeight, Palette::DarkBlue);
  const int x = (body.width() - ScreenFont::TextWidth(caption)) / 2;
  ScreenFont::DrawText(strip, strip.Bounds(), x, 2, caption, Rgb{255, 255, 255}, Palette::DarkBlue);
  // A new QImage has uninitialised pixels, so the strip and the body drawn below it must cover it
  // between them.
  QImage out(body.width(), body.height() + CaptionHeight, QImage::Format_RGB32);
  QPainter painter(&out);
  painter.drawImage(0, 0, ImageView(strip));
  painter.drawImage(0, CaptionHeight, body);
  return out;
}

}  // namespace

std::unique_ptr<QDialog> MakeResourceDialog(QWidget* parent, const DialogResource& d) {
  auto dialog =
      std::make_unique<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog->setObjectName(QStringLiteral("dialog-%1").arg(Utf8(d.Name)));
  dialog->setWindowTitle(Utf8(d.Caption));
  dialog->setAccessibleName(Utf8(d.Caption));
  // The opener and the windows beneath it take no input while the dialog is open.
  dialog->setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  dialog->setFixedSize(DialogLayout::ToPixels(d.Width), DialogLayout::ToPixels(d.Height));
  QPalette palette = dialog->palette();
  palette.setColor(QPalette::Window, ToQColor(WindowBackground));
  dialog->setPalette(palette);
  dialog->setAutoFillBackground(true);
  for (const DialogControl& c : d.Controls) AddControl(*dialog, c);
  if (parent != nullptr)
    dialog->move(
        parent->mapToGlobal(QPoint(DialogLayout::ToPixels(d.X), DialogLayout::ToPixels(d.Y))));
  return dialog;
}

Status RunResourceDialog(QWidget* parent, std::string_view name) {
  const DialogResource* d = FindDialog(name);
  if (d == nullptr) return ResourceMissing("dialog", name);
  std::unique_ptr<QDialog> dialog = MakeResourceDialog(parent, *d);
  RenewAccessibility(*dialog);
  // OK, Esc and the close button all end it the same way: nothing passes back.
  dialog->exec();
  return {};
}

Status RenderDialogToFile(std::string_view name, const std::string& path) {
  const DialogResource* d = FindDialog(name);
  if (d == nullptr) return Fail("there is no dialog named " + std::string(name));
  // The toolkit keeps the arguments it was made with: they outlive it.
  int argc = 1;
  char program[] = "pentivo-render";
  char* argv[] = {program, nullptr};
  std::optional<QApplication> ownApp;
  if (QApplication::instance() == nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    ownApp.emplace(argc, argv);
  }
  std::unique_ptr<QDialog> dialog = MakeResourceDialog(nullptr, *d);
  dialog->ensurePolished();
  const QImage image = WithCaption(dialog->grab().toImage(), d->Caption);
  dialog.reset();
  // Encoded whole first, then written by the one durable writer, so a full disk or a
  // failed write is an error and never half a picture.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    return Fail("cannot encode the picture for " + path);
  return WriteFileDurably(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
