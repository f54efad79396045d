// The yardstick of the start-up benchmark and the real-time harness: the least a Qt
// Widgets program with the program's main window needs to start: the same fixed-size
// window, menu bar and push buttons, in the same font, with nothing behind them. Each
// of the ten screen buttons opens a window of the same size over it, painted from a
// picture, as the least a click that opens a screen can cost; Esc closes it.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

struct Button {
  const char* Text;
  int X, Y, Width, Height;
};

constexpr Button Buttons[] = {
    {"Frequency Analyses", 10, 260, 229, 35},
    {"Regression Analyses", 30, 295, 229, 35},
    {"Conjunction Analyses", 50, 330, 229, 35},
    {"'OVERDUE' Chart", 70, 365, 229, 35},
    {"Frequency Chart", 90, 400, 229, 35},
    {"Patterns", 399, 260, 229, 35},
    {"Skipping Habit Table", 379, 295, 229, 35},
    {"Archives and Trend Analyses", 359, 330, 229, 35},
    {"Enter New or Change Old Data", 339, 365, 229, 35},
    {"Random Generator", 319, 400, 229, 35},
    {"Exit Program", 259, 260, 120, 70},
};

constexpr const char* HelpItems[] = {
    "Frequency Analyzer Help",
    "Regression Analyzer Help",
    "Conjunction Analyzer Help",
    "'OVERDUE' Chart Help",
    "Frequency Chart Help",
    "'Patterns' Help",
    "Skipping Habit Table Help",
    "Archives and Trend Graph Help",
    "Enter New or Change Old Data Help",
    "Random Generator Help",
};

// A window painted from one picture, as a screen of the program paints from its
// framebuffer.
class PictureWindow : public QWidget {
 public:
  explicit PictureWindow(const QImage& picture) : picture_(picture) {
    setFixedSize(picture.size());
    setAttribute(Qt::WA_DeleteOnClose);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) close();
  }

 private:
  QImage picture_;
};

QImage Picture() {
  QImage picture(640, 459, QImage::Format_RGB32);
  picture.fill(QColor(192, 192, 192));
  QPainter painter(&picture);
  painter.fillRect(3, 22, 634, 370, QColor(0, 0, 128));
  painter.fillRect(40, 60, 560, 300, QColor(255, 255, 0));
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  QApplication::setFont(font);

  const QImage picture = Picture();
  QWidget window;
  window.setWindowTitle(QStringLiteral("Veltora 'Pentivo' Lottery Analyzer"));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QMenuBar;
  bar->setNativeMenuBar(false);
  bar->addMenu(QStringLiteral("About"))
      ->addAction(QStringLiteral("About Veltora 'Pentivo' Lottery Analyzer"));
  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  for (const char* item : HelpItems) help->addAction(QString::fromLatin1(item));
  layout->addWidget(bar);
  auto* client = new QWidget;
  client->setFixedSize(640, 440);
  for (const Button& b : Buttons) {
    auto* button = new QPushButton(QString::fromLatin1(b.Text), client);
    button->setGeometry(b.X, b.Y, b.Width, b.Height);
    if (QString::fromLatin1(b.Text) == QStringLiteral("Exit Program")) {
      QObject::connect(button, &QPushButton::clicked, &app, &QApplication::quit);
    } else {
      QObject::connect(button, &QPushButton::clicked, [&window, &picture] {
        auto* screen = new PictureWindow(picture);
        screen->move(window.pos());
        screen->show();
        screen->activateWindow();
      });
    }
  }
  layout->addWidget(client);
  window.setFixedSize(window.sizeHint());
  window.move(0, 0);
  window.show();
  return QApplication::exec();
}
