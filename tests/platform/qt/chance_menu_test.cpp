/*
 * Opens the chance and backtest screens from the main menu, works their controls and checks the
 * state of the menus around them. Choose triggers the action with a given id and lets the events
 * settle, so the checks that follow see the result. The tests read the open screen from
 * Live().State() and act on Live().TopWindow(). Each screen is left through ExitScreen before the
 * next is opened, because the main menu's items are disabled in between.
 */
#include <QAction>
#include <QMenu>

#include "chance/backtest_screen.h"
#include "chance/chance_commands.h"
#include "chance/chance_screen.h"
#include "gui_fixture.h"
#include "shell/commands.h"
#include "shell/screen_table.h"
#include "shell/selectors.h"
#include "support/live_session.h"

// The two chance screens as the user reaches them: the main menu's "Statistics" items,
// their buttons and the "Rule" menu, through real menu actions and button clicks.
namespace {

class StatisticsMenu : public ProgramTest {
 protected:
  void Choose(const TWindow* w, int id) {
    QAction* action = Action(w, id);
    // A failed ASSERT leaves only this helper, not the test that called it, so the message names
    // the id.
    ASSERT_NE(action, nullptr) << "no action-" << id;
    action->trigger();
    SettleEvents();
  }
};

// The main menu's items that gray while a screen is open.
std::vector<int> GrayedWhileOpen() {
  // The same list serves for the check that the items are disabled and the check that they come
  // back. The help range includes HelpLast.
  std::vector<int> ids = {Cmd::About, ChanceCmd::OpenChanceCheck, ChanceCmd::OpenBacktest,
                          ChanceCmd::HelpChance, ChanceCmd::HelpBacktest};
  for (int id = Cmd::HelpFirst; id <= Cmd::HelpLast; ++id) ids.push_back(id);
  return ids;
}

}  // namespace

TEST_F(StatisticsMenu, FollowsAbout) {
  QtWindowHost* host = HostOf(Live().MainWindow());
  const QList<QAction*> titles = host->MenuBar()->actions();
  QStringList texts;
  // Separators are skipped so that the indices below count only the titled menus.
  for (QAction* a : titles)
    if (!a->isSeparator()) texts << a->text();
  ASSERT_GE(texts.size(), 3);
  EXPECT_EQ(texts[0], "About");
  EXPECT_EQ(texts[1], "Statistics");
  EXPECT_EQ(texts.back(), "Help");
}

TEST_F(StatisticsMenu, EachItemOpensItsScreenAndGraysTheMainMenu) {
  const struct {
    int Item;
    Screen State;
  } cases[] = {{ChanceCmd::OpenChanceCheck, Screen::ChanceCheck},
               {ChanceCmd::OpenBacktest, Screen::Backtest}};
  TMainWindow* main = Live().MainWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    Choose(main, c.Item);
    ASSERT_EQ(Live().State(), c.State);
    ASSERT_NE(Live().TopWindow(), main);
    for (int id : GrayedWhileOpen()) EXPECT_FALSE(Action(main, id)->isEnabled()) << id;
    // The screen's own "Help" item is there and enabled.
    const int help = Live().FindScreen(c.State)->Help.Command;
    ASSERT_NE(Action(Live().TopWindow(), help), nullptr);
    EXPECT_TRUE(Action(Live().TopWindow(), help)->isEnabled());
    Click(Live().TopWindow(), Cmd::ExitScreen);
    ASSERT_EQ(Live().State(), Screen::Main);
    for (int id : GrayedWhileOpen()) EXPECT_TRUE(Action(main, id)->isEnabled()) << id;
  }
}

TEST_F(StatisticsMenu, ChanceCheckButtonsAndBacktestRuleMenu) {
  TMainWindow* main = Live().MainWindow();
  Choose(main, ChanceCmd::OpenChanceCheck);
  auto* chance = dynamic_cast<TChanceScreen*>(Live().TopWindow());
  ASSERT_NE(chance, nullptr);
  Click(chance, ChanceCmd::Gaps);
  EXPECT_EQ(chance->Showing(), TChanceScreen::Page::Gaps);
  // This click starts from the Gaps page, so the checks show that it both returns to Counts and
  // sets the span to 6.
  Click(chance, ChanceCmd::WholeHistory);
  EXPECT_EQ(chance->Showing(), TChanceScreen::Page::Counts);
  EXPECT_EQ(Live().Chosen.TestSpan, 6);
  Click(chance, 720);
  EXPECT_EQ(Live().Chosen.TestSpan, 4);
  Click(chance, Cmd::ExitScreen);

  Choose(main, ChanceCmd::OpenBacktest);
  auto* backtest = dynamic_cast<TBacktestScreen*>(Live().TopWindow());
  ASSERT_NE(backtest, nullptr);
  for (int id = ChanceCmd::RuleFirst; id <= ChanceCmd::RuleLast; ++id) {
    Choose(backtest, id);
    // A rule's number is its item's offset from RuleFirst, so the first item must show rule 0.
    EXPECT_EQ(backtest->ShownRule(), id - ChanceCmd::RuleFirst);
  }
  Click(backtest, Cmd::ExitScreen);
  EXPECT_EQ(Live().State(), Screen::Main);
}
