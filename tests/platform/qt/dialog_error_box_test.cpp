/*
 * Makes a menu or dialog resource go missing and checks the error box and what follows each
 * answer. MissingResourceSystem swaps the resource's name just before it hands the call to
 * QtWindowSystem, so the failure arises in the real window code. ErrorBox installs that system as
 * the platform and starts the program on it. Its Answer method sets up the reply to the box, runs
 * the failing action and returns what the box showed. ScreenNotMade repeats this for a table of
 * screens, once with Yes and once with No.
 */
#include <QMessageBox>
#include <string>
#include <vector>

#include "app/program_screens.h"
#include "gui_fixture.h"
#include "platform/qt/qt_dialog.h"
#include "support/live_session.h"
#include "support/menu_items.h"

namespace {

// The Qt window system with one resource gone missing on demand: a screen's menu or
// the dialog a help item asks for. Everything else is the real thing.
class MissingResourceSystem : public QtWindowSystem {
 public:
  // The flag is cleared by the first screen window that uses it, so exactly one creation gets the
  // bad menu name and a second click on the same button gets the real one.
  Status CreateWindow(TWindow& w) override {
    if (MissingScreenMenu && w.Kind == WindowKind::Screen) {
      MissingScreenMenu = false;
      w.MenuName = "menu_missing";
    }
    return QtWindowSystem::CreateWindow(w);
  }
  // Unlike the menu flag, this one stays set until the test clears it, so each dialog asked for in
  // the meantime is missing.
  Status ExecDialog(TWindow& parent, std::string_view name) override {
    return QtWindowSystem::ExecDialog(parent, MissingDialog ? "DIALOG_MISSING" : name);
  }
  bool MissingScreenMenu = false;
  bool MissingDialog = false;
};

// Holds copies of what the box showed, so the checks can run after it has closed. Came stays false
// if no message box was met.
struct BoxSeen {
  bool Came = false;
  std::string Title;
  std::string Text;
  bool HasYes = false;
  bool HasNo = false;
};

class ErrorBox : public ::testing::Test {
 protected:
  void SetUp() override {
    // The platform must be in place before Start, which makes the main window through it.
    SetPlatform(&system_);
    LoadDeliveredHistory(Live().Draws);
    ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
    SettleEvents();
  }
  void TearDown() override {
    Live().Shutdown();
    SettleEvents();
    // Shutdown comes first, while the platform is still set; clearing it afterwards leaves no
    // pointer to system_, which is destroyed with the fixture.
    SetPlatform(nullptr);
  }

  TMainWindow* Top() const { return Live().TopWindow(); }
  void Click(int id) {
    QtWindowHost* host = system_.HostOf(*Top());
    ASSERT_NE(host, nullptr);
    // The button is found by its object name, such as "button-5" for id 5, and only among the
    // client's direct children.
    auto* button = host->Client()->findChild<QPushButton*>(QStringLiteral("button-%1").arg(id),
                                                           Qt::FindDirectChildrenOnly);
    ASSERT_NE(button, nullptr) << "no button-" << id;
    QTest::mouseClick(button, Qt::LeftButton);
    SettleEvents();
  }
  // Runs `act` and answers the error box that it brings up with Yes or No.
  template <typename Act>
  BoxSeen Answer(bool yes, Act act) {
    BoxSeen seen;
    // The handler is set before act runs, so that the box can be answered while act is still under
    // way. It writes to `seen` by reference, so it must have run before Answer returns.
    WhenModalAppears([&seen, yes](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr) {
        // Some other dialog is dismissed so that it can't hold up the test, and Came stays false,
        // which makes ExpectTheBox fail.
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        return;
      }
      seen.Came = true;
      seen.Title = box->windowTitle().toStdString();
      seen.Text = box->text().toStdString();
      seen.HasYes = box->button(QMessageBox::Yes) != nullptr;
      seen.HasNo = box->button(QMessageBox::No) != nullptr;
      // If the wanted button is absent the box is still closed, and HasYes or HasNo reports the
      // lack.
      if (QAbstractButton* b = box->button(yes ? QMessageBox::Yes : QMessageBox::No))
        QTest::mouseClick(b, Qt::LeftButton);
      else
        box->reject();
    });
    act();
    SettleEvents();
    return seen;
  }
  void ExpectTheBox(const BoxSeen& seen) {
    EXPECT_TRUE(seen.Came) << "no error box came up";
    EXPECT_EQ(seen.Title, "Application Error");
    EXPECT_EQ(seen.Text, "Error code = 3. Continue?");
    EXPECT_TRUE(seen.HasYes);
    EXPECT_TRUE(seen.HasNo);
  }

  MissingResourceSystem system_;
};

TEST_F(ErrorBox, AMissingDialogIsNotShownAndReportsItsCode) {
  bool anythingCame = false;
  WhenModalAppears([&](QWidget* modal) {
    anythingCame = modal != nullptr;
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  });
  // This calls the dialog function directly and not through system_.ExecDialog, so MissingDialog
  // plays no part and the returned status can be checked itself.
  const Status shown = RunResourceDialog(system_.FrameOf(Top()), "DIALOG_MISSING");
  EXPECT_EQ(shown.Code(), ErrorWindowNotMade);
  EXPECT_EQ(shown.Error(), "the dialog resource \"DIALOG_MISSING\" is missing");
  SettleEvents();
  EXPECT_FALSE(anythingCame);
}

TEST_F(ErrorBox, AHelpItemWhoseDialogIsMissing) {
  struct Case {
    const char* What;
    bool Yes;
    bool Quits;
  };
  // The Yes case must come first, because No ends the program and leaves nothing to go on with.
  const Case cases[] = {{"Yes goes on without the dialog", true, false},
                        {"No ends the program with the code", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    system_.MissingDialog = true;
    const BoxSeen seen = Answer(c.Yes, [&] { Top()->Command(Cmd::HelpSkipping); });
    ExpectTheBox(seen);
    EXPECT_EQ(system_.QuitRequested(), c.Quits);
    EXPECT_EQ(Live().State(), Screen::Main);
    if (c.Quits) {
      EXPECT_EQ(system_.QuitCode(), ErrorWindowNotMade);
      break;  // the program has ended: nothing more to try in this run
    }
    // The main window is still usable: the next help item works.
    system_.MissingDialog = false;
    bool dialogCame = false;
    WhenModalAppears([&](QWidget* modal) {
      dialogCame = qobject_cast<QDialog*>(modal) != nullptr;
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    });
    Top()->Command(Cmd::HelpSkipping);
    SettleEvents();
    EXPECT_TRUE(dialogCame);
  }
}

// A screen whose menu resource is missing cannot be made.
struct ScreenCase {
  const char* Name;
  std::vector<int> Before;  // clicks that reach the opener
  int Failing;              // the click whose screen cannot be made
  Screen OpenerState;
  Screen OpenedState;
  std::vector<int> EnabledAgain;  // items that come back, on the main window or opener
  bool OnMain;
};

// The list is built at the first call and then kept, so the test body and the name generator below
// read the same cases and references to them stay valid.
const std::vector<ScreenCase>& ScreenCases() {
  static const std::vector<ScreenCase> cases = [] {
    const std::vector<int> main = MainMenuItems();
    const std::vector<int> chart = WithJumps(Cmd::HelpChartDate);
    const std::vector<int> trend = WithJumps(Cmd::HelpTrendDate);
    return std::vector<ScreenCase>{
        {"RegressionFromMain",
         {},
         Cmd::OpenRegression,
         Screen::Main,
         Screen::Regression,
         main,
         true},
        {"FrequencyChartFromDate",
         {Cmd::OpenChartDate},
         Cmd::OpenSecondLevel,
         Screen::ChartDate,
         Screen::FrequencyChart,
         chart,
         false},
        {"TrendGraphFromDate",
         {Cmd::OpenTrendDate},
         Cmd::OpenSecondLevel,
         Screen::TrendDate,
         Screen::TrendGraph,
         trend,
         false},
        {"DataEntryFromDate",
         {Cmd::OpenEntryDate},
         Cmd::OpenSecondLevel,
         Screen::EntryDate,
         Screen::DataEntry,
         {Cmd::HelpEntryDate},
         false},
    };
  }();
  return cases;
}

// The parameter is an index into ScreenCases and the answer to give, true for Yes.
class ScreenNotMade : public ErrorBox,
                      public ::testing::WithParamInterface<std::tuple<std::size_t, bool>> {};

TEST_P(ScreenNotMade, YesLeavesTheOpenerAsItWasNoEndsTheProgram) {
  const ScreenCase& c = ScreenCases()[std::get<0>(GetParam())];
  const bool yes = std::get<1>(GetParam());
  for (int id : c.Before) Click(id);
  ASSERT_EQ(Live().State(), c.OpenerState);
  TMainWindow* opener = Top();
  // Counted before the failing click, so a half-made window left in the list would show as a
  // difference.
  const std::size_t windows = Live().Windows().size();

  // Set only after the Before clicks: the flag hits the next screen window made, and any earlier
  // it would spoil the opener instead.
  system_.MissingScreenMenu = true;
  const BoxSeen seen = Answer(yes, [&] { Click(c.Failing); });
  ExpectTheBox(seen);

  if (!yes) {
    EXPECT_TRUE(system_.QuitRequested());
    EXPECT_EQ(system_.QuitCode(), ErrorWindowNotMade);
    return;
  }
  EXPECT_FALSE(system_.QuitRequested());
  EXPECT_EQ(Live().State(), c.OpenerState);
  EXPECT_EQ(Live().Windows().size(), windows);
  EXPECT_EQ(Top(), opener);
  // The items to check belong to the main window or to the opener, as OnMain tells.
  TMainWindow* holder = c.OnMain ? Live().MainWindow() : opener;
  for (int id : c.EnabledAgain) EXPECT_TRUE(holder->IsMenuItemEnabled(id)) << "item " << id;
  // The opener stays usable: the same click now opens the screen.
  Click(c.Failing);
  EXPECT_EQ(Live().State(), c.OpenedState);
}

// Range leaves out its end, so the indices are 0 to 3 and, with both answers, give eight tests.
// The 4 must match the number of cases, or a new one would not run.
INSTANTIATE_TEST_SUITE_P(EveryLevel, ScreenNotMade,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 4), ::testing::Bool()),
                         [](const auto& info) {
                           // Index 0 with true gives "RegressionFromMainYes". Test names must be
                           // unique and made of letters, digits and underscores, so a case's Name
                           // can't hold spaces.
                           return std::string(ScreenCases()[std::get<0>(info.param)].Name) +
                                  (std::get<1>(info.param) ? "Yes" : "No");
                         });

}  // namespace
