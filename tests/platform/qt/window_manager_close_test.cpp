/*
 * Checks that closing a screen through the window manager has the same result as leaving it by its
 * own exit. A table lists the screens with the clicks that open them and the state expected
 * afterwards; the parameterized test opens one, closes its frame, lets events settle and then
 * looks at the opener. A separate test sends the close event by hand to the data entry screen, to
 * see how the event is answered and that the stored draws are unchanged.
 */
#include <QCloseEvent>
#include <ostream>

#include "gui_fixture.h"
#include "model/draw_history.h"
#include "support/live_session.h"
#include "support/menu_items.h"

namespace {

// One screen type: how it is reached and where the window manager's close leads.
struct CloseCase {
  Screen State;
  int OpenFromMain;  // main window button
  int OpenSecond;    // 1020 on the date screen for a second-level one, else 0
  Screen StateAfterClose;
  int ReenabledItem;  // the opener's menu item that comes back, 0 for none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CloseCase; failures then show the state instead of raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << c.State;
}

// The first ten rows open from the main window and return to it. The last three go through a date
// screen and return there: TrendGraph clicks OpenTrendDate, then OpenSecondLevel, and its close
// leads to TrendDate.
constexpr CloseCase Cases[] = {
    {Screen::Frequency, Cmd::OpenFrequency, 0, Screen::Main, Cmd::About},
    {Screen::Regression, Cmd::OpenRegression, 0, Screen::Main, Cmd::About},
    {Screen::Conjunction, Cmd::OpenConjunction, 0, Screen::Main, Cmd::About},
    {Screen::Overdue, Cmd::OpenOverdue, 0, Screen::Main, Cmd::About},
    {Screen::ChartDate, Cmd::OpenChartDate, 0, Screen::Main, Cmd::About},
    {Screen::Patterns, Cmd::OpenPatterns, 0, Screen::Main, Cmd::About},
    {Screen::EntryDate, Cmd::OpenEntryDate, 0, Screen::Main, Cmd::About},
    {Screen::TrendDate, Cmd::OpenTrendDate, 0, Screen::Main, Cmd::About},
    {Screen::Skipping, Cmd::OpenSkipping, 0, Screen::Main, Cmd::About},
    {Screen::Random, Cmd::OpenRandom, 0, Screen::Main, Cmd::About},
    {Screen::FrequencyChart, Cmd::OpenChartDate, Cmd::OpenSecondLevel, Screen::ChartDate,
     Cmd::HelpChartDate},
    {Screen::TrendGraph, Cmd::OpenTrendDate, Cmd::OpenSecondLevel, Screen::TrendDate,
     Cmd::HelpTrendDate},
    {Screen::DataEntry, Cmd::OpenEntryDate, Cmd::OpenSecondLevel, Screen::EntryDate,
     Cmd::HelpEntryDate},
};

class WindowManagerClose : public ProgramTest, public ::testing::WithParamInterface<CloseCase> {
 protected:
  // Has to return void, because ASSERT_EQ leaves the function with a plain return.
  void Open(const CloseCase& c) {
    Click(Live().MainWindow(), c.OpenFromMain);
    if (c.OpenSecond != 0) Click(Live().TopWindow(), c.OpenSecond);
    ASSERT_EQ(Live().State(), c.State);
  }
};

TEST_P(WindowManagerClose, ActsAsTheScreensExit) {
  const CloseCase& c = GetParam();
  Open(c);
  const std::size_t windows = Live().Windows().size();
  // Taken before the close, while the screen is still the top window and can name its parent.
  TWindow* opener = Live().TopWindow()->Parent();
  // A QPointer turns null when its widget is destroyed, so both can be tested after the close
  // without touching a deleted object.
  QPointer<QWidget> screen = TopFrame();
  QPointer<QWidget> client = HostOf(Live().TopWindow())->Client();

  // What the window manager sends for its close button or Alt+F4.
  screen->close();
  SettleEvents();

  EXPECT_EQ(Live().State(), c.StateAfterClose);
  EXPECT_EQ(Live().Windows().size(), windows - 1);
  EXPECT_EQ(Live().TopWindow(), opener);
  // Its widgets are gone; its frame may stay, hidden, for the next screen.
  EXPECT_TRUE(client.isNull());
  EXPECT_TRUE(screen.isNull() || !screen->isVisible());
  EXPECT_FALSE(system_.QuitRequested());
  EXPECT_TRUE(opener->IsMenuItemEnabled(c.ReenabledItem));
  if (c.OpenSecond != 0) {
    for (int id : JumpItems()) {
      // Not every jump item has to be in this opener's menu; ids without an action are passed
      // over.
      if (Action(opener, id) != nullptr) {
        EXPECT_TRUE(opener->IsMenuItemEnabled(id)) << id;
      }
    }
  } else {
    for (int id = Cmd::HelpFirst; id <= Cmd::HelpLast; ++id)
      EXPECT_TRUE(opener->IsMenuItemEnabled(id)) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, WindowManagerClose, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                           // Test names must be unique and made of letters, digits or underscores.
                           // The number of the state serves because no state occurs twice in
                           // Cases.
                           return "State" + std::to_string(static_cast<int>(info.param.State));
                         });

TEST_F(ProgramTest, ClosingAScreenByTheWindowManagerStoresNothingAndKeepsTheMainWindow) {
  Click(Live().MainWindow(), Cmd::OpenEntryDate);
  Click(Live().TopWindow(), Cmd::OpenSecondLevel);
  ASSERT_EQ(Live().State(), Screen::DataEntry);
  const auto before = Live().Windows().size();
  const auto draws = Live().Draws.Count();
  // The count alone would miss a draw that was changed in place, so the contents are compared as
  // well.
  const auto history = LiveDraws();
  // A new event starts out accepted, so finding it not accepted afterwards proves that the handler
  // refused it. Calling close() would not give access to the event.
  QCloseEvent event;
  QApplication::sendEvent(TopFrame(), &event);
  SettleEvents();
  EXPECT_FALSE(event.isAccepted()) << "the shell closes the window, not Qt";
  EXPECT_EQ(Live().Windows().size(), before - 1);
  EXPECT_EQ(Live().State(), Screen::EntryDate);
  EXPECT_EQ(Live().Draws.Count(), draws);
  EXPECT_EQ(LiveDraws(), history);
}

}  // namespace
