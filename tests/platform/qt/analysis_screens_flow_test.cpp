// The analysis screens of the latest draws, used on the real window system as a user
// would: buttons, menu items and clicks, and the in-place redraws that must not
// repaint the rest of the screen.

#include <vector>

#include "gui_fixture.h"
#include "model/random_pick.h"
#include "shell/selectors.h"

namespace {

class AnalysisScreensFlow : public ProgramTest {
 protected:
  void Open(int button, int state) {
    Click(TAnalyzerApp::MainWindow(), button);
    ASSERT_EQ(ScreenState, state);
  }
  void Exit() {
    Click(TAnalyzerApp::TopWindow(), 1013);
    ASSERT_EQ(ScreenState, 0);
  }
  void Choose(int id) {
    QAction* action = Action(TAnalyzerApp::TopWindow(), id);
    ASSERT_NE(action, nullptr) << "no action-" << id;
    action->trigger();
    SettleEvents();
  }
  void Press(QPoint at) {
    QTest::mouseClick(HostOf(TAnalyzerApp::TopWindow())->Client(), Qt::LeftButton, {}, at);
    SettleEvents();
  }
  std::vector<std::uint32_t> Pixels() {
    const Framebuffer& f = HostOf(TAnalyzerApp::TopWindow())->Surface();
    return std::vector<std::uint32_t>(f.Data(), f.Data() + f.Width() * f.Height());
  }
  int Paints() { return HostOf(TAnalyzerApp::TopWindow())->Paints(); }
};

TEST_F(AnalysisScreensFlow, RegressionStepsAndChoosesTheNumber) {
  TestedNumber = 1;
  Open(1001, 2);
  Click(TAnalyzerApp::TopWindow(), 1015);  // "Number DOWN" at 1 wraps to 35
  EXPECT_EQ(TestedNumber, 35);
  Click(TAnalyzerApp::TopWindow(), 1016);  // "Number UP" at 35 wraps to 1
  EXPECT_EQ(TestedNumber, 1);
  Choose(609);
  EXPECT_EQ(TestedNumber, 9);
  Exit();
}

TEST_F(AnalysisScreensFlow, ConjunctionTakesTheClickedNumberAndItsSpans) {
  Open(1002, 3);
  EXPECT_EQ(TestSpan, 1);
  Press(QPoint(100, 200));  // over number 3's column
  EXPECT_EQ(TestedNumber, 3);
  Click(TAnalyzerApp::TopWindow(), 721);  // "12 Draws"
  EXPECT_EQ(TestSpan, 5);
  Exit();
  // The number chosen here is the tested number of the next screen.
  Open(1001, 2);
  EXPECT_EQ(TestedNumber, 3);
  Exit();
}

TEST_F(AnalysisScreensFlow, PatternsRedrawsTheIndicatedNumberInPlace) {
  Open(1005, 6);
  const int paints = Paints();
  const auto before = Pixels();
  Press(QPoint(300, 38 + 9 * 4 + 2));  // the fifth row: number 5
  EXPECT_EQ(TestedNumber, 5);
  EXPECT_EQ(Paints(), paints) << "a click must not repaint the screen";
  EXPECT_NE(Pixels(), before);
  Exit();
}

TEST_F(AnalysisScreensFlow, SkippingRedrawsOnlyItsTable) {
  Open(1008, 9);
  const int paints = Paints();
  auto before = Pixels();
  Choose(612);
  EXPECT_EQ(TestedNumber, 12);
  EXPECT_NE(Pixels(), before);
  before = Pixels();
  Choose(106);  // "Since October 4, 1991"
  EXPECT_EQ(TestSpan, 6);
  EXPECT_NE(Pixels(), before);
  Click(TAnalyzerApp::TopWindow(), 1016);
  EXPECT_EQ(TestedNumber, 13);
  EXPECT_EQ(Paints(), paints) << "selector changes must not repaint the screen";
  Exit();
  Open(1000, 1);  // the next span-using screen starts on 208 draws
  EXPECT_EQ(TestSpan, 1);
  Exit();
}

TEST_F(AnalysisScreensFlow, RandomKeepsItsPickUntilANewOneIsAskedFor) {
  Open(1009, 10);
  const auto shown = RandomSet;
  Exit();
  Open(1009, 10);
  EXPECT_EQ(RandomSet, shown);
  const int paints = Paints();
  Click(TAnalyzerApp::TopWindow(), 1019);  // "Generate New Random Numbers"
  EXPECT_GT(Paints(), paints);
  for (std::uint8_t n : RandomSet) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 35);
  }
  Exit();
}

// Presses just outside the click areas change nothing, neither at once nor at the
// next paint.
TEST_F(AnalysisScreensFlow, PressesJustOutsideTheAreasChangeNothing) {
  struct Case {
    int Button, State;
    std::vector<QPoint> Outside;
  } const cases[] = {
      {1002, 3, {QPoint(59, 200), QPoint(620, 200), QPoint(300, 30), QPoint(300, 393)}},
      {1005, 6, {QPoint(300, 37), QPoint(300, 353)}},
  };
  for (const Case& c : cases) {
    TestedNumber = 7;
    Open(c.Button, c.State);
    const auto before = Pixels();
    for (const QPoint& p : c.Outside) {
      Press(p);
      EXPECT_EQ(TestedNumber, 7) << c.State << " at " << p.x() << "," << p.y();
    }
    EXPECT_EQ(Pixels(), before) << c.State;
    TAnalyzerApp::TopWindow()->RepaintScreen();
    SettleEvents();
    EXPECT_EQ(Pixels(), before) << c.State << " after a paint";
    Exit();
  }
}

TEST_F(AnalysisScreensFlow, ANumberChosenOnPatternsIsTestedOnTheSkippingScreen) {
  Open(1005, 6);
  Press(QPoint(300, 38 + 9 * 20 + 4));  // row 21
  ASSERT_EQ(TestedNumber, 21);
  Exit();
  Open(1008, 9);
  EXPECT_EQ(TestedNumber, 21);
  Exit();
}

}  // namespace
