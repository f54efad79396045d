/*
 * Drives the wheels screen through a simulated session, by keys, clicks and commands, and checks
 * what it shows, keeps and plays. WheelsSession puts a TestKeeper into the live session's
 * WheelKeeping before the screen opens; the tests then read the screen through Screen() and the
 * kept wheels through keeper. A search runs off the window's thread and posts its answer, so a
 * test that needs the wheel calls AwaitSearch() between FindWheel and Shown(). The live session
 * outlasts a test, so what is changed in it is put back at the end.
 */
#include "play/wheels_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "play/wheel_keeping.h"
#include "play/wheels_commands.h"
#include "play/wheels_texts.h"
#include "shell/commands.h"
#include "shell/screen_state.h"
#include "support/live_session.h"
#include "support/screen_session.h"
#include "tickets/ticket_book.h"
#include "wheels/naive_cover.h"  // from tests/

namespace {

// A keeper of the test's own, so no test reads or writes the user's wheels.
class TestKeeper : public WheelKeeper {
 public:
  // Pool and promise together are the key: the same pool under 3 if 3 and 4 if 4 makes two wheels.
  std::optional<WheelRecord> Find(NumberMask pool, Guarantee g) override {
    for (const WheelRecord& w : Kept)
      if (w.Pool == pool && w.Promise == g) return w;
    return std::nullopt;
  }
  // Newest means last appended. Keep() improves a wheel in its old place, so bettering an earlier
  // one does not make it the newest.
  std::optional<WheelRecord> Newest() override {
    if (Kept.empty()) return std::nullopt;
    return Kept.back();
  }
  // Holds one wheel for each request, the smaller: 9 tickets replace 10, while 10 or 11 after 10
  // change nothing and still return success.
  Status Keep(const WheelRecord& wheel) override {
    // Counted before the comparison, so a wheel that is turned down counts too.
    ++Keeps;
    for (WheelRecord& w : Kept) {
      if (w.Pool != wheel.Pool || !(w.Promise == wheel.Promise)) continue;
      if (wheel.Tickets.size() < w.Tickets.size()) w = wheel;
      return {};
    }
    Kept.push_back(wheel);
    return {};
  }
  std::vector<WheelRecord> Kept;
  int Keeps = 0;
};

struct WheelsSession : ScreenSession {
  // Not owned: WheelKeeping takes the keeper over in the constructor, so use this only while the
  // session lives.
  TestKeeper* keeper;
  WheelsSession() {
    auto k = std::make_unique<TestKeeper>();
    // Taken before the move below, which leaves k null.
    keeper = k.get();
    WheelKeeping& keeping = Live().Lasting<WheelKeeping>();
    keeping.Use(std::move(k));
    // Short limits keep the tests quick; a test that needs a long search sets its own after this
    // constructor.
    keeping.FindSeconds = 0.3;
    keeping.LongerSeconds = 0.3;
  }
  // Without the reset, the next test would inherit this keeper and these limits.
  ~WheelsSession() { Live().Lasting<WheelKeeping>() = WheelKeeping{}; }
  // Throws std::bad_cast when another screen is on top, so once the wheels screen is left, ask
  // Live().State() instead.
  TWheelsScreen& Screen() { return dynamic_cast<TWheelsScreen&>(Top()); }
  // "enum Key" is spelled out because the method's own name hides the type inside this class.
  void Key(enum Key k) {
    Top().KeyDown(k);
    system.PaintAll();
  }
  // Hands back the search's answer as the window's event loop would, once it is there.
  void AwaitSearch() {
    // Gives up after 2000 passes, about ten seconds of sleeping, so a search that hangs fails the
    // test instead of blocking it.
    for (int i = 0; i < 2000 && Screen().Searching(); ++i) {
      if (system.RunPosted() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      system.PaintAll();
    }
    // A fatal assertion in a helper leaves only the helper; the calling test carries on.
    ASSERT_FALSE(Screen().Searching());
  }
};

TEST(WheelsScreen, ByKeyboardAlone) {
  WheelsSession s;
  s.OpenMain(WheelCmd::Open);
  ASSERT_EQ(Live().State(), Screen::Wheels);
  // The cursor shows at 1 with the first key; Space then selects under it. Down the
  // first column: 1..7, then Right to 8..14 at the bottom row and back up.
  s.Key(Key::Space);
  // Each pass selects and then steps down, so six passes select 1 to 6 and leave the cursor on 7.
  for (int i = 0; i < 6; ++i) {
    s.Key(Key::Space);
    s.Key(Key::Down);
  }
  s.Key(Key::Space);  // 7
  s.Key(Key::Right);  // 14
  s.Key(Key::Space);
  EXPECT_EQ(CommaText(s.Screen().Pool()), "1,2,3,4,5,6,7,14");
  // Space again deselects.
  s.Key(Key::Space);
  s.Key(Key::Up);  // 13
  s.Key(Key::Space);
  EXPECT_EQ(CommaText(s.Screen().Pool()), "1,2,3,4,5,6,7,13");
  EXPECT_NE(s.Top().ScreenText().find("Cursor on 13"), std::string::npos);
  // Enter finds the wheel off the window's thread; the window answers meanwhile.
  s.Key(Key::Enter);
  EXPECT_TRUE(s.Screen().Searching());
  s.Key(Key::Left);
  s.AwaitSearch();
  ASSERT_TRUE(s.Screen().Shown().has_value());
  const WheelRecord& w = *s.Screen().Shown();
  EXPECT_TRUE(NaiveUncovered(w.Pool, w.Tickets, {3, 3}).empty());
  EXPECT_EQ(s.keeper->Keeps, 1);
  const std::string text = s.Top().ScreenText();
  EXPECT_NE(text.find("These " + std::to_string(w.Tickets.size()) +
                      " tickets promise 3 matches when 3 of the 5 are among your 8"),
            std::string::npos)
      << text;
  // Esc leaves.
  s.Top().EscapePressed();
  s.system.PaintAll();
  EXPECT_EQ(Live().State(), Screen::Main);
}

TEST(WheelsScreen, TheSameRequestIsAnsweredAtOnceAndALongerSearchKeepsTheBetter) {
  WheelsSession s;
  s.OpenMain(WheelCmd::Open);
  for (int n : {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}) {
    // Numbers run down columns of seven, 34 pixels apart across and 30 down, and the added 10
    // lands inside the cell. For 17 the column is 16 / 7 = 2 and the row 16 % 7 = 2, so the click
    // goes to (90, 100).
    s.Click(12 + 34 * ((n - 1) / 7) + 10, 30 + 30 * ((n - 1) % 7) + 10);
  }
  ASSERT_EQ(CountOf(s.Screen().Pool()), 12);
  s.Send(WheelCmd::FindWheel);
  s.AwaitSearch();
  ASSERT_TRUE(s.Screen().Shown());
  const std::size_t first = s.Screen().Shown()->Tickets.size();
  s.Send(WheelCmd::FindWheel);
  EXPECT_FALSE(s.Screen().Searching());  // kept: no search
  EXPECT_EQ(s.Screen().Shown()->Tickets.size(), first);
  s.Send(WheelCmd::SearchLonger);
  EXPECT_TRUE(s.Screen().Searching());
  // Nothing changes the request while the search runs.
  s.Send(WheelCmd::MoreInPool);
  // This is the cell of 1, which is not in the pool: a click that took effect would make the count
  // 13.
  s.Click(12 + 10, 30 + 10);
  EXPECT_EQ((s.Screen().Promise()), (Guarantee{3, 3}));
  EXPECT_EQ(CountOf(s.Screen().Pool()), 12);
  s.AwaitSearch();
  // Equal is allowed, since a longer search may find nothing smaller and the first wheel then
  // stays.
  EXPECT_LE(s.Screen().Shown()->Tickets.size(), first);
  EXPECT_LE(s.keeper->Kept[0].Tickets.size(), first);
  EXPECT_TRUE(NaiveUncovered(s.Screen().Pool(), s.Screen().Shown()->Tickets, {3, 3}).empty());
}

TEST(WheelsScreen, ThePromiseButtonsKeepTWithinM) {
  WheelsSession s;
  s.OpenMain(WheelCmd::Open);
  // From 3 if 3, raising the matches alone would give 4 if 3, which no draw can meet, so the
  // second figure rises too. Lowering the second figure pulls the first down in the same way.
  s.Send(WheelCmd::MoreMatches);  // 4 if 4
  EXPECT_EQ(s.Screen().Promise(), (Guarantee{4, 4}));
  s.Send(WheelCmd::FewerInPool);  // 3 if 3
  EXPECT_EQ(s.Screen().Promise(), (Guarantee{3, 3}));
  s.Send(WheelCmd::MoreInPool);
  s.Send(WheelCmd::MoreInPool);
  s.Send(WheelCmd::MoreInPool);  // stops at 5
  EXPECT_EQ(s.Screen().Promise(), (Guarantee{3, 5}));
  s.Send(WheelCmd::FewerMatches);
  s.Send(WheelCmd::FewerMatches);  // stops at 2
  EXPECT_EQ(s.Screen().Promise(), (Guarantee{2, 5}));
  // Too few numbers: said, no search.
  s.Send(WheelCmd::FindWheel);
  EXPECT_FALSE(s.Screen().Searching());
  EXPECT_NE(s.Screen().Status().find("at least 6 numbers"), std::string::npos);
}

TEST(WheelsScreen, PagesOfTicketsByButtonsAndKeys) {
  WheelsSession s;
  // 5 if 5 on 9 numbers takes every one of the 126 tickets: five pages of 28.
  s.OpenMain(WheelCmd::Open);
  for (int n = 1; n <= 9; ++n) s.Click(12 + 34 * ((n - 1) / 7) + 10, 30 + 30 * ((n - 1) % 7) + 10);
  s.Send(WheelCmd::MoreMatches);
  s.Send(WheelCmd::MoreMatches);
  ASSERT_EQ(s.Screen().Promise(), (Guarantee{5, 5}));
  s.Send(WheelCmd::FindWheel);
  s.AwaitSearch();
  // C(9, 5) = 126. Pages count from 0: four full ones hold 112 tickets, and the last 14 are on
  // page 4, where NextPage stops.
  ASSERT_EQ(s.Screen().Shown()->Tickets.size(), 126U);
  EXPECT_EQ(PageCount(126), 5);
  s.Send(WheelCmd::PreviousPage);
  EXPECT_EQ(s.Screen().Page(), 0);
  s.Send(WheelCmd::NextPage);
  EXPECT_EQ(s.Screen().Page(), 1);
  s.Key(Key::End);
  EXPECT_EQ(s.Screen().Page(), 4);
  s.Send(WheelCmd::NextPage);
  EXPECT_EQ(s.Screen().Page(), 4);
  s.Key(Key::Home);
  EXPECT_EQ(s.Screen().Page(), 0);
}

TEST(WheelsScreen, LeavingDuringASearchStopsIt) {
  WheelsSession s;
  // Far above the 30 seconds allowed below, so leaving in time shows that the search was cut
  // short, not waited out.
  Live().Lasting<WheelKeeping>().FindSeconds = 60;
  s.OpenMain(WheelCmd::Open);
  for (int n = 1; n <= 35; ++n) s.Click(12 + 34 * ((n - 1) / 7) + 10, 30 + 30 * ((n - 1) % 7) + 10);
  s.Send(WheelCmd::FindWheel);
  ASSERT_TRUE(s.Screen().Searching());
  const auto before = std::chrono::steady_clock::now();
  s.Send(Cmd::ExitScreen);
  EXPECT_EQ(Live().State(), Screen::Main);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30));
  // The answer handed back later finds the screen gone and does nothing.
  s.system.RunPosted();
}

TEST(WheelsScreen, PlayTheseTicketsAddsThemToMyTickets) {
  WheelsSession s;
  MemoryTicketBook book{Live().Draws};
  // The book is a local, so the deleter does nothing. The session has to let go of it before the
  // test returns, hence the UseTickets(nullptr) at the end.
  Live().UseTickets(std::shared_ptr<TicketBook>(&book, [](TicketBook*) {}));
  s.OpenMain(WheelCmd::Open);
  s.Send(WheelCmd::PlayTickets);  // nothing to play yet
  EXPECT_TRUE(book.Tickets()->empty());
  EXPECT_NE(s.Screen().Status().find("Find a wheel first"), std::string::npos);
  for (int n = 1; n <= 7; ++n) s.Click(12 + 10, 30 + 30 * (n - 1) + 10);
  s.Send(WheelCmd::FindWheel);
  s.AwaitSearch();
  ASSERT_TRUE(s.Screen().Shown());
  s.Send(WheelCmd::MoreDraws);
  s.Send(WheelCmd::MoreDraws);
  s.Send(WheelCmd::FewerDraws);
  EXPECT_EQ(s.Screen().PlayDraws(), 2);
  s.Send(WheelCmd::PlayTickets);
  const auto played = book.Tickets();
  ASSERT_TRUE(played);
  ASSERT_EQ(played->size(), s.Screen().Shown()->Tickets.size());
  for (std::size_t i = 0; i < played->size(); ++i) {
    const Ticket& t = (*played)[i];
    // Draws are indexed from 0, so the count is the index of the next draw, the first one these
    // tickets can play.
    EXPECT_EQ(t.FirstDraw, Live().Draws.Count());
    EXPECT_EQ(t.Draws, 2);
    EXPECT_EQ(t.Label, "wheel 3 if 3");
    // Masks make the order of numbers within a ticket irrelevant; the tickets themselves must
    // follow the wheel's order.
    NumberMask numbers = 0;
    for (const auto n : t.Numbers) numbers |= BitOf(n);
    EXPECT_EQ(numbers, s.Screen().Shown()->Tickets[i]);
  }
  Live().UseTickets(nullptr);
}

TEST(WheelsTexts, CursorStopsAtTheEdgesAndTextWraps) {
  // Down adds 1 and Right adds 7. From 35, Right would reach 42, off the board, so the cursor
  // stays; from 29, Left gives 22.
  EXPECT_EQ(MovePoolCursor(1, PoolStep::Up), 1);
  EXPECT_EQ(MovePoolCursor(1, PoolStep::Down), 2);
  EXPECT_EQ(MovePoolCursor(1, PoolStep::Right), 8);
  EXPECT_EQ(MovePoolCursor(35, PoolStep::Right), 35);
  EXPECT_EQ(MovePoolCursor(35, PoolStep::Down), 35);
  EXPECT_EQ(MovePoolCursor(29, PoolStep::Left), 22);
  const auto lines = WrapText("one two three four five six seven eight nine ten", 60);
  ASSERT_GT(lines.size(), 1U);
  for (const std::string& line : lines) EXPECT_LE(ScreenFont::TextWidth(line), 60) << line;
}

}  // namespace
