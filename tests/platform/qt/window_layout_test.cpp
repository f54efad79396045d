/*
 * Checks the real Qt widgets of the program's windows: where they stand, which window flags they
 * carry, and what their buttons and menus show. A test clicks command ids through the fixture to
 * reach a window, then goes from the live window to its host and reads the frame, the menu bar and
 * the client area. Expected values are literals, except for the main buttons, which are compared
 * with the button list the window itself holds.
 */
#include <QMenu>

#include "gui_fixture.h"
#include "support/live_session.h"

namespace {

TEST_F(ProgramTest, ClientAreaIs640By440BelowTheMenuBar) {
  for (int id : {0, 1000}) {  // the main window, then a screen
    // Id 0 means staying on the main window. TopWindow() is read after the click, so the host
    // belongs to the screen just opened.
    if (id != 0) Click(Live().MainWindow(), id);
    QtWindowHost* host = HostOf(Live().TopWindow());
    const QRect bar = host->MenuBar()->geometry();
    const QRect client = host->Client()->geometry();
    EXPECT_EQ(bar.topLeft(), QPoint(0, 0));
    EXPECT_EQ(bar.width(), 640);
    EXPECT_GT(bar.height(), 0);
    EXPECT_EQ(client, QRect(0, bar.height(), 640, 440));
    // The menu bar adds to the 440 rows instead of taking from them: a bar 20 pixels high gives a
    // frame 460 high.
    EXPECT_EQ(host->Frame()->size(), QSize(640, bar.height() + 440));
    EXPECT_EQ(host->Frame()->minimumSize(), host->Frame()->maximumSize()) << "fixed size";
  }
}

TEST_F(ProgramTest, HelpIsTheRightMostMenuTitle) {
  for (int id : {0, Cmd::OpenFrequency, Cmd::OpenSkipping}) {
    if (id != 0) {
      // Leaves the screen of the previous pass, so that the main window is on top again before its
      // next button is clicked.
      if (Live().State() != Screen::Main) Click(Live().TopWindow(), Cmd::ExitScreen);
      Click(Live().MainWindow(), id);
    }
    QMenuBar* bar = HostOf(Live().TopWindow())->MenuBar();
    QAction* help = nullptr;
    int rightMostOther = 0;
    for (QAction* a : bar->actions()) {
      if (a->isSeparator()) continue;
      if (a->text() == "Help") {
        help = a;
      } else {
        rightMostOther = std::max(rightMostOther, bar->actionGeometry(a).right());
      }
    }
    ASSERT_NE(help, nullptr) << "window " << id;
    const QRect helpRect = bar->actionGeometry(help);
    // QRect::right() is the last column inside the rectangle, so a strictly greater left edge
    // means the titles do not overlap.
    EXPECT_GT(helpRect.left(), rightMostOther) << "window " << id;
    // The title may end at most 12 pixels short of the 640 wide bar: a right edge of 628 passes,
    // 627 fails.
    EXPECT_GE(helpRect.right(), 640 - 12) << "window " << id << ": at the right end";
    EXPECT_NE(help->menu(), nullptr) << "a real menu title";
  }
}

TEST_F(ProgramTest, MainWindowHasSystemMenuAndMinimizeButNoMaximize) {
  const Qt::WindowFlags flags = MainFrame()->windowFlags();
  // Compares the type bits as a whole, because Qt::Dialog contains the Qt::Window bit and testFlag
  // would accept a dialog here.
  EXPECT_EQ(MainFrame()->windowType(), Qt::Window);
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(MainFrame()->windowTitle(), "Veltora 'Pentivo' Lottery Analyzer");
  EXPECT_EQ(MainFrame()->objectName(), "main-window");
  EXPECT_EQ(MainFrame()->parentWidget(), nullptr);
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(ProgramTest, ScreenIsACaptionOnlyDialogAboveItsOpener) {
  Click(Live().MainWindow(), Cmd::OpenChartDate);
  Click(Live().TopWindow(),
        Cmd::OpenSecondLevel);  // the second level, above the date screen
  ASSERT_EQ(Live().State(), Screen::FrequencyChart);
  QWidget* screen = TopFrame();
  const Qt::WindowFlags flags = screen->windowFlags();
  EXPECT_EQ(screen->windowType(), Qt::Dialog);
  EXPECT_EQ(screen->parentWidget(), FrameOf(Live().TopWindow()->Parent()));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(screen->windowTitle(), "Frequency Chart");
}

TEST_F(ProgramTest, MainButtonsStandAtTheirPositionsAndTakeTheFocusOnlyByTab) {
  const TWindow* main = Live().MainWindow();
  ASSERT_EQ(main->Buttons.size(), 11u);
  // Children come back in creation order as long as none is raised or lowered, which lets the loop
  // pair them with the specs by index.
  QList<QPushButton*> created =
      HostOf(main)->Client()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(created.size(), 11);
  for (std::size_t i = 0; i < main->Buttons.size(); ++i) {
    const ButtonSpec& wanted = main->Buttons[i];
    QPushButton* button = created[static_cast<qsizetype>(i)];  // in creation order
    EXPECT_EQ(button->objectName(), QStringLiteral("button-%1").arg(wanted.Id));
    EXPECT_EQ(button->text().toStdString(), wanted.Text);
    EXPECT_EQ(button->geometry(), QRect(wanted.X, wanted.Y, wanted.Width, wanted.Height))
        << wanted.Id;
    EXPECT_FALSE(button->isDefault()) << wanted.Id;
    // Qt turns autoDefault on for push buttons inside a dialog, and such a button would react to
    // Enter once focused.
    EXPECT_FALSE(button->autoDefault()) << wanted.Id;
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus) << wanted.Id;
  }
}

TEST_F(ProgramTest, ButtonTextsFitTheirButtonsInTheFixedFont) {
  const TWindow* main = Live().MainWindow();
  for (QPushButton* button : HostOf(main)->Client()->findChildren<QPushButton*>()) {
    EXPECT_EQ(button->font().family(), "DejaVu Sans");
    EXPECT_EQ(button->font().pixelSize(), 12);
    const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
    // Leaves at least 8 pixels beside the text: a text 92 pixels wide needs a button of 100.
    EXPECT_LE(textWidth + 8, button->width()) << button->text().toStdString();
  }
  EXPECT_EQ(HostOf(main)->MenuBar()->font().pixelSize(), 12);
}

TEST_F(ProgramTest, MenuItemsKeepTheirTextsExactly) {
  Click(Live().MainWindow(),
        Cmd::OpenRegression);  // the regression screen's "Number to Test"
  // The ids follow the numbers from 1 on, so the first id plus 7 is number 8, whose text keeps its
  // two leading blanks.
  QAction* eight = Action(Live().TopWindow(), Cmd::NumberToTestFirst + 7);
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eight->text(), "  8");
}

}  // namespace
