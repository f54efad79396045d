#include <QMenu>
#include <QPointer>
#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "dates/date_selection.h"
#include "entry/data_entry_screen.h"
#include "gui_fixture.h"
#include "model/draw_history.h"
#include "platform/raster/palette.h"
#include "shell/selectors.h"
#include "support/live_session.h"

namespace {

// The keyboard as a user has it: every key goes to the active program window's focus
// widget, or to the window itself while no widget has the focus.
class KeyboardTest : public ProgramTest {
 protected:
  static void Key(QWidget* frame, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(frame, nullptr);
    QWidget* target = frame->focusWidget() != nullptr ? frame->focusWidget() : frame;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    SettleEvents();
  }
  void KeyTop(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    Key(TopFrame(), key, modifiers);
  }
  QPushButton* Focused() const {
    return qobject_cast<QPushButton*>(TopFrame() != nullptr ? TopFrame()->focusWidget() : nullptr);
  }
  // The button the keyboard is on: focused and with its focus frame showing.
  int FocusedId() const {
    QPushButton* b = Focused();
    return b != nullptr && b->hasFocus() && TopFrame()->testAttribute(Qt::WA_KeyboardFocusChange)
               ? b->objectName().mid(7).toInt()
               : 0;
  }
  // Tab until the keyboard is on button `id` of the top window.
  void TabTo(int id) {
    for (int i = 0; i < 12 && FocusedId() != id; ++i) KeyTop(Qt::Key_Tab);
    ASSERT_EQ(FocusedId(), id);
  }
  // Opens a screen from the main window with the keyboard alone: Tab to its button,
  // Enter.
  void OpenByKeyboard(const TWindow* w, int id) {
    TabTo(id);
    KeyTop(Qt::Key_Return);
    ASSERT_NE(Live().TopWindow(), w);
  }
  std::vector<std::uint32_t> Pixels() const {
    const Framebuffer& f = HostOf(Live().TopWindow())->Surface();
    return {f.Data(), f.Data() + static_cast<std::ptrdiff_t>(f.Width()) * f.Height()};
  }
};

TEST_F(KeyboardTest, TabWalksTheButtonsInCreationOrderAndShiftTabBack) {
  const TWindow* main = Live().MainWindow();
  ASSERT_EQ(FocusedId(), main->Buttons.front().Id);
  std::vector<int> walked;
  for (std::size_t i = 0; i < main->Buttons.size(); ++i) {
    KeyTop(Qt::Key_Tab);
    walked.push_back(FocusedId());
  }
  std::vector<int> wanted;
  for (std::size_t i = 1; i < main->Buttons.size(); ++i) wanted.push_back(main->Buttons[i].Id);
  wanted.push_back(main->Buttons.front().Id);  // and round again
  EXPECT_EQ(walked, wanted);
  // The focus frame shows: Qt draws it once the focus came by the keyboard.
  EXPECT_TRUE(MainFrame()->testAttribute(Qt::WA_KeyboardFocusChange));

  KeyTop(Qt::Key_Backtab);
  EXPECT_EQ(FocusedId(), main->Buttons.back().Id);
}

TEST_F(KeyboardTest, ShiftTabOnAScreenFirstReachesItsLastButton) {
  Click(Live().MainWindow(), 1002);
  KeyTop(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedId(), Live().TopWindow()->Buttons.back().Id);
}

TEST_F(KeyboardTest, AClickLeavesTheFocusWhereItWas) {
  Click(Live().MainWindow(), 1002);
  EXPECT_EQ(Live().State(), Screen::Conjunction);
  // Qt may focus the first button of an activated window unseen; the keyboard's focus
  // frame is not there.
  EXPECT_FALSE(TopFrame()->testAttribute(Qt::WA_KeyboardFocusChange));
  KeyTop(Qt::Key_Escape);
  TabTo(1002);
  Click(Live().MainWindow(), 1005);
  KeyTop(Qt::Key_Escape);
  EXPECT_EQ(FocusedId(), 1002);
}

// The main window starts with the keyboard on "Frequency Analyses": Space presses it.
TEST_F(KeyboardTest, TheFirstButtonHasTheKeyboardFromTheStart) {
  for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
    ASSERT_EQ(FocusedId(), Cmd::OpenFrequency) << key;
    EXPECT_TRUE(HostOf(Live().MainWindow())
                    ->Client()
                    ->findChild<QPushButton*>(QStringLiteral("button-1000"))
                    ->hasFocus());
    KeyTop(key);
    EXPECT_EQ(Live().State(), Screen::Frequency) << key;
    KeyTop(Qt::Key_Escape);
    ASSERT_EQ(Live().State(), Screen::Main) << key;
  }
}

// On a screen, before Tab no button is the keyboard's: Qt's unseen focus on the first
// button must not let Space or Enter press it.
TEST_F(KeyboardTest, SpaceAndEnterOnAScreenBeforeTabPressNothing) {
  Click(Live().MainWindow(), Cmd::OpenChartDate);
  KeyTop(Qt::Key_Space);
  KeyTop(Qt::Key_Return);
  EXPECT_EQ(Live().State(), Screen::ChartDate);
  EXPECT_EQ(Live().Windows().size(), 2u);
}

TEST_F(KeyboardTest, AScreenOpensAndClosesByKeysAlone) {
  OpenByKeyboard(Live().MainWindow(), 1001);
  EXPECT_EQ(Live().State(), Screen::Regression);
  KeyTop(Qt::Key_Escape);
  EXPECT_EQ(Live().State(), Screen::Main);
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButton) {
  for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    TabTo(1002);
    KeyTop(key);
    EXPECT_EQ(Live().State(), Screen::Conjunction) << key;
    KeyTop(Qt::Key_Escape);
    ASSERT_EQ(Live().State(), Screen::Main) << key;
    // Back on the main window the keyboard is where it was.
    EXPECT_EQ(FocusedId(), 1002) << key;
    KeyTop(Qt::Key_Tab);
  }
}

// Esc is each screen's Exit; the main window has no Esc (it would end the program).
// Every screen of the table, reached by the keyboard where its opener is a push
// button (Tab to it, Enter) and by its menu item otherwise.
struct EscapeCase {
  const ScreenRow* Row;
};
void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.Row->ObjectName;
}
std::vector<EscapeCase> EveryScreen() {
  std::vector<EscapeCase> cases;
  for (const ScreenRow& row : ProgramScreens()) cases.push_back({&row});
  return cases;
}
class EscapeKey : public KeyboardTest, public ::testing::WithParamInterface<EscapeCase> {
 protected:
  // Opens `row` from the top window, which is its opener's.
  void OpenFromTop(const ScreenRow& row) {
    const TWindow* opener = Live().TopWindow();
    if (Button(opener, row.Opener) != nullptr) {
      OpenByKeyboard(opener, row.Opener);
    } else {
      QAction* item = Action(opener, row.Opener);
      ASSERT_NE(item, nullptr) << "no button or item " << row.Opener;
      item->trigger();
      SettleEvents();
    }
  }
};

TEST_P(EscapeKey, DoesWhatTheScreensExitDoes) {
  const ScreenRow& row = *GetParam().Row;
  if (Level(row) == 2) {
    const ScreenRow* parent = FindScreen(ProgramScreens(), row.Parent);
    ASSERT_NE(parent, nullptr);
    OpenFromTop(*parent);
  }
  OpenFromTop(row);
  ASSERT_EQ(Live().State(), row.State);
  const int draws = Live().Draws.Count();
  KeyTop(Qt::Key_Escape);
  EXPECT_EQ(Live().State(), row.Parent);
  EXPECT_EQ(Live().Draws.Count(), draws);  // "Exit without Saving" stores nothing
  EXPECT_FALSE(system_.QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, EscapeKey, ::testing::ValuesIn(EveryScreen()),
                         [](const auto& info) {
                           std::string name(info.param.Row->ObjectName);
                           std::erase_if(name, [](char c) { return std::isalnum(c) == 0; });
                           return name;
                         });

TEST_F(KeyboardTest, EscapeOnTheMainWindowKeepsTheProgram) {
  KeyTop(Qt::Key_Escape);
  EXPECT_FALSE(system_.QuitRequested());
  EXPECT_EQ(Live().Windows().size(), 1u);
}

// F1 opens the window's own help item; the main window, which has a help item for
// every screen and none of its own, opens its "Help" menu.
TEST_F(KeyboardTest, F1OpensTheScreensOwnHelp) {
  struct Case {
    std::vector<int> Clicks;
    std::string Dialog;
  };
  const std::vector<Case> cases = {{{1002}, "dialog-DIALOG_3"},
                                   {{1001}, "dialog-DIALOG_2"},
                                   {{1006}, "dialog-DIALOG_7a"},
                                   {{1006, 1020}, "dialog-DIALOG_7b"}};
  for (const Case& c : cases) {
    for (int id : c.Clicks) Click(Live().TopWindow(), id);
    std::string seen;
    WhenModalAppears([&seen](QWidget* modal) {
      if (modal == nullptr) return;
      seen = modal->objectName().toStdString();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    KeyTop(Qt::Key_F1);
    EXPECT_EQ(seen, c.Dialog);
    while (Live().State() != Screen::Main) KeyTop(Qt::Key_Escape);
  }
}

TEST_F(KeyboardTest, F1OnAGrayedHelpItemOpensNothing) {
  Click(Live().MainWindow(), 1004);
  TWindow* dateScreen = Live().TopWindow();
  Click(dateScreen, 1020);
  ASSERT_FALSE(dateScreen->IsMenuItemEnabled(1131));
  bool came = false;
  WhenModalAppears([&came](QWidget* modal) {
    came = modal != nullptr;
    if (modal != nullptr) QTest::keyClick(modal, Qt::Key_Escape);
  });
  Key(FrameOf(dateScreen), Qt::Key_F1);
  EXPECT_FALSE(came);
  QApplication::processEvents();
}

QMenu* OpenPopup(QWidget* frame) {
  auto* bar = frame->findChild<QMenuBar*>(QStringLiteral("menubar"));
  return bar != nullptr && bar->activeAction() != nullptr ? bar->activeAction()->menu() : nullptr;
}

void ClosePopups() {
  while (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) popup->close();
  SettleEvents();
}

TEST_F(KeyboardTest, AltAndAFirstLetterOpenAMenuPopup) {
  KeyTop(Qt::Key_H, Qt::AltModifier);
  QMenu* popup = OpenPopup(MainFrame());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title(), "Help");
  EXPECT_TRUE(popup->isVisible());
  ClosePopups();

  KeyTop(Qt::Key_A, Qt::AltModifier);
  ASSERT_NE(OpenPopup(MainFrame()), nullptr);
  EXPECT_EQ(OpenPopup(MainFrame())->title(), "About");
  ClosePopups();

  KeyTop(Qt::Key_F1);
  ASSERT_NE(OpenPopup(MainFrame()), nullptr);
  EXPECT_EQ(OpenPopup(MainFrame())->title(), "Help");
  ClosePopups();
}

// A popup opened by its letter has its first item chosen: Enter takes it at once.
TEST_F(KeyboardTest, EnterTakesTheFirstItemOfAPopupOpenedByItsLetter) {
  KeyTop(Qt::Key_S, Qt::AltModifier);
  QMenu* popup = OpenPopup(MainFrame());
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->activeAction(), nullptr);
  EXPECT_EQ(popup->activeAction()->text(), "Chance Check");
  QTest::keyClick(popup, Qt::Key_Return);
  SettleEvents();
  EXPECT_EQ(Live().State(), Screen::ChanceCheck);
  KeyTop(Qt::Key_Escape);
  EXPECT_EQ(Live().State(), Screen::Main);
}

TEST_F(KeyboardTest, TwoMenusOfOneLetterOpenInTurn) {
  Click(Live().MainWindow(), 1004);
  KeyTop(Qt::Key_G, Qt::AltModifier);
  ASSERT_NE(OpenPopup(TopFrame()), nullptr);
  EXPECT_EQ(OpenPopup(TopFrame())->title(), "Go Back");
  // The popup holds the keyboard now; Alt+G reaches the frame again once it is shut,
  // as a user's second Alt+G does after the first popup is closed by it.
  Key(TopFrame(), Qt::Key_G, Qt::AltModifier);
  ASSERT_NE(OpenPopup(TopFrame()), nullptr);
  EXPECT_EQ(OpenPopup(TopFrame())->title(), "Go Forward");
  ClosePopups();
}

// Closing a popup, however it is closed, gives the keyboard back to the button that
// had it, on the main window and on a screen.
TEST_F(KeyboardTest, ClosingAMenuGivesTheKeyboardBack) {
  TabTo(1003);
  for (const int letter : {Qt::Key_H, Qt::Key_A, Qt::Key_S}) {
    KeyTop(letter, Qt::AltModifier);
    ASSERT_NE(OpenPopup(MainFrame()), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    SettleEvents();
    // Esc may leave the bar's titles walked by keys; a second Esc leaves the bar.
    if (QApplication::focusWidget() != nullptr &&
        qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    SettleEvents();
    EXPECT_EQ(FocusedId(), 1003) << letter;
  }
  // A popup shut by a click elsewhere too; and Space then presses the button at once.
  KeyTop(Qt::Key_H, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QApplication::activePopupWidget()->close();
  SettleEvents();
  EXPECT_EQ(FocusedId(), 1003);
  KeyTop(Qt::Key_Space);
  EXPECT_EQ(Live().State(), Screen::Overdue);

  TabTo(1013);
  KeyTop(Qt::Key_H, Qt::AltModifier);
  ASSERT_NE(OpenPopup(TopFrame()), nullptr);
  ClosePopups();
  EXPECT_EQ(FocusedId(), 1013);
}

// A popup whose first item is itself a popup ("Number to Test"): opened by its letter,
// the first item is chosen, the submenu Qt then opens has its first number chosen, and
// Enter takes it.
TEST_F(KeyboardTest, AltLetterChoosesTheFirstItemOfTheFirstSubmenu) {
  Click(Live().MainWindow(), Cmd::OpenRegression);
  Live().Chosen.TestedNumber = 20;
  KeyTop(Qt::Key_N, Qt::AltModifier);
  QMenu* popup = OpenPopup(TopFrame());
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->activeAction(), nullptr);
  QMenu* first = popup->activeAction()->menu();
  ASSERT_NE(first, nullptr);
  // Qt opens the chosen submenu after a short delay.
  for (int i = 0; i < 50 && !first->isVisible(); ++i) QTest::qWait(20);
  SettleEvents();
  ASSERT_TRUE(first->isVisible());
  ASSERT_NE(first->activeAction(), nullptr);
  EXPECT_EQ(first->activeAction()->text(), "1");
  QTest::keyClick(first, Qt::Key_Return);
  SettleEvents();
  EXPECT_EQ(Live().Chosen.TestedNumber, 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The arrows on the main window move the keyboard to the neighbouring button by place
// (the README's table); at an edge it stays; no arrow presses anything.
TEST_F(KeyboardTest, ArrowsOnTheMainWindowMoveByPlace) {
  struct Step {
    int Key;
    int Then;
  };
  const Step walk[] = {
      {Qt::Key_Up, 1000},    {Qt::Key_Left, 1000},  {Qt::Key_Down, 1001}, {Qt::Key_Down, 1002},
      {Qt::Key_Down, 1003},  {Qt::Key_Down, 1004},  {Qt::Key_Down, 1004}, {Qt::Key_Right, 1009},
      {Qt::Key_Up, 1006},    {Qt::Key_Up, 1007},    {Qt::Key_Up, 1008},   {Qt::Key_Up, 1005},
      {Qt::Key_Up, 1005},    {Qt::Key_Right, 1005}, {Qt::Key_Left, 1010}, {Qt::Key_Up, 1010},
      {Qt::Key_Right, 1008}, {Qt::Key_Left, 1010},  {Qt::Key_Left, 1001}, {Qt::Key_Right, 1010},
      {Qt::Key_Down, 1002},  {Qt::Key_Right, 1007}, {Qt::Key_Left, 1002}};
  ASSERT_EQ(FocusedId(), 1000);
  for (const Step& s : walk) {
    KeyTop(s.Key);
    EXPECT_EQ(FocusedId(), s.Then) << "key " << s.Key;
    ASSERT_EQ(Live().State(), Screen::Main);
    ASSERT_FALSE(system_.QuitRequested());
  }
  // Onto "Exit Program" and past it: arrows never press it.
  KeyTop(Qt::Key_Up);
  KeyTop(Qt::Key_Up);
  KeyTop(Qt::Key_Right);
  EXPECT_EQ(FocusedId(), 1010);
  KeyTop(Qt::Key_Down);
  EXPECT_FALSE(system_.QuitRequested());
  EXPECT_EQ(Live().State(), Screen::Main);
}

// The keys of the mouse areas go through the clicks' own rules, so the pixels come
// out as the mouse would leave them.
TEST_F(KeyboardTest, ConjunctionArrowsStepTheNumberAsClicksDo) {
  Click(Live().MainWindow(), 1002);
  Live().Chosen.TestedNumber = 1;
  HostOf(Live().TopWindow())->EraseAndPaintWhole();
  SettleEvents();
  KeyTop(Qt::Key_Left);  // already the first: stands still
  EXPECT_EQ(Live().Chosen.TestedNumber, 1);
  KeyTop(Qt::Key_Right);
  KeyTop(Qt::Key_Right);
  EXPECT_EQ(Live().Chosen.TestedNumber, 3);
  const std::vector<std::uint32_t> byKeys = Pixels();

  Live().Chosen.TestedNumber = 1;
  HostOf(Live().TopWindow())->EraseAndPaintWhole();
  SettleEvents();
  QTest::mouseClick(HostOf(Live().TopWindow())->Client(), Qt::LeftButton, {},
                    QPoint(16 * 3 + 50, 100));
  SettleEvents();
  EXPECT_EQ(Live().Chosen.TestedNumber, 3);
  EXPECT_TRUE(Pixels() == byKeys);

  Live().Chosen.TestedNumber = 35;
  KeyTop(Qt::Key_Right);
  EXPECT_EQ(Live().Chosen.TestedNumber, 35);
}

TEST_F(KeyboardTest, PatternsArrowsStepTheRowAsPressesDo) {
  Click(Live().MainWindow(), 1005);
  Live().Chosen.TestedNumber = 12;
  HostOf(Live().TopWindow())->EraseAndPaintWhole();
  SettleEvents();
  KeyTop(Qt::Key_Up);
  KeyTop(Qt::Key_Up);
  KeyTop(Qt::Key_Up);
  KeyTop(Qt::Key_Up);
  KeyTop(Qt::Key_Up);
  KeyTop(Qt::Key_Down);
  EXPECT_EQ(Live().Chosen.TestedNumber, 8);
  const std::vector<std::uint32_t> byKeys = Pixels();

  Live().Chosen.TestedNumber = 12;
  HostOf(Live().TopWindow())->EraseAndPaintWhole();
  SettleEvents();
  // 12 -> 7 by a press, then 8: the same two steps a user's mouse takes.
  for (int y : {9 * 7 + 30, 9 * 8 + 30}) {
    QTest::mouseClick(HostOf(Live().TopWindow())->Client(), Qt::LeftButton, {}, QPoint(300, y));
    SettleEvents();
  }
  EXPECT_EQ(Live().Chosen.TestedNumber, 8);
  EXPECT_TRUE(Pixels() == byKeys);
}

TEST_F(KeyboardTest, DateKeysAreTheNavigationButtons) {
  struct Case {
    int Key;
    int Button;
  };
  const Case cases[] = {{Qt::Key_Left, 1021}, {Qt::Key_Right, 1022}, {Qt::Key_Up, 1023},
                        {Qt::Key_Down, 1024}, {Qt::Key_Home, 1025},  {Qt::Key_End, 1026}};
  Click(Live().MainWindow(), 1007);  // trend date screen, from draw 0
  for (const Case& c : cases) {
    Live().Chosen.Date = DateChoice{400, Live().Chosen.Date.Limit, Live().Chosen.Date.Row,
                                    Live().Chosen.Date.EntryCount};
    HostOf(Live().TopWindow())->EraseAndPaintWhole();
    SettleEvents();
    KeyTop(c.Key);
    const int byKey = Live().Chosen.Date.Selected;
    const std::vector<std::uint32_t> keyPixels = Pixels();

    Live().Chosen.Date = DateChoice{400, Live().Chosen.Date.Limit, Live().Chosen.Date.Row,
                                    Live().Chosen.Date.EntryCount};
    HostOf(Live().TopWindow())->EraseAndPaintWhole();
    SettleEvents();
    Click(Live().TopWindow(), c.Button);
    EXPECT_EQ(byKey, Live().Chosen.Date.Selected) << c.Button;
    EXPECT_TRUE(Pixels() == keyPixels) << c.Button;
  }
}

TEST_F(KeyboardTest, HomeOnTheEntryDateScreenHasNoButtonAndDoesNothing) {
  Click(Live().MainWindow(), 1006);
  const int before = Live().Chosen.Date.Selected;
  KeyTop(Qt::Key_Home);
  EXPECT_EQ(Live().Chosen.Date.Selected, before);
  KeyTop(Qt::Key_Up);
  EXPECT_EQ(Live().Chosen.Date.Selected, before - 8);
  KeyTop(Qt::Key_End);
  EXPECT_EQ(Live().Chosen.Date.Selected, before);
}

TEST_F(KeyboardTest, ANavigationKeyWhileTheSecondLevelIsOpenChangesNothing) {
  Click(Live().MainWindow(), 1004);
  TWindow* dateScreen = Live().TopWindow();
  Click(dateScreen, 1020);
  const int before = Live().Chosen.Date.Selected;
  Key(FrameOf(dateScreen), Qt::Key_Left);
  EXPECT_EQ(Live().Chosen.Date.Selected, before);
  EXPECT_EQ(Live().State(), Screen::FrequencyChart);
}

class EntryKeys : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    Click(Live().MainWindow(), 1006);
    Click(Live().TopWindow(), 1022);  // the next draw: all slots empty
    Click(Live().TopWindow(), 1020);
    ASSERT_EQ(Live().State(), Screen::DataEntry);
  }
  TDataEntryScreen& Entry() const { return dynamic_cast<TDataEntryScreen&>(*Live().TopWindow()); }
  // The cell frame's colour of number n: its top-left corner.
  Rgb CellFrameOf(int n) const {
    const Framebuffer& f = HostOf(&Entry())->Surface();
    return f.At(41 * ((n - 1) / 7) + 75, 39 * ((n - 1) % 7) + 142);
  }
};

TEST_F(EntryKeys, TheCursorShowsOnlyOnceAKeyIsUsed) {
  const std::vector<std::uint32_t> untouched = Pixels();
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(CellFrameOf(n), Palette::DarkBlue) << n;
  KeyTop(Qt::Key_Down);  // the first key shows the cursor on 1
  EXPECT_EQ(CellFrameOf(1), Palette::Yellow);
  KeyTop(Qt::Key_Down);
  KeyTop(Qt::Key_Right);
  EXPECT_EQ(CellFrameOf(1), Palette::DarkBlue);
  EXPECT_EQ(CellFrameOf(9), Palette::Yellow);
  EXPECT_EQ(Entry().Slots(), (EntrySlots{0, 0, 0, 0, 0}));
  // Only the two cell frames changed.
  const std::vector<std::uint32_t> now = Pixels();
  std::size_t differing = 0;
  for (std::size_t i = 0; i < now.size(); ++i) differing += now[i] != untouched[i] ? 1 : 0;
  EXPECT_GT(differing, 0u);
  EXPECT_LT(differing, 2u * 4 * 38 * 3);
}

TEST_F(EntryKeys, SpaceTogglesAsAClickAndEnterSavesOnlyWhenValid) {
  const int draws = Live().Draws.Count();
  KeyTop(Qt::Key_Space);  // shows the cursor, toggles nothing
  EXPECT_EQ(Entry().Slots(), (EntrySlots{0, 0, 0, 0, 0}));
  for (int step = 0; step < 5; ++step) {
    KeyTop(Qt::Key_Space);
    KeyTop(Qt::Key_Right);
  }
  // 1, 8, 15, 22, 29 across the first row
  EXPECT_EQ(Entry().Slots(), (EntrySlots{1, 8, 15, 22, 29}));
  KeyTop(Qt::Key_Space);  // still on 29: deselects it
  EXPECT_EQ(Entry().Slots(), (EntrySlots{0, 1, 8, 15, 22}));
  KeyTop(Qt::Key_Return);  // not valid: nothing
  EXPECT_EQ(Live().State(), Screen::DataEntry);
  EXPECT_EQ(Live().Draws.Count(), draws);
  KeyTop(Qt::Key_Down);
  KeyTop(Qt::Key_Space);
  EXPECT_EQ(Entry().Slots(), (EntrySlots{1, 8, 15, 22, 30}));
  KeyTop(Qt::Key_Return);
  EXPECT_EQ(Live().State(), Screen::EntryDate);
  EXPECT_EQ(Live().Draws.Count(), draws + 1);
}

TEST_F(EntryKeys, SpaceOnTheGridAndAClickLeaveTheSamePixels) {
  KeyTop(Qt::Key_Down);  // the cursor shows on 1
  KeyTop(Qt::Key_Space);
  const std::vector<std::uint32_t> byKey = Pixels();
  ASSERT_EQ(Entry().Slots(), (EntrySlots{0, 0, 0, 0, 1}));

  Click(Live().TopWindow(), 1017);
  Click(Live().TopWindow(), 1020);
  QTest::mouseClick(HostOf(Live().TopWindow())->Client(), Qt::LeftButton, {}, QPoint(90, 160));
  SettleEvents();
  ASSERT_EQ(Entry().Slots(), (EntrySlots{0, 0, 0, 0, 1}));
  const std::vector<std::uint32_t> byClick = Pixels();
  // The one difference is the cursor's own frame, around number 1's cell.
  for (std::size_t i = 0; i < byKey.size(); ++i) {
    if (byKey[i] == byClick[i]) continue;
    const int x = static_cast<int>(i % ClientWidth);
    const int y = static_cast<int>(i / ClientWidth);
    EXPECT_TRUE(x >= 72 && x <= 113 && y >= 139 && y <= 178) << x << "," << y;
  }
}

TEST_F(KeyboardTest, AButtonPressedByKeyAndByClickLeaveTheSamePixels) {
  struct Case {
    int OpenFromMain;
    int Button;
  };
  for (const Case c : {Case{1000, 719}, Case{1002, 720}, Case{1001, 1016}, Case{1008, 1015},
                       Case{1009, 1019}, Case{1004, 1023}}) {
    Live().Chosen.TestedNumber = 7;
    Click(Live().MainWindow(), c.OpenFromMain);
    Click(Live().TopWindow(), c.Button);
    const std::vector<std::uint32_t> byClick = Pixels();
    KeyTop(Qt::Key_Escape);

    Live().Chosen.TestedNumber = 7;
    Click(Live().MainWindow(), c.OpenFromMain);
    const TWindow* screen = Live().TopWindow();
    for (int i = 0; i < 12 && FocusedId() != c.Button; ++i) KeyTop(Qt::Key_Tab);
    ASSERT_EQ(FocusedId(), c.Button);
    KeyTop(Qt::Key_Space);
    ASSERT_EQ(Live().TopWindow(), screen);
    // The random pick differs by nature; every other screen must match exactly.
    if (c.Button != 1019) {
      EXPECT_TRUE(Pixels() == byClick) << c.Button;
    }
    KeyTop(Qt::Key_Escape);
  }
}

}  // namespace
