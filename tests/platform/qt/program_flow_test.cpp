/*
 * Drives the program by clicks on its main window and on a screen opened above it, then checks
 * that three views agree: the state and window list of the session Live(), the Qt frames, and the
 * quit request that system_ records. A click names a window and a command id, and the tests read
 * the result straight after it. The cases follow one cycle: a screen opens, holds back the main
 * window's commands while it is up, and on exit gives control back and leaves its frame for the
 * next screen. The last tests cover the ways the program ends.
 */
#include <algorithm>
#include <vector>

#include "gui_fixture.h"
#include "shell/selectors.h"
#include "support/live_session.h"
#include "support/menu_items.h"

namespace {

constexpr int FrequencyButton = Cmd::OpenFrequency;
constexpr int ExitProgramButton = Cmd::ExitProgram;
constexpr int ExitScreenButton = Cmd::ExitScreen;

class ProgramFlow : public ProgramTest {
 protected:
  // Two windows means the main window and the one screen above it. A failed ASSERT leaves only
  // this helper, not the test that called it, so the test still runs on to its own checks.
  void OpenFrequencyAnalyzer() {
    Click(Live().MainWindow(), FrequencyButton);
    ASSERT_EQ(Live().State(), Screen::Frequency);
    ASSERT_EQ(Live().Windows().size(), 2u);
  }
  // Asks both the Qt action and the window's own menu query, because a change that updates only
  // one of them would leave the menu on screen and the program's answer in disagreement.
  void ExpectMainMenuEnabled(bool enabled) {
    for (int id : MainMenuItems()) {
      QAction* action = Action(Live().MainWindow(), id);
      ASSERT_NE(action, nullptr) << id;
      EXPECT_EQ(action->isEnabled(), enabled) << "item " << id;
      EXPECT_EQ(Live().MainWindow()->IsMenuItemEnabled(id), enabled) << "item " << id;
    }
  }
};

TEST_F(ProgramFlow, FrequencyButtonOpensTheScreenAboveTheMainWindow) {
  OpenFrequencyAnalyzer();
  QWidget* screen = TopFrame();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(screen->objectName(), "screen-frequency");
  EXPECT_EQ(screen->windowTitle(), "Frequency Analyzer");
  // The frame has the main frame as its parent yet is a window of its own: the Qt::Dialog type
  // makes a child widget a separate top-level window.
  EXPECT_EQ(screen->parentWidget(), MainFrame());
  EXPECT_EQ(screen->windowType(), Qt::Dialog);
  EXPECT_GE(HostOf(Live().TopWindow())->Paints(), 1);
}

TEST_F(ProgramFlow, MainMenuItemsAreGrayedWhileAScreenIsOpenAndEnabledAfterExit) {
  // Checked before the screen opens, so that the gray items below are known to be the screen's
  // doing.
  ExpectMainMenuEnabled(true);
  OpenFrequencyAnalyzer();
  ExpectMainMenuEnabled(false);
  Click(Live().TopWindow(), ExitScreenButton);
  EXPECT_EQ(Live().State(), Screen::Main);
  ExpectMainMenuEnabled(true);
}

// Graying goes by item id and stops at the items. The titles on the menu bar stay enabled, so a
// popup can still be opened to see its gray items.
TEST_F(ProgramFlow, MainMenuPopupsNeverGray) {
  OpenFrequencyAnalyzer();
  QMenuBar* bar = HostOf(Live().MainWindow())->MenuBar();
  for (QAction* title : bar->actions()) {
    if (!title->isSeparator()) {
      EXPECT_TRUE(title->isEnabled()) << title->text().toStdString();
    }
  }
}

TEST_F(ProgramFlow, SpanButtonsSetTestSpanAndRepaint) {
  OpenFrequencyAnalyzer();
  QtWindowHost* host = HostOf(Live().TopWindow());
  // From the far end first, so that every click changes the span.
  for (int id = Cmd::SpanButtonLast; id >= Cmd::SpanButtonFirst; --id) {
    // Read anew before each click: the count runs on from button to button, so only a rise since
    // this point shows that this click repainted.
    const int paints = host->Paints();
    Click(Live().TopWindow(), id);
    // The span is the button's place in its range, counted from 1: the first button gives 0 + 1 =
    // 1, the next one 2.
    EXPECT_EQ(Live().Chosen.TestSpan, id - Cmd::SpanButtonFirst + 1) << "button " << id;
    EXPECT_GT(host->Paints(), paints) << "button " << id;
  }
}

TEST_F(ProgramFlow, ExitReturnsToTheMainWindow) {
  OpenFrequencyAnalyzer();
  // QPointer turns null when its widget is deleted, so the checks after the exit never follow a
  // dangling pointer.
  QPointer<QWidget> screen = TopFrame();
  QPointer<QWidget> client = HostOf(Live().TopWindow())->Client();
  Click(Live().TopWindow(), ExitScreenButton);
  EXPECT_EQ(Live().State(), Screen::Main);
  EXPECT_EQ(Live().Windows().size(), 1u);
  EXPECT_TRUE(client.isNull()) << "the screen's widgets are deleted";
  // Its frame is kept, hidden, for the next screen.
  EXPECT_TRUE(screen.isNull() || !screen->isVisible());
  EXPECT_TRUE(MainFrame()->isVisible());
  EXPECT_FALSE(system_.QuitRequested());
}

// The next screen over the main window takes over the closed one's frame, native
// window and all, and shows nothing of it: its own name, caption, buttons and menu.
TEST_F(ProgramFlow, TheNextScreenTakesOverTheClosedOnesFrameEmptied) {
  OpenFrequencyAnalyzer();
  QPointer<QWidget> frame = TopFrame();
  const WId native = frame->windowHandle()->winId();
  Click(Live().TopWindow(), ExitScreenButton);
  Click(Live().MainWindow(), Cmd::OpenRegression);
  ASSERT_EQ(Live().State(), Screen::Regression);
  // Had the old frame been deleted, frame would be null here and the test would stop before using
  // it.
  ASSERT_EQ(TopFrame(), frame.data());
  EXPECT_EQ(frame->windowHandle()->winId(), native);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->objectName(), "screen-regression");
  EXPECT_EQ(frame->windowTitle(), "Regression Analyzer");
  EXPECT_EQ(
      frame->findChildren<QWidget*>(QStringLiteral("client"), Qt::FindDirectChildrenOnly).size(),
      1);
  EXPECT_EQ(frame->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly).size(), 1);
  EXPECT_EQ(frame->actions().size(), 3) << "one picture menu";
  std::vector<int> ids;
  for (const ButtonSpec& b : Live().TopWindow()->Buttons) ids.push_back(b.Id);
  // Object names have the form "button-42". mid(7) drops the seven characters of "button-" and
  // leaves the id, so a button of the closed screen shows up as an id missing from ids.
  for (QPushButton* button :
       HostOf(Live().TopWindow())->Client()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(std::find(ids.begin(), ids.end(), button->objectName().mid(7).toInt()) != ids.end())
        << button->objectName().toStdString();
  EXPECT_EQ(HostOf(Live().TopWindow())->Client()->findChildren<QPushButton*>().size(), ids.size());
  // The screen above did not make the main window's widgets native windows.
  for (QWidget* child : MainFrame()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The screen's frame is itself a direct child of the main frame, and as a window it rightly
    // has a native handle, so it is left out.
    if (!child->isWindow()) {
      EXPECT_FALSE(child->testAttribute(Qt::WA_NativeWindow)) << child->objectName().toStdString();
    }
  }
  Click(Live().TopWindow(), ExitScreenButton);
  EXPECT_EQ(Live().State(), Screen::Main);
}

// The main window's pictures are made beside Qt's set-up and handed over: the new
// window paints into them, and only the one window after the hand-over takes them.
TEST_F(ProgramFlow, TheNextNewWindowPaintsIntoThePicturesHandedOver) {
  // The fixture's session already has a main window. It must be gone before the hand-over, so that
  // the next window made is the main window of the new start.
  Live().Shutdown();
  SettleEvents();
  WindowPictures pictures = NewWindowPictures();
  // The address is noted before the move, since pictures no longer owns the buffer afterwards.
  // Finding the same address in the new host proves that the pixels were taken over, not copied.
  const std::uint32_t* surface = pictures.Surface.Data();
  system_.UsePicturesForNextWindow(std::move(pictures));
  ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
  SettleEvents();
  EXPECT_EQ(HostOf(Live().MainWindow())->Surface().Data(), surface);
  EXPECT_TRUE(MainFrame()->isVisible());
  OpenFrequencyAnalyzer();
  EXPECT_NE(HostOf(Live().TopWindow())->Surface().Data(), surface);
}

TEST_F(ProgramFlow, ExitProgramIsIgnoredWhileAScreenIsOpen) {
  OpenFrequencyAnalyzer();
  Click(Live().MainWindow(), ExitProgramButton);
  EXPECT_FALSE(system_.QuitRequested());
  EXPECT_EQ(Live().State(), Screen::Frequency);
  EXPECT_TRUE(TopFrame()->isVisible());
}

TEST_F(ProgramFlow, ExitProgramEndsTheProgramWithCodeZeroFromTheMainWindow) {
  Click(Live().MainWindow(), ExitProgramButton);
  EXPECT_TRUE(system_.QuitRequested());
  EXPECT_EQ(system_.QuitCode(), 0);
  EXPECT_FALSE(MainFrame()->isVisible());
}

TEST_F(ProgramFlow, ASecondMainWindowButtonIsIgnoredWhileAScreenIsOpen) {
  OpenFrequencyAnalyzer();
  QWidget* screen = TopFrame();
  for (int id = Cmd::OpenScreenFirst; id <= Cmd::OpenScreenLast; ++id) {
    Click(Live().MainWindow(), id);
    EXPECT_EQ(Live().State(), Screen::Frequency) << "button " << id;
    EXPECT_EQ(Live().Windows().size(), 2u) << "button " << id;
    EXPECT_EQ(TopFrame(), screen) << "button " << id;
  }
}

// Unlike the exit button, which is ignored while a screen is open, closing the main frame itself
// ends the program from here too.
TEST_F(ProgramFlow, ClosingTheMainWindowEndsTheProgramInAnyState) {
  OpenFrequencyAnalyzer();
  MainFrame()->close();
  SettleEvents();
  EXPECT_TRUE(system_.QuitRequested());
  EXPECT_EQ(system_.QuitCode(), 0);
}

}  // namespace
