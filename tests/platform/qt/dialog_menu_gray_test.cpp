#include <vector>

#include "gui_fixture.h"

namespace {

std::vector<int> MainHelpAndAbout() {
  std::vector<int> ids = {12};
  for (int id = 109; id <= 118; ++id) ids.push_back(id);
  return ids;
}

class HelpMenuGraying : public ProgramTest {};

struct OpenCase {
  int State;
  std::vector<int> Clicks;  // from the main window on
};

// Every screen: the main menu's help and About items are grayed while it is open, and
// enabled again once the user is back on the main window.
TEST_F(HelpMenuGraying, MainHelpAndAboutAreGrayedWhileAnyScreenIsOpen) {
  const OpenCase cases[] = {
      {1, {1000}},        {2, {1001}},        {3, {1002}},        {4, {1003}}, {5, {1004}},
      {6, {1005}},        {7, {1006}},        {8, {1007}},        {9, {1008}}, {10, {1009}},
      {11, {1004, 1020}}, {12, {1007, 1020}}, {13, {1006, 1020}},
  };
  TMainWindow* main = TAnalyzerApp::MainWindow();
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.State);
    for (int id : c.Clicks) Click(TAnalyzerApp::TopWindow(), id);
    ASSERT_EQ(ScreenState, c.State);
    for (int id : MainHelpAndAbout()) {
      QAction* action = Action(main, id);
      ASSERT_NE(action, nullptr) << id;
      EXPECT_FALSE(action->isEnabled()) << "item " << id;
    }
    // Back down to the main window, by each level's own way out.
    if (c.State >= 11) Click(TAnalyzerApp::TopWindow(), 1017);
    Click(TAnalyzerApp::TopWindow(), 1013);
    ASSERT_EQ(ScreenState, 0);
    for (int id : MainHelpAndAbout()) EXPECT_TRUE(Action(main, id)->isEnabled()) << "item " << id;
  }
}

struct DateCase {
  int OpenFromMain;
  int DateState;
  int Help;  // the date screen's own help item
  int SecondState;
  int SecondHelp;
};

TEST_F(HelpMenuGraying, ADateScreensHelpIsGrayedWhileItsSecondLevelScreenIsOpen) {
  const DateCase cases[] = {
      {1004, 5, 1131, 11, 1132},
      {1007, 8, 1161, 12, 1162},
      {1006, 7, 1151, 13, 1152},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.DateState);
    Click(TAnalyzerApp::MainWindow(), c.OpenFromMain);
    ASSERT_EQ(ScreenState, c.DateState);
    TMainWindow* date = TAnalyzerApp::TopWindow();
    ASSERT_NE(Action(date, c.Help), nullptr);
    EXPECT_TRUE(Action(date, c.Help)->isEnabled());

    Click(date, 1020);
    ASSERT_EQ(ScreenState, c.SecondState);
    EXPECT_FALSE(Action(date, c.Help)->isEnabled());
    // The second-level screen's own help works meanwhile.
    QAction* own = Action(TAnalyzerApp::TopWindow(), c.SecondHelp);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isEnabled());

    Click(TAnalyzerApp::TopWindow(), 1017);
    ASSERT_EQ(ScreenState, c.DateState);
    EXPECT_TRUE(Action(date, c.Help)->isEnabled());
    Click(date, 1013);
    ASSERT_EQ(ScreenState, 0);
  }
}

}  // namespace
