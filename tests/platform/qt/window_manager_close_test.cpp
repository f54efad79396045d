#include <QCloseEvent>
#include <ostream>

#include "gui_fixture.h"
#include "model/draw_history.h"

namespace {

// One screen type: how it is reached and where the window manager's close leads.
struct CloseCase {
  int State;
  int OpenFromMain;  // main window button
  int OpenSecond;    // 1020 on the date screen for a second-level one, else 0
  int StateAfterClose;
  int ReenabledItem;  // the opener's menu item that comes back, 0 for none
};

void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << "state " << c.State;
}

constexpr CloseCase Cases[] = {
    {1, 1000, 0, 0, 12},       {2, 1001, 0, 0, 12},       {3, 1002, 0, 0, 12},
    {4, 1003, 0, 0, 12},       {5, 1004, 0, 0, 12},       {6, 1005, 0, 0, 12},
    {7, 1006, 0, 0, 12},       {8, 1007, 0, 0, 12},       {9, 1008, 0, 0, 12},
    {10, 1009, 0, 0, 12},      {11, 1004, 1020, 5, 1131}, {12, 1007, 1020, 8, 1161},
    {13, 1006, 1020, 7, 1151},
};

class WindowManagerClose : public ProgramTest, public ::testing::WithParamInterface<CloseCase> {
 protected:
  void Open(const CloseCase& c) {
    Click(TAnalyzerApp::MainWindow(), c.OpenFromMain);
    if (c.OpenSecond != 0) Click(TAnalyzerApp::TopWindow(), c.OpenSecond);
    ASSERT_EQ(ScreenState, c.State);
  }
};

TEST_P(WindowManagerClose, ActsAsTheScreensExit) {
  const CloseCase& c = GetParam();
  Open(c);
  const std::size_t windows = TAnalyzerApp::Windows().size();
  TWindow* opener = TAnalyzerApp::TopWindow()->Parent();
  QPointer<QWidget> screen = TopFrame();

  // What the window manager sends for its close button or Alt+F4.
  screen->close();
  SettleEvents();

  EXPECT_EQ(ScreenState, c.StateAfterClose);
  EXPECT_EQ(TAnalyzerApp::Windows().size(), windows - 1);
  EXPECT_EQ(TAnalyzerApp::TopWindow(), opener);
  EXPECT_TRUE(screen.isNull());
  EXPECT_FALSE(system_.QuitRequested());
  EXPECT_TRUE(opener->IsMenuItemEnabled(c.ReenabledItem));
  if (c.OpenSecond != 0) {
    for (int id : {301, 302, 303, 304, 401, 402, 403, 404}) {
      if (Action(opener, id) != nullptr) {
        EXPECT_TRUE(opener->IsMenuItemEnabled(id)) << id;
      }
    }
  } else {
    for (int id = 109; id <= 118; ++id) EXPECT_TRUE(opener->IsMenuItemEnabled(id)) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, WindowManagerClose, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                           return "State" + std::to_string(info.param.State);
                         });

TEST_F(ProgramTest, ClosingAScreenByTheWindowManagerStoresNothingAndKeepsTheMainWindow) {
  Click(TAnalyzerApp::MainWindow(), 1006);
  Click(TAnalyzerApp::TopWindow(), 1020);
  ASSERT_EQ(ScreenState, 13);
  const auto before = TAnalyzerApp::Windows().size();
  const auto draws = DrawCount;
  const auto history = DrawHistory;
  QCloseEvent event;
  QApplication::sendEvent(TopFrame(), &event);
  SettleEvents();
  EXPECT_FALSE(event.isAccepted()) << "the shell closes the window, not Qt";
  EXPECT_EQ(TAnalyzerApp::Windows().size(), before - 1);
  EXPECT_EQ(ScreenState, 7);
  EXPECT_EQ(DrawCount, draws);
  EXPECT_EQ(DrawHistory, history);
}

}  // namespace
