// The yardstick of the start-up benchmark: the least a Qt Widgets program with the
// program's main window needs to start: the same fixed-size window, menu bar and push
// buttons, in the same font, with nothing behind them.

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  QApplication::setFont(font);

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
    if (QString::fromLatin1(b.Text) == QStringLiteral("Exit Program"))
      QObject::connect(button, &QPushButton::clicked, &app, &QApplication::quit);
  }
  layout->addWidget(client);
  window.setFixedSize(window.sizeHint());
  window.move(0, 0);
  window.show();
  return QApplication::exec();
}
