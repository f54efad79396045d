#include <gtest/gtest.h>

#include "platform/raster/font.h"
#include "platform/raster/palette.h"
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

// Every combination of patterns a ticket can follow: its lines on the entry end by the
// red frame in the screen's font, and take at most two lines, which is the room left
// above the buttons.
TEST(PlayScreens, EveryPatternLineOfTheEntryFitsTheScreen) {
  for (unsigned mask = 0; mask < (1u << PatternCount); ++mask) {
    std::vector<Pattern> patterns;
    for (int p = 0; p < PatternCount; ++p)
      if (mask & (1u << p)) patterns.push_back(static_cast<Pattern>(p));
    const std::vector<std::string> lines = TicketPatternLines(patterns);
    SCOPED_TRACE("patterns mask " + std::to_string(mask));
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 2u);
    std::string all;
    for (const std::string& l : lines) {
      EXPECT_LE(TicketInfoX + ScreenFont::TextWidth(l), TicketInfoRight) << l;
      all += l;
    }
    for (const Pattern p : patterns) EXPECT_NE(all.find(PatternName(p)), std::string::npos);
  }
}

// On screen: 1 2 3 4 5 follows four patterns, and the entry's lines all end by the frame.
TEST(PlayScreens, TheEntryShowsManyPatternsWithinTheFrame) {
  PlaySession s;
  s.OpenMain(PlayCmd::OpenMyTickets);
  s.Send(Cmd::OpenSecondLevel);
  auto* entry = s.Open<TTicketEntryScreen>();
  ASSERT_NE(entry, nullptr);
  for (int n = 1; n <= 5; ++n) entry->Press(n);
  const std::string text = s.Top().ScreenText();
  EXPECT_NE(text.find("4 in a row"), std::string::npos) << text;
  std::size_t at = text.find("Patterns:");
  ASSERT_NE(at, std::string::npos);
  for (int k = 0; k < 2; ++k) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    EXPECT_LE(TicketInfoX + ScreenFont::TextWidth(line), TicketInfoRight) << line;
    at = end + 1;
  }
}

// The red frame of the chosen ticket is whole: the line below it, drawn opaque, does not
// cover its bottom row, nor the line above its top row.
TEST(PlayScreens, TheChosenTicketsFrameIsWhole) {
  PlaySession s;
  std::vector<Ticket> tickets;
  for (int i = 0; i < 3; ++i) {
    Ticket t;
    t.Numbers = {1, 2, 3, 4, 5};
    t.FirstDraw = 10 + i;
    t.Draws = 400;
    tickets.push_back(t);
  }
  ASSERT_TRUE(AddTickets(Live().Tickets(), tickets).Ok());
  s.OpenMain(PlayCmd::OpenMyTickets);
  s.Send(PlayCmd::NextTicket);
  // The second line (y 46) is chosen: its frame runs from y 45 to y 62, x 6 to 633.
  for (const int y : {45, 62}) {
    for (int x = 6; x <= 633; ++x) {
      ASSERT_EQ(s.At(x, y), Palette::Red) << "at " << x << ", " << y;
    }
  }
  for (int y = 45; y <= 62; ++y) {
    EXPECT_EQ(s.At(6, y), Palette::Red) << y;
    EXPECT_EQ(s.At(633, y), Palette::Red) << y;
  }
}

// Enter on the list, while no button has the keyboard, opens the change of the chosen
// ticket; on the totals page or without tickets it does nothing.
TEST(PlayScreens, EnterChangesTheChosenTicketByKeyboard) {
  PlaySession s;
  s.OpenMain(PlayCmd::OpenMyTickets);
  EXPECT_FALSE(s.Top().KeyDown(Key::Enter));
  EXPECT_EQ(Live().State(), Screen::MyTickets);
  s.Send(Cmd::ExitScreen);

  Ticket tickets[2];
  tickets[0].Numbers = {1, 2, 3, 4, 5};
  tickets[1].Numbers = {6, 12, 18, 24, 30};
  ASSERT_TRUE(AddTickets(Live().Tickets(), tickets).Ok());
  s.OpenMain(PlayCmd::OpenMyTickets);
  s.Key(Key::Right);
  EXPECT_FALSE(s.Top().KeyDown(Key::Enter));
  EXPECT_EQ(Live().State(), Screen::MyTickets);
  s.Key(Key::Left);
  s.Key(Key::Down);
  s.Key(Key::Enter);
  ASSERT_EQ(Live().State(), Screen::TicketEntry);
  auto* entry = s.Open<TTicketEntryScreen>();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Slots(), (EntrySlots{6, 12, 18, 24, 30}));
  // The entry's own Enter saves the change: the list keeps two tickets.
  entry->Press(30);
  entry->Press(31);
  s.Key(Key::Enter);
  ASSERT_EQ(Live().State(), Screen::MyTickets);
  const auto stored = *s.Book.Tickets();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored.back().Numbers, (DrawRow{6, 12, 18, 24, 31}));
}

// A double click on a ticket's row chooses it and opens its change; below the list's
// rows or on the totals page it does nothing.
TEST(PlayScreens, ADoubleClickOnARowChangesThatTicket) {
  PlaySession s;
  Ticket tickets[3];
  tickets[0].Numbers = {1, 2, 3, 4, 5};
  tickets[1].Numbers = {6, 12, 18, 24, 30};
  tickets[2].Numbers = {7, 14, 21, 28, 35};
  ASSERT_TRUE(AddTickets(Live().Tickets(), tickets).Ok());
  s.OpenMain(PlayCmd::OpenMyTickets);
  s.Top().LButtonDoubleClick(300, 30 + 16 * 3 + 4);  // below the three rows
  EXPECT_EQ(Live().State(), Screen::MyTickets);
  s.Key(Key::Right);
  s.Top().LButtonDoubleClick(300, 30 + 16 + 4);
  EXPECT_EQ(Live().State(), Screen::MyTickets);
  s.Key(Key::Left);
  s.Top().LButtonDoubleClick(300, 30 + 16 * 2 + 4);
  s.system.PaintAll();
  ASSERT_EQ(Live().State(), Screen::TicketEntry);
  auto* entry = s.Open<TTicketEntryScreen>();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Slots(), (EntrySlots{7, 14, 21, 28, 35}));
}
