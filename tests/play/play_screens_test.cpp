#include <gtest/gtest.h>

#include "play/my_tickets_screen.h"
#include "play/play_commands.h"
#include "play/prize_table_screen.h"
#include "play/ticket_entry_screen.h"
#include "shell/commands.h"
#include "shell/screen_state.h"
#include "support/live_session.h"
#include "support/screen_session.h"
#include "tickets/patterns.h"
#include "tickets/ticket_book.h"

namespace {

// The program on the delivered history with a book of its own for the test.
struct PlaySession : ScreenSession {
  MemoryTicketBook Book{Live().Draws};
  PlaySession() {
    Live().UseTickets(std::shared_ptr<TicketBook>(&Book, [](TicketBook*) {}));
  }
  ~PlaySession() { Live().UseTickets(nullptr); }
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;
  void Key(::Key k, int times = 1) {
    for (int i = 0; i < times; ++i) Top().KeyDown(k);
    system.PaintAll();
  }
  template <class T>
  T* Open() {
    return dynamic_cast<T*>(&Top());
  }
};

}  // namespace

// A ticket entered and saved by keyboard alone: the menu item, the buttons as Tab and
// Space press them (their commands), the grid by arrows and Space, Enter to save.
TEST(PlayScreens, ATicketIsEnteredAndCheckedByKeyboardAlone) {
  PlaySession s;
  s.OpenMain(PlayCmd::OpenMyTickets);
  ASSERT_EQ(Live().State(), Screen::MyTickets);
  EXPECT_NE(s.Top().ScreenText().find("No tickets yet"), std::string::npos);
  s.Send(Cmd::OpenSecondLevel);
  ASSERT_EQ(Live().State(), Screen::TicketEntry);
  auto* entry = s.Open<TTicketEntryScreen>();
  ASSERT_NE(entry, nullptr);
  // The first key shows the cursor on 1 and selects nothing; Space then selects.
  s.Key(Key::Space);
  EXPECT_EQ(entry->Slots(), (EntrySlots{0, 0, 0, 0, 0}));
  s.Key(Key::Space);  // 1
  s.Key(Key::Down);
  s.Key(Key::Space);  // 2
  s.Key(Key::Right);
  s.Key(Key::Space);  // 9
  s.Key(Key::Right, 2);
  s.Key(Key::Space);  // 23
  s.Key(Key::Right);
  s.Key(Key::Down, 4);
  s.Key(Key::Space);  // 34
  EXPECT_EQ(entry->Slots(), (EntrySlots{1, 2, 9, 23, 34}));
  // A sixth number is refused and a second press deselects, as on the draw entry.
  s.Key(Key::Down);
  s.Key(Key::Space);
  EXPECT_EQ(entry->Slots(), (EntrySlots{1, 2, 9, 23, 34}));
  s.Send(PlayCmd::DrawBack);
  s.Send(PlayCmd::MoreDraws);
  s.Send(PlayCmd::MoreDraws);
  s.Send(PlayCmd::PriceUp);
  const int next = static_cast<int>(Live().Draws.All().size());
  EXPECT_EQ(entry->Draft().FirstDraw, next - 1);
  EXPECT_EQ(entry->Draft().Draws, 3);
  EXPECT_EQ(entry->Draft().Price, 150);
  s.Key(Key::Enter);
  ASSERT_EQ(Live().State(), Screen::MyTickets);
  const auto stored = *s.Book.Tickets();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Numbers, (DrawRow{1, 2, 9, 23, 34}));
  EXPECT_EQ(stored[0].FirstDraw, next - 1);
  // The list shows it with its one played draw; Right turns to the totals, which say
  // that no prizes are set.
  EXPECT_NE(s.Top().ScreenText().find("#1   1  2  9 23 34  draws " + std::to_string(next - 1)),
            std::string::npos)
      << s.Top().ScreenText();
  s.Key(Key::Right);
  EXPECT_NE(s.Top().ScreenText().find("Ticket-draws played: 1"), std::string::npos);
  EXPECT_NE(s.Top().ScreenText().find("no prizes are set"), std::string::npos);
  s.Send(Cmd::ExitScreen);
  EXPECT_EQ(Live().State(), Screen::Main);
}

TEST(PlayScreens, PrizeTableIsSetByKeysAndTheTotalsFollow) {
  PlaySession s;
  const Ticket t = [] {
    Ticket t;
    t.Numbers = {3, 12, 19, 27, 33};
    t.FirstDraw = static_cast<int>(Live().Draws.All().size()) - 50;
    t.Draws = 50;
    t.Price = 100;
    return t;
  }();
  ASSERT_TRUE(AddTickets(Live().Tickets(), std::span<const Ticket>(&t, 1)).Ok());
  s.OpenMain(PlayCmd::OpenPrizeTable);
  ASSERT_EQ(Live().State(), Screen::PrizeTable);
  auto* prizes = s.Open<TPrizeTableScreen>();
  ASSERT_NE(prizes, nullptr);
  s.Key(Key::Right, 2);  // 2 matches: 2.00
  s.Key(Key::Down);
  s.Key(Key::Right);
  s.Send(PlayCmd::AmountTimesTen);  // 3 matches: 10.00
  s.Key(Key::Down);
  s.Send(PlayCmd::AmountTimesTen);
  s.Send(PlayCmd::AmountTimesTen);
  s.Send(PlayCmd::AmountTimesTen);  // 4 matches: 100.00
  s.Key(Key::Down, 5);              // stops at 5 matches
  EXPECT_EQ(prizes->Tier(), 5);
  s.Key(Key::Left);  // nothing below 0
  EXPECT_FALSE(s.Book.Prizes()->Set);
  s.Key(Key::Enter);
  const PrizeTable saved = *s.Book.Prizes();
  EXPECT_TRUE(saved.Set);
  EXPECT_EQ(saved.Prize, (std::array<Cents, 6>{0, 0, 200, 1000, 10000, 0}));
  s.Send(Cmd::ExitScreen);

  s.OpenMain(PlayCmd::OpenMyTickets);
  s.Send(PlayCmd::ShowTotals);
  const std::string text = s.Top().ScreenText();
  EXPECT_NE(text.find("Ticket-draws played: 50    Spent: 50.00"), std::string::npos) << text;
  EXPECT_NE(text.find("You have won"), std::string::npos) << text;
  EXPECT_NE(text.find("players with these tickets would have won between"), std::string::npos);
}

TEST(PlayScreens, PickAvoidingPatternsGivesATicketThatHasNone) {
  PlaySession s;
  s.OpenMain(PlayCmd::OpenMyTickets);
  s.Send(Cmd::OpenSecondLevel);
  auto* entry = s.Open<TTicketEntryScreen>();
  ASSERT_NE(entry, nullptr);
  for (int i = 0; i < 20; ++i) {
    s.Send(PlayCmd::PickAvoidingPatterns);
    ASSERT_TRUE(IsValidEntry(entry->Slots()));
    EXPECT_TRUE(PatternsOf(entry->Slots(), Live().Draws.All().back()).empty());
  }
  // "Exit without Saving" keeps nothing.
  s.Send(Cmd::ExitSecondLevel);
  EXPECT_EQ(Live().State(), Screen::MyTickets);
  EXPECT_TRUE(s.Book.Tickets()->empty());
}

// A book that refuses (another process holds the store) says why, and the entry stays.
TEST(PlayScreens, ARefusedSaveSaysWhyAndKeepsTheEntry) {
  struct Refusing : MemoryTicketBook {
    Refusing() : MemoryTicketBook(Live().Draws) {}
    Result<std::vector<std::int64_t>> Add(std::span<const Ticket>) override {
      return Fail("Your tickets cannot be saved: the draws are in use.");
    }
  } refusing;
  PlaySession s;
  Live().UseTickets(std::shared_ptr<TicketBook>(&refusing, [](TicketBook*) {}));
  s.OpenMain(PlayCmd::OpenMyTickets);
  s.Send(Cmd::OpenSecondLevel);
  s.Send(PlayCmd::PickAvoidingPatterns);
  s.Key(Key::Enter);
  EXPECT_EQ(Live().State(), Screen::TicketEntry);
  ASSERT_EQ(s.system.Messages.size(), 1u);
  EXPECT_NE(s.system.Messages[0].find("cannot be saved"), std::string::npos);
}

// "Change" opens the entry on the chosen ticket; saving replaces it, exiting keeps it.
TEST(PlayScreens, ChangeReplacesTheChosenTicket) {
  PlaySession s;
  Ticket t;
  t.Numbers = {1, 2, 3, 4, 5};
  t.FirstDraw = 10;
  t.Draws = 4;
  t.Price = 250;
  ASSERT_TRUE(AddTickets(Live().Tickets(), std::span<const Ticket>(&t, 1)).Ok());
  s.OpenMain(PlayCmd::OpenMyTickets);
  s.Send(PlayCmd::ChangeTicket);
  ASSERT_EQ(Live().State(), Screen::TicketEntry);
  auto* entry = s.Open<TTicketEntryScreen>();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Slots(), (EntrySlots{1, 2, 3, 4, 5}));
  EXPECT_EQ(entry->Draft().Draws, 4);
  s.Send(Cmd::ExitSecondLevel);
  EXPECT_EQ(s.Book.Tickets()->size(), 1u);
  // A new ticket after a change that was left starts empty.
  s.Send(Cmd::OpenSecondLevel);
  EXPECT_EQ(s.Open<TTicketEntryScreen>()->Slots(), (EntrySlots{0, 0, 0, 0, 0}));
  s.Send(Cmd::ExitSecondLevel);

  s.Send(PlayCmd::ChangeTicket);
  entry = s.Open<TTicketEntryScreen>();
  ASSERT_NE(entry, nullptr);
  entry->Press(5);
  entry->Press(35);
  s.Send(PlayCmd::MoreDraws);
  s.Key(Key::Enter);
  ASSERT_EQ(Live().State(), Screen::MyTickets);
  const auto stored = *s.Book.Tickets();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Numbers, (DrawRow{1, 2, 3, 4, 35}));
  EXPECT_EQ(stored[0].FirstDraw, 10);
  EXPECT_EQ(stored[0].Draws, 5);
  EXPECT_EQ(stored[0].Price, 250);
}

// Back on the list after the entry of a ticket, the list is read again: a saved ticket
// (a change or a new one) is the chosen one, on the tickets page; leaving without
// saving keeps the choice and the page.
TEST(PlayScreens, TheListChoosesTheTicketJustSaved) {
  PlaySession s;
  const Ticket tickets[] = {
      [] {
        Ticket t;
        t.Numbers = {1, 2, 3, 4, 5};
        t.FirstDraw = 10;
        return t;
      }(),
      [] {
        Ticket t;
        t.Numbers = {6, 7, 8, 9, 10};
        t.FirstDraw = 20;
        return t;
      }(),
      [] {
        Ticket t;
        t.Numbers = {11, 12, 13, 14, 15};
        t.FirstDraw = 30;
        return t;
      }(),
  };
  ASSERT_TRUE(AddTickets(Live().Tickets(), tickets).Ok());
  s.OpenMain(PlayCmd::OpenMyTickets);
  auto* list = s.Open<TMyTicketsScreen>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Chosen(), 0);

  // The first ticket changed: it goes, and its new form, last in the list, is chosen.
  s.Send(PlayCmd::ChangeTicket);
  ASSERT_EQ(Live().State(), Screen::TicketEntry);
  s.Open<TTicketEntryScreen>()->Press(5);
  s.Open<TTicketEntryScreen>()->Press(35);
  s.Key(Key::Enter);
  ASSERT_EQ(Live().State(), Screen::MyTickets);
  std::vector<Ticket> stored = *s.Book.Tickets();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored.back().Numbers, (DrawRow{1, 2, 3, 4, 35}));
  EXPECT_EQ(list->Chosen(), 2);
  EXPECT_NE(s.Top().ScreenText().find(" 1  2  3  4 35  draws 10-10"), std::string::npos)
      << s.Top().ScreenText();

  // Left without saving, from the totals page: nothing new, the choice and page stay.
  s.Send(PlayCmd::PreviousTicket);
  s.Send(PlayCmd::ShowTotals);
  s.Send(Cmd::OpenSecondLevel);
  s.Send(Cmd::ExitSecondLevel);
  ASSERT_EQ(Live().State(), Screen::MyTickets);
  EXPECT_EQ(list->Chosen(), 1);
  EXPECT_EQ(list->Showing(), TMyTicketsScreen::Page::Totals);

  // A new ticket saved from the totals page: chosen, on the tickets page.
  s.Send(Cmd::OpenSecondLevel);
  s.Send(PlayCmd::PickAvoidingPatterns);
  s.Key(Key::Enter);
  stored = *s.Book.Tickets();
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(list->Chosen(), 3);
  EXPECT_EQ(list->Showing(), TMyTicketsScreen::Page::Tickets);
}
