// The analysis screens of the latest draws, used on the real window system as a user
// would: buttons, menu items and clicks, and the in-place redraws that must not
// repaint the rest of the screen.

#include <vector>

#include "gui_fixture.h"
#include "model/random_pick.h"
#include "shell/selectors.h"
#include "support/live_session.h"

namespace {

class AnalysisScreensFlow : public ProgramTest {
 protected:
  void Open(int button, Screen state) {
    Click(Live().MainWindow(), button);
    ASSERT_EQ(Live().State(), state);
  }
  void Exit() {
    Click(Live().TopWindow(), Cmd::ExitScreen);
    ASSERT_EQ(Live().State(), Screen::Main);
  }
  void Choose(int id) {
    QAction* action = Action(Live().TopWindow(), id);
    ASSERT_NE(action, nullptr) << "no action-" << id;
    action->trigger();
    SettleEvents();
  }
  void Press(QPoint at) {
    QTest::mouseClick(HostOf(Live().TopWindow())->Client(), Qt::LeftButton, {}, at);
    SettleEvents();
  }
  std::vector<std::uint32_t> Pixels() {
    const Framebuffer& f = HostOf(Live().TopWindow())->Surface();
    return std::vector<std::uint32_t>(f.Data(), f.Data() + f.Width() * f.Height());
  }
  int Paints() { return HostOf(Live().TopWindow())->Paints(); }
};

TEST_F(AnalysisScreensFlow, RegressionStepsAndChoosesTheNumber) {
  Live().Chosen.TestedNumber = 1;
  Open(Cmd::OpenRegression, Screen::Regression);
  Click(Live().TopWindow(), Cmd::NumberDown);  // "Number DOWN" at 1 wraps to 35
  EXPECT_EQ(Live().Chosen.TestedNumber, 35);
  Click(Live().TopWindow(), Cmd::NumberUp);  // "Number UP" at 35 wraps to 1
  EXPECT_EQ(Live().Chosen.TestedNumber, 1);
  Choose(Cmd::NumberToTestFirst + 8);
  EXPECT_EQ(Live().Chosen.TestedNumber, 9);
  Exit();
}

TEST_F(AnalysisScreensFlow, ConjunctionTakesTheClickedNumberAndItsSpans) {
  Open(Cmd::OpenConjunction, Screen::Conjunction);
  EXPECT_EQ(Live().Chosen.TestSpan, 1);
  Press(QPoint(100, 200));  // over number 3's column
  EXPECT_EQ(Live().Chosen.TestedNumber, 3);
  Click(Live().TopWindow(), Cmd::SpanButtonFirst + 4);  // "12 Draws"
  EXPECT_EQ(Live().Chosen.TestSpan, 5);
  Exit();
  // The number chosen here is the tested number of the next screen.
  Open(Cmd::OpenRegression, Screen::Regression);
  EXPECT_EQ(Live().Chosen.TestedNumber, 3);
  Exit();
}

TEST_F(AnalysisScreensFlow, PatternsRedrawsTheIndicatedNumberInPlace) {
  Open(Cmd::OpenPatterns, Screen::Patterns);
  const int paints = Paints();
  const auto before = Pixels();
  Press(QPoint(300, 38 + 9 * 4 + 2));  // the fifth row: number 5
  EXPECT_EQ(Live().Chosen.TestedNumber, 5);
  EXPECT_EQ(Paints(), paints) << "a click must not repaint the screen";
  EXPECT_NE(Pixels(), before);
  Exit();
}

TEST_F(AnalysisScreensFlow, SkippingRedrawsOnlyItsTable) {
  Open(Cmd::OpenSkipping, Screen::Skipping);
  const int paints = Paints();
  auto before = Pixels();
  Choose(Cmd::NumberToTestFirst + 11);
  EXPECT_EQ(Live().Chosen.TestedNumber, 12);
  EXPECT_NE(Pixels(), before);
  before = Pixels();
  Choose(Cmd::DrawsToTestFirst + 5);  // "Since October 4, 1991"
  EXPECT_EQ(Live().Chosen.TestSpan, 6);
  EXPECT_NE(Pixels(), before);
  Click(Live().TopWindow(), Cmd::NumberUp);
  EXPECT_EQ(Live().Chosen.TestedNumber, 13);
  EXPECT_EQ(Paints(), paints) << "selector changes must not repaint the screen";
  Exit();
  Open(Cmd::OpenFrequency, Screen::Frequency);  // the next span-using screen starts on 208 draws
  EXPECT_EQ(Live().Chosen.TestSpan, 1);
  Exit();
}

TEST_F(AnalysisScreensFlow, RandomKeepsItsPickUntilANewOneIsAskedFor) {
  Open(Cmd::OpenRandom, Screen::Random);
  const auto shown = Live().Pick;
  Exit();
  Open(Cmd::OpenRandom, Screen::Random);
  EXPECT_EQ(Live().Pick, shown);
  const int paints = Paints();
  Click(Live().TopWindow(), Cmd::NewRandomNumbers);  // "Generate New Random Numbers"
  EXPECT_GT(Paints(), paints);
  for (std::uint8_t n : Live().Pick) {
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
    Live().Chosen.TestedNumber = 7;
    Open(c.Button, c.State);
    const auto before = Pixels();
    for (const QPoint& p : c.Outside) {
      Press(p);
      EXPECT_EQ(Live().Chosen.TestedNumber, 7) << c.Button << " at " << p.x() << "," << p.y();
    }
    EXPECT_EQ(Pixels(), before) << c.State;
    Live().TopWindow()->RepaintScreen();
    SettleEvents();
    EXPECT_EQ(Pixels(), before) << c.State << " after a paint";
    Exit();
  }
}

TEST_F(AnalysisScreensFlow, ANumberChosenOnPatternsIsTestedOnTheSkippingScreen) {
  Open(Cmd::OpenPatterns, Screen::Patterns);
  Press(QPoint(300, 38 + 9 * 20 + 4));  // row 21
  ASSERT_EQ(Live().Chosen.TestedNumber, 21);
  Exit();
  Open(Cmd::OpenSkipping, Screen::Skipping);
  EXPECT_EQ(Live().Chosen.TestedNumber, 21);
  Exit();
}

}  // namespace
