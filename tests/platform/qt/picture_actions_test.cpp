#include "platform/qt/picture_actions.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "dates/date_selection.h"
#include "gui_fixture.h"
#include "platform/qt/bitmap_image.h"
#include "platform/window/print_layout.h"
#include "shell/selectors.h"
#include "support/live_session.h"

// The picture menu of every window: the PNG saved is the renderer's picture of the
// same screen in the same state, the clipboard gets the same picture, and "Print..."
// through Qt's print dialog to a PDF puts it on the page blown up by a whole factor,
// centred under a header line.
namespace {

QString RendererPath() {
  return QFileInfo(QStringLiteral(PENTIVO_BIN)).dir().filePath(QStringLiteral("pentivo-render"));
}

// How many pages a PDF file has, by pdfinfo; 0 when it cannot tell.
int QPdfPageCount(const QString& pdf) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  if (!info.waitForFinished(10000)) return 0;
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  return 0;
}

// The renderer's picture, drawn from the delivered history (an empty data folder).
QImage Rendered(const QTemporaryDir& dir, const QStringList& args) {
  QProcess render;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
  render.setProcessEnvironment(env);
  const QString out = dir.filePath(QStringLiteral("rendered.png"));
  render.start(RendererPath(), QStringList(args) << QStringLiteral("--out") << out);
  if (!render.waitForFinished(20000) || render.exitCode() != 0) {
    ADD_FAILURE() << "pentivo-render " << args.join(' ').toStdString() << ": "
                  << render.readAllStandardError().toStdString();
    return {};
  }
  return QImage(out).convertToFormat(QImage::Format_RGB32);
}

class PictureActions : public ProgramTest {
 protected:
  QAction* PictureAction(const TWindow* w, int id) const {
    QWidget* frame = FrameOf(w);
    return frame != nullptr ? frame->findChild<QAction*>(QStringLiteral("picture-%1").arg(id),
                                                         Qt::FindDirectChildrenOnly)
                            : nullptr;
  }
  // "Save Picture..." on the top window, with `name` typed into the dialog's file name
  // field, which must have the keyboard.
  void SaveAs(const QString& path) {
    QAction* save = PictureAction(Live().TopWindow(), PictureCmd::SavePicture);
    ASSERT_NE(save, nullptr);
    bool typed = false;
    WhenModalAppears([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (dialog == nullptr) {
        if (modal != nullptr) modal->close();
        return;
      }
      SettleEvents();
      auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (name != nullptr && name->objectName() == QStringLiteral("fileNameEdit")) {
        EXPECT_EQ(name->text(), PictureFileName(FrameOf(Live().TopWindow())->objectName()));
        name->setText(path);
        typed = true;
        QTest::keyClick(name, Qt::Key_Return);
      } else {
        dialog->reject();
      }
    });
    save->trigger();
    SettleEvents();
    EXPECT_TRUE(typed) << "the file name field did not have the keyboard";
  }

  QTemporaryDir dir_;
};

TEST_F(PictureActions, SavePictureWritesWhatTheRendererDraws) {
  struct Case {
    const char* Name;
    std::vector<int> Clicks;
    QStringList RenderArgs;
  };
  const std::vector<Case> cases = {
      {"main window", {}, {QStringLiteral("main")}},
      {"frequency, 52 draws",
       {Cmd::OpenFrequency, Cmd::SpanButtonFirst + 2},
       {QStringLiteral("frequency"), QStringLiteral("--span"), QStringLiteral("3")}},
      {"chart date, two draws back",
       {Cmd::OpenChartDate, Cmd::DrawBack, Cmd::DrawBack},
       {QStringLiteral("chart-date"), QStringLiteral("--draw"), QStringLiteral("817")}},
      {"regression, number 3",
       {Cmd::OpenRegression, Cmd::NumberUp, Cmd::NumberUp},
       {QStringLiteral("regression"), QStringLiteral("--number"), QStringLiteral("3")}},
      // The tested number is still the regression's 3.
      {"trend graph from draw 1",
       {Cmd::OpenTrendDate, Cmd::DrawAhead, Cmd::OpenSecondLevel},
       {QStringLiteral("trend"), QStringLiteral("--draw"), QStringLiteral("1"),
        QStringLiteral("--number"), QStringLiteral("3")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (int id : c.Clicks) Click(Live().TopWindow(), id);
    const QString path = dir_.filePath(QStringLiteral("saved.png"));
    QFile::remove(path);
    SaveAs(path);
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(saved.isNull()) << "nothing saved";
    const QImage rendered = Rendered(dir_, c.RenderArgs);
    EXPECT_EQ(saved.size(), QSize(640, 440));
    EXPECT_TRUE(saved == rendered) << "the saved picture differs from the renderer's";
    while (Live().State() != Screen::Main) {
      const int exit =
          Level(*Live().FindScreen(Live().State())) == 2 ? Cmd::ExitSecondLevel : Cmd::ExitScreen;
      Click(Live().TopWindow(), exit);
    }
  }
}

TEST_F(PictureActions, SaveAndPrintRefuseTheDrawsOwnFilesAndWriteNothing) {
  const QString store = dir_.filePath(QStringLiteral("draws.sqlite"));
  system_.SetOutputCheck([store](const std::string& path) -> Status {
    if (QString::fromStdString(path) == store) return Fail("that is where the draws are kept");
    return {};
  });
  // The check is read when the menu is used: the main window's actions see it.
  std::string warned;
  bool typed = false;
  WhenModalAppears([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) return;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(store);
    typed = true;
    // The warning comes up inside the dialog's caller once the dialog is done.
    WhenModalAppears([&warned](QWidget* box) {
      if (box == nullptr) return;
      warned = box->objectName().toStdString();
      box->close();
    });
    QTest::keyClick(name, Qt::Key_Return);
  });
  PictureAction(Live().MainWindow(), PictureCmd::SavePicture)->trigger();
  SettleEvents();
  EXPECT_TRUE(typed);
  EXPECT_EQ(warned, "message");
  EXPECT_FALSE(QFile::exists(store));

  // "Print to File (PDF)" onto the same file is refused alike.
  warned.clear();
  typed = false;
  WhenModalAppears([&](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (dialog == nullptr) return;
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    file->setText(store);
    typed = true;
    WhenModalAppears([&warned](QWidget* box) {
      if (box == nullptr) return;
      warned = box->objectName().toStdString();
      box->close();
    });
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  PictureAction(Live().MainWindow(), PictureCmd::Print)->trigger();
  SettleEvents();
  EXPECT_TRUE(typed);
  EXPECT_EQ(warned, "message");
  EXPECT_FALSE(QFile::exists(store));
  system_.SetOutputCheck({});
}

TEST_F(PictureActions, CopyPictureGivesTheClipboardTheSamePicture) {
  Click(Live().MainWindow(), Cmd::OpenConjunction);
  PictureAction(Live().TopWindow(), PictureCmd::CopyPicture)->trigger();
  SettleEvents();
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(copied == Rendered(dir_, {QStringLiteral("conjunction")}));
}

TEST_F(PictureActions, EveryWindowHasTheMenuAndItsKeys) {
  Click(Live().MainWindow(), Cmd::OpenEntryDate);
  Click(Live().TopWindow(), Cmd::OpenSecondLevel);
  for (const TWindow* w : {static_cast<const TWindow*>(Live().MainWindow()),
                           static_cast<const TWindow*>(Live().TopWindow())}) {
    const QList<QAction*> menu = HostOf(w)->Client()->actions();
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(HostOf(w)->Client()->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(menu[0]->text(), "Save Picture...");
    EXPECT_EQ(menu[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(menu[1]->text(), "Copy Picture");
    EXPECT_EQ(menu[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(menu[2]->text(), "Print...");
    EXPECT_EQ(menu[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  }
  // Ctrl+C on the entry screen copies its picture and leaves its draw alone.
  const int draws = Live().Draws.Count();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(TopFrame(), Qt::Key_C, Qt::ControlModifier);
  SettleEvents();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(640, 440));
  EXPECT_EQ(Live().Draws.Count(), draws);
  EXPECT_EQ(Live().State(), Screen::DataEntry);
}

// "Print..." through Qt's print dialog, its "Print to File (PDF)" chosen, as a user
// without a printer has it; the page is then read back with pdftoppm.
TEST_F(PictureActions, PrintToPdfPutsThePictureOnThePageByAWholeFactor) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm is missing (apt-get install poppler-utils; scripts/setup does)";
  Click(Live().MainWindow(), Cmd::OpenSkipping);
  const QString pdf = dir_.filePath(QStringLiteral("printed.pdf"));
  bool printed = false;
  WhenModalAppears([&](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (dialog == nullptr) {
      if (modal != nullptr) modal->close();
      return;
    }
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (printers == nullptr || file == nullptr || buttons == nullptr) {
      dialog->reject();
      return;
    }
    const int toPdf = printers->findText(QStringLiteral("Print to File (PDF)"));
    if (toPdf >= 0) printers->setCurrentIndex(toPdf);
    file->setText(pdf);
    printed = true;
    buttons->button(QDialogButtonBox::Ok)->click();
  });
  PictureAction(Live().TopWindow(), PictureCmd::Print)->trigger();
  SettleEvents();
  ASSERT_TRUE(printed) << "no print dialog with a PDF file came up";
  ASSERT_TRUE(QFile::exists(pdf));

  // 400 dpi: a third of the printer's 1200, so a logical pixel of factor k is k / 3
  // pixels of the page's picture, at least 4 for the factors of paper sizes (poppler
  // smooths pictures it blows up less than 4 times).
  QProcess toppm;
  toppm.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QStringLiteral("400"), QStringLiteral("-png"),
               QStringLiteral("-singlefile"), pdf, dir_.filePath(QStringLiteral("page"))});
  ASSERT_TRUE(toppm.waitForFinished(30000));
  ASSERT_EQ(toppm.exitCode(), 0) << toppm.readAllStandardError().toStdString();
  const QImage page =
      QImage(dir_.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(QPdfPageCount(pdf), 1);

  // The header: the first band of rows with ink; the picture: all ink below it.
  const QImage want = Rendered(dir_, {QStringLiteral("skipping")});
  int left = page.width(), right = -1, top = page.height(), bottom = -1, headerBottom = -1;
  bool inHeader = false;
  for (int y = 0; y < page.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    int first = -1, last = -1;
    for (int x = 0; x < page.width(); ++x)
      if ((row[x] & 0xffffff) != 0xffffff) {
        if (first < 0) first = x;
        last = x;
      }
    if (headerBottom < 0) {
      if (first >= 0) inHeader = true;
      if (first < 0 && inHeader) headerBottom = y;
      continue;
    }
    if (first < 0) continue;
    left = std::min(left, first);
    right = std::max(right, last + 1);
    top = std::min(top, y);
    bottom = y + 1;
  }
  ASSERT_GT(right, left);
  ASSERT_GE(headerBottom, 0) << "no header line";
  EXPECT_LT(headerBottom, top) << "the header is not above the picture";
  const double k = (right - left) / 640.0 * 3;
  EXPECT_NEAR(k, std::round(k), 0.02) << "not a whole factor";
  EXPECT_NEAR((bottom - top) / 440.0 * 3, k, 0.02) << "not the same factor down";
  EXPECT_GE(std::round(k), 12);
  // Centred across the page.
  EXPECT_NEAR(left, page.width() - right, 4);
  // Every logical pixel's middle shows its colour.
  int differing = 0;
  const double step = (right - left) / 640.0;
  for (int y = 0; y < 440; ++y)
    for (int x = 0; x < 640; ++x) {
      const QRgb got = page.pixel(left + static_cast<int>((x + 0.5) * step),
                                  top + static_cast<int>((y + 0.5) * step));
      differing += (got & 0xffffff) != (want.pixel(x, y) & 0xffffff) ? 1 : 0;
    }
  EXPECT_EQ(differing, 0) << "logical pixels whose middle differs from the picture";
}

TEST(PrintLayout, TheLargestWholeFactorBelowTheHeaderCentred) {
  struct Case {
    int W, H, Header;
    int Factor;
    Rect Picture;
  };
  const Case cases[] = {
      // A4 at 1200 dpi less margins: 14 across, centred in the rest below the header.
      {9000, 13000, 200, 14,
       Rect{20, 200 + (12800 - 6160) / 2, 8980, 200 + (12800 - 6160) / 2 + 6160}},
      // Landscape: the height decides.
      {13000, 9000, 200, 20, Rect{100, 200, 12900, 9000}},
      // Exactly one picture wide.
      {640, 500, 60, 1, Rect{0, 60, 640, 500}},
      // Too small: factor 1, from the top-left corner under the header.
      {300, 200, 20, 1, Rect{0, 20, 640, 460}},
  };
  for (const Case& c : cases) {
    const PrintPlacement p = PlaceOnPage(c.W, c.H, c.Header, 640, 440);
    EXPECT_EQ(p.Factor, c.Factor) << c.W << "x" << c.H;
    EXPECT_EQ(p.Picture.Left, c.Picture.Left) << c.W << "x" << c.H;
    EXPECT_EQ(p.Picture.Top, c.Picture.Top) << c.W << "x" << c.H;
    EXPECT_EQ(p.Picture.Right, c.Picture.Right) << c.W << "x" << c.H;
    EXPECT_EQ(p.Picture.Bottom, c.Picture.Bottom) << c.W << "x" << c.H;
    EXPECT_EQ(p.Header.Bottom, std::min(c.H, c.Header));
  }
}

}  // namespace
