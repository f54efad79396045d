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
  void Open(int button, Screen state) {
    Click(TAnalyzerApp::MainWindow(), button);
    ASSERT_EQ(ScreenState, state);
  }
  void Exit() {
    Click(TAnalyzerApp::TopWindow(), Cmd::ExitScreen);
    ASSERT_EQ(ScreenState, Screen::Main);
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
  Open(Cmd::OpenRegression, Screen::Regression);
  Click(TAnalyzerApp::TopWindow(), Cmd::NumberDown);  // "Number DOWN" at 1 wraps to 35
  EXPECT_EQ(TestedNumber, 35);
  Click(TAnalyzerApp::TopWindow(), Cmd::NumberUp);  // "Number UP" at 35 wraps to 1
  EXPECT_EQ(TestedNumber, 1);
  Choose(Cmd::NumberToTestFirst + 8);
  EXPECT_EQ(TestedNumber, 9);
  Exit();
}

TEST_F(AnalysisScreensFlow, ConjunctionTakesTheClickedNumberAndItsSpans) {
  Open(Cmd::OpenConjunction, Screen::Conjunction);
  EXPECT_EQ(TestSpan, 1);
  Press(QPoint(100, 200));  // over number 3's column
  EXPECT_EQ(TestedNumber, 3);
  Click(TAnalyzerApp::TopWindow(), Cmd::SpanButtonFirst + 4);  // "12 Draws"
  EXPECT_EQ(TestSpan, 5);
  Exit();
  // The number chosen here is the tested number of the next screen.
  Open(Cmd::OpenRegression, Screen::Regression);
  EXPECT_EQ(TestedNumber, 3);
  Exit();
}

TEST_F(AnalysisScreensFlow, PatternsRedrawsTheIndicatedNumberInPlace) {
  Open(Cmd::OpenPatterns, Screen::Patterns);
  const int paints = Paints();
  const auto before = Pixels();
  Press(QPoint(300, 38 + 9 * 4 + 2));  // the fifth row: number 5
  EXPECT_EQ(TestedNumber, 5);
  EXPECT_EQ(Paints(), paints) << "a click must not repaint the screen";
  EXPECT_NE(Pixels(), before);
  Exit();
}

TEST_F(AnalysisScreensFlow, SkippingRedrawsOnlyItsTable) {
  Open(Cmd::OpenSkipping, Screen::Skipping);
  const int paints = Paints();
  auto before = Pixels();
  Choose(Cmd::NumberToTestFirst + 11);
  EXPECT_EQ(TestedNumber, 12);
  EXPECT_NE(Pixels(), before);
  before = Pixels();
  Choose(Cmd::DrawsToTestFirst + 5);  // "Since October 4, 1991"
  EXPECT_EQ(TestSpan, 6);
  EXPECT_NE(Pixels(), before);
  Click(TAnalyzerApp::TopWindow(), Cmd::NumberUp);
  EXPECT_EQ(TestedNumber, 13);
  EXPECT_EQ(Paints(), paints) << "selector changes must not repaint the screen";
  Exit();
  Open(Cmd::OpenFrequency, Screen::Frequency);  // the next span-using screen starts on 208 draws
  EXPECT_EQ(TestSpan, 1);
  Exit();
}

TEST_F(AnalysisScreensFlow, RandomKeepsItsPickUntilANewOneIsAskedFor) {
  Open(Cmd::OpenRandom, Screen::Random);
  const auto shown = RandomSet;
  Exit();
  Open(Cmd::OpenRandom, Screen::Random);
  EXPECT_EQ(RandomSet, shown);
  const int paints = Paints();
  Click(TAnalyzerApp::TopWindow(), Cmd::NewRandomNumbers);  // "Generate New Random Numbers"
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
    int Button;
    Screen State;
    std::vector<QPoint> Outside;
  } const cases[] = {
      {Cmd::OpenConjunction,
       Screen::Conjunction,
       {QPoint(59, 200), QPoint(620, 200), QPoint(300, 30), QPoint(300, 393)}},
      {Cmd::OpenPatterns, Screen::Patterns, {QPoint(300, 37), QPoint(300, 353)}},
  };
  for (const Case& c : cases) {
    TestedNumber = 7;
    Open(c.Button, c.State);
    const auto before = Pixels();
    for (const QPoint& p : c.Outside) {
      Press(p);
      EXPECT_EQ(TestedNumber, 7) << c.Button << " at " << p.x() << "," << p.y();
    }
    EXPECT_EQ(Pixels(), before) << c.State;
    TAnalyzerApp::TopWindow()->RepaintScreen();
    SettleEvents();
    EXPECT_EQ(Pixels(), before) << c.State << " after a paint";
    Exit();
  }
}

TEST_F(AnalysisScreensFlow, ANumberChosenOnPatternsIsTestedOnTheSkippingScreen) {
  Open(Cmd::OpenPatterns, Screen::Patterns);
  Press(QPoint(300, 38 + 9 * 20 + 4));  // row 21
  ASSERT_EQ(TestedNumber, 21);
  Exit();
  Open(Cmd::OpenSkipping, Screen::Skipping);
  EXPECT_EQ(TestedNumber, 21);
  Exit();
}

}  // namespace
