#include "platform/qt/picture_actions.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTimer>

#include "platform/qt/bitmap_image.h"
#include "platform/qt/png_file.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_host.h"
#include "platform/window/print_layout.h"

namespace {

void Warn(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Veltora 'Pentivo' Lottery Analyzer"), text,
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("message"));
  box.exec();
}

QString DefaultFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// Qt's own file dialog (the same on every desktop, and one a test can drive), with the
// file name field holding the keyboard so that typing a name and Enter saves.
void SavePicture(QtWindowHost& host, const OutputCheck& check) {
  QWidget* frame = host.Frame();
  QFileDialog dialog(frame, QStringLiteral("Save Picture"), DefaultFolder(),
                     QStringLiteral("PNG pictures (*.png)"));
  dialog.setObjectName(QStringLiteral("save-picture"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(PictureFileName(frame->objectName()));
  QTimer::singleShot(0, &dialog, [&dialog] {
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      name->setFocus(Qt::OtherFocusReason);
      name->selectAll();
    }
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().first();
  const std::string file = path.toStdString();
  if (const Status allowed = check ? check(file) : Status(); !allowed) {
    Warn(frame, Utf8(allowed.Error()));
    return;
  }
  // Painted only now: the dialog may have covered the window while it was open.
  if (!WritePng(host.PaintWholeNow(), file))
    Warn(frame, QStringLiteral("The picture could not be written to %1.").arg(path));
}

void CopyPicture(QtWindowHost& host) {
  QGuiApplication::clipboard()->setImage(ImageCopy(host.PaintWholeNow()));
}

void PrintWindow(QtWindowHost& host, const OutputCheck& check) {
  QWidget* frame = host.Frame();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(frame->windowTitle());
  // Without a printer the dialog offers only a PDF file: named after the screen, in
  // the pictures folder, rather than after the caption in whatever folder the program
  // was started from. With one, the user's own printer stays the one chosen.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    QString name = PictureFileName(frame->objectName());
    name.replace(QLatin1String(".png"), QLatin1String(".pdf"));
    printer.setOutputFileName(QDir(DefaultFolder()).filePath(name));
  }
  QPrintDialog dialog(&printer, frame);
  dialog.setObjectName(QStringLiteral("print"));
  if (dialog.exec() != QDialog::Accepted) return;
  // A PDF file is a file written like a saved picture, never over the draws' own.
  if (printer.outputFormat() == QPrinter::PdfFormat && check) {
    if (const Status allowed = check(printer.outputFileName().toStdString()); !allowed) {
      Warn(frame, Utf8(allowed.Error()));
      return;
    }
  }
  const QString date = QDate::currentDate().toString(Qt::ISODate);
  if (!PrintPicture(printer, host.PaintWholeNow(), frame->windowTitle(), date))
    Warn(frame, QStringLiteral("The picture could not be printed."));
}

QAction* AddAction(QWidget& frame, int id, const QString& text, const QKeySequence& keys) {
  auto* action = new QAction(text, &frame);
  action->setObjectName(QStringLiteral("picture-%1").arg(id));
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  frame.addAction(action);
  return action;
}

}  // namespace

QString PictureFileName(const QString& objectName) {
  QString name = objectName;
  if (name.startsWith(QLatin1String("screen-"))) name = name.mid(7);
  if (name.endsWith(QLatin1String("-window"))) name.chop(7);
  if (name.isEmpty()) name = QStringLiteral("pentivo");
  return name + QStringLiteral(".png");
}

void AddPictureActions(QtWindowHost& host, const OutputCheck& check) {
  QWidget* frame = host.Frame();
  QWidget* client = host.Client();
  QtWindowHost* h = &host;
  const OutputCheck* c = &check;
  QAction* save = AddAction(*frame, PictureCmd::SavePicture, QStringLiteral("Save Picture..."),
                            QKeySequence(Qt::CTRL | Qt::Key_S));
  QObject::connect(save, &QAction::triggered, frame, [h, c] { SavePicture(*h, *c); });
  QAction* copy = AddAction(*frame, PictureCmd::CopyPicture, QStringLiteral("Copy Picture"),
                            QKeySequence(Qt::CTRL | Qt::Key_C));
  QObject::connect(copy, &QAction::triggered, frame, [h] { CopyPicture(*h); });
  QAction* print = AddAction(*frame, PictureCmd::Print, QStringLiteral("Print..."),
                             QKeySequence(Qt::CTRL | Qt::Key_P));
  QObject::connect(print, &QAction::triggered, frame, [h, c] { PrintWindow(*h, *c); });
  // A right click anywhere on the client area, its buttons included, opens the menu.
  client->addActions({save, copy, print});
  client->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool PrintPicture(QPrinter& printer, const Framebuffer& picture, const QString& caption,
                  const QString& date) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(10);
  painter.setFont(font);
  const QFontMetrics metrics(font, painter.device());
  const PrintPlacement place = PlaceOnPage(painter.device()->width(), painter.device()->height(),
                                           metrics.height() * 2, picture.Width(), picture.Height());
  const QRect header(place.Header.Left, place.Header.Top, place.Header.Right - place.Header.Left,
                     metrics.height());
  painter.setPen(Qt::black);
  painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, caption);
  painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, date);
  // Every pixel a block of whole device pixels of one colour: no smoothing, and no
  // lossy compression of the picture in a PDF file.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::LosslessImageRendering, true);
  painter.drawImage(
      QRect(place.Picture.Left, place.Picture.Top, place.Picture.Right - place.Picture.Left,
            place.Picture.Bottom - place.Picture.Top),
      ImageView(picture));
  return painter.end();
}
