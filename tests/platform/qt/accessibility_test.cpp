/*
 * Checks what a screen reader would be told about the program's windows, screens and dialogs. Walk
 * flattens the accessible tree into Nodes, NamesOf picks the names of one role from them, and the
 * tests compare these with the live session's button lists or with expected phrases. One
 * parameterized test is run for a table of screens, each reached by its ids from the main window.
 * Further tests check that the words follow a click and that a modal dialog exposes its texts.
 */
#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "shell/selectors.h"
#include "support/live_session.h"

namespace {

// Holds copied values and no interface pointer, so a list of nodes can still be read after the
// dialog it came from has closed.
struct Node {
  QAccessible::Role Role;
  std::string Name;
  bool Checkable = false;  // the entry grid's numbers: toggles, not push buttons
};

// Every accessible object under `root`, depth first, as a screen reader walks them.
std::vector<Node> Walk(QAccessibleInterface* root) {
  std::vector<Node> nodes;
  // A named std::function, because the lambda has to call itself for the children.
  std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* a) {
    // A null or invalid object is skipped together with everything below it.
    if (a == nullptr || !a->isValid()) return;
    nodes.push_back(
        {a->role(), a->text(QAccessible::Name).toStdString(), a->state().checkable != 0});
    for (int i = 0; i < a->childCount(); ++i) visit(a->child(i));
  };
  visit(root);
  return nodes;
}

// Keeps the order of the walk and leaves out checkable nodes, so the entry grid's toggles do not
// mix with the real push buttons.
std::vector<std::string> NamesOf(const std::vector<Node>& nodes, QAccessible::Role role) {
  std::vector<std::string> names;
  for (const Node& n : nodes)
    if (n.Role == role && !n.Checkable) names.push_back(n.Name);
  return names;
}

class AccessibilityTest : public ProgramTest {
 protected:
  void SetUp() override {
    // Comes before the base SetUp so that the accessibility support is in place before the fixture
    // prepares the program.
    InstallAccessibility();
    ProgramTest::SetUp();
  }
  static QAccessibleInterface* Of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
};

TEST_F(AccessibilityTest, TheMainWindowIsAFrameWithItsButtonsByText) {
  QAccessibleInterface* main = Of(MainFrame());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->role(), QAccessible::Window);  // a "frame" to the desktop's reader
  EXPECT_EQ(main->text(QAccessible::Name).toStdString(), "Veltora 'Pentivo' Lottery Analyzer");
  const std::vector<Node> nodes = Walk(main);
  std::vector<std::string> wanted;
  // The lists are compared as vectors, so a missing, extra or reordered button fails as well as a
  // wrong text.
  for (const ButtonSpec& b : Live().MainWindow()->Buttons) wanted.push_back(b.Text);
  EXPECT_EQ(NamesOf(nodes, QAccessible::PushButton), wanted);
  EXPECT_EQ(NamesOf(nodes, QAccessible::MenuBar).size(), 1u);
  for (const Node& n : nodes) EXPECT_NE(n.Role, QAccessible::Client) << n.Name;  // no "filler"
}

// One row per screen: how it is reached, what its words must hold.
struct ScreenCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* Name;
  // Ids used in order, each on the window that is on top by then: {1004, 1020} opens the date
  // selection and then uses 1020 there.
  std::vector<int> Clicks;
  const char* Caption;
  // Phrases searched for in the joined labels; a "\n" in one ties it to the start or end of a
  // label.
  std::vector<std::string> Says;
};

class ScreenWords : public AccessibilityTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenWords, TheScreenIsADialogThatSaysWhatItShows) {
  const ScreenCase& c = GetParam();
  // Set before the screen is opened, since several rows expect the words for number 1.
  Live().Chosen.TestedNumber = 1;
  // A button, or where the window has none of that id a menu item ("Statistics").
  for (int id : c.Clicks) {
    if (Button(Live().TopWindow(), id) != nullptr) {
      Click(Live().TopWindow(), id);
    } else if (QAction* item = Action(Live().TopWindow(), id)) {
      // Events are settled here so that the next id, or the checks below, meet the window this
      // item opened.
      item->trigger();
      SettleEvents();
    }
  }
  QAccessibleInterface* screen = Of(TopFrame());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->role(), QAccessible::Dialog);
  EXPECT_EQ(screen->text(QAccessible::Name).toStdString(), c.Caption);
  const std::vector<Node> nodes = Walk(screen);
  std::string words;
  // Each label ends in a newline, so "\n6 with it: 7\n" matches one whole label and cannot be met
  // by "26 with it: 7". A leading "\n" also means that some label must come before it.
  for (const std::string& label : NamesOf(nodes, QAccessible::StaticText)) words += label + "\n";
  for (const std::string& said : c.Says)
    EXPECT_NE(words.find(said), std::string::npos) << "\"" << said << "\" not in:\n" << words;
  std::vector<std::string> wanted;
  for (const ButtonSpec& b : Live().TopWindow()->Buttons) wanted.push_back(b.Text);
  EXPECT_EQ(NamesOf(nodes, QAccessible::PushButton), wanted);
  for (const Node& n : nodes) EXPECT_NE(n.Role, QAccessible::Client) << n.Name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ScreenWords,
    ::testing::Values(
        ScreenCase{
            "Frequency", {1000}, "Frequency Analyzer", {"Past Year - 208 Draws", "\n1 drawn "}},
        ScreenCase{"Regression",
                   {1001},
                   "Regression Analyzer",
                   {"Tested Number: 1", "Past 208 Draws: Reg.Factor=", "Past 12 Draws"}},
        // The delivered history: number 1 in 29 of the latest 208 draws, 6 seven
        // times with it, 29 never.
        ScreenCase{"Conjunction",
                   {1002},
                   "Conjunction Analyzer",
                   {"Number: 1, drawn 29 Times", "\n6 with it: 7\n", "\n29 with it: 0\n"}},
        ScreenCase{"Overdue", {1003}, "'OVERDUE' Chart", {"from 0 (HOT) to 10 (COLD)", "\n35: "}},
        ScreenCase{"ChartDate",
                   {1004},
                   "Frequency Chart - Select Date",
                   {"Friday May  2, 1997", "Numbers: 2 12 16 27 28"}},
        ScreenCase{"Patterns", {1005}, "Patterns", {"Indicated Number: 1", "Drawn 29 times"}},
        ScreenCase{
            "EntryDate", {1006}, "Enter New or Change Old Data - Select Date", {"May  2, 1997"}},
        ScreenCase{"TrendDate",
                   {1007},
                   "Archives - Trend Graph Select Date",
                   {"Friday October  4, 1991", "Numbers: 7 11 17 22 34"}},
        ScreenCase{
            "Skipping", {1008}, "Skipping Habit Table", {"Tested Number: 1", "draws skipped: "}},
        ScreenCase{"Random", {1009}, "Random Numbers Generator", {"Random Numbers: "}},
        ScreenCase{"FrequencyChart", {1004, 1020}, "Frequency Chart", {"To: ", "\n35 drawn "}},
        ScreenCase{"TrendGraph",
                   {1007, 1020},
                   "Trend Graph",
                   {"Tested Number: 1", "From: Friday October  4, 1991", "The line ends at "}},
        ScreenCase{"ChanceCheck", {1011}, "Chance Check", {" drawn ", "outside"}},
        ScreenCase{"Backtest", {1012}, "Backtest of Rules", {"\n"}},
        ScreenCase{"Entry",
                   {1006, 1020},
                   "Enter New Data",
                   {"Enter New Data for: ", "Data is VALID and CAN be Saved"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AccessibilityTest, TheWordsFollowWhatTheScreenShowsNow) {
  // Starting from 1 means that the 7 found below must come from the mouse click.
  Live().Chosen.TestedNumber = 1;
  Click(Live().MainWindow(), 1002);
  QWidget* client = HostOf(Live().TopWindow())->Client();
  // The point is x = 16 * 7 + 50 = 162, y = 100, where the click is expected to choose number 7.
  QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(16 * 7 + 50, 100));
  SettleEvents();
  const std::string words = Of(client)->text(QAccessible::Name).toStdString();
  // The comma ends the number, so a longer one beginning with 7 would not match.
  EXPECT_NE(words.find("Number: 7,"), std::string::npos) << words;
}

TEST_F(AccessibilityTest, ADialogIsADialogWithItsTextsAsLabels) {
  Click(Live().MainWindow(), 1002);
  std::vector<Node> nodes;
  // Stays NoRole if no modal appears, which makes the role check below fail instead of passing
  // unnoticed.
  QAccessible::Role role = QAccessible::NoRole;
  // Set up before the command that opens the dialog. The callback reads the role and the nodes
  // while the dialog is still open, then sends Escape to close it.
  WhenModalAppears([&](QWidget* modal) {
    if (modal == nullptr) return;
    QAccessibleInterface* dialog = Of(modal);
    role = dialog->role();
    nodes = Walk(dialog);
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  Live().TopWindow()->Command(111);  // "Conjunction Analyzer Help"
  EXPECT_EQ(role, QAccessible::Dialog);
  const std::vector<std::string> labels = NamesOf(nodes, QAccessible::StaticText);
  std::string all;
  // Joined into one text, so the search does not depend on which label holds the sentence.
  for (const std::string& l : labels) all += l + "\n";
  EXPECT_NE(all.find("Analyze how many Times Numbers were drawn with Particular Number"),
            std::string::npos)
      << all;
  // Exactly one push button is allowed, so an extra one fails too.
  EXPECT_EQ(NamesOf(nodes, QAccessible::PushButton), std::vector<std::string>{"OK"});
  for (const Node& n : nodes) EXPECT_NE(n.Role, QAccessible::Client) << n.Name;
}

}  // namespace
