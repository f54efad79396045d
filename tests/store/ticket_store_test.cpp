/*
 * Tickets and the prize table live in the same SQLite file as the draws, and these tests change
 * them through free functions that take a loaded HistoryStore. Ticket, prize and draw changes
 * share one undo order, so a test that mixes them must undo them strictly newest first. What was
 * written is then read back through a fresh store once the writing one is closed. The CSV test
 * needs no store: it turns tickets into text and back, given only the number of draws.
 */
#include <gtest/gtest.h>

#include "store/history_store.h"
#include "store/history_store_tickets.h"
#include "store/sqlite_db.h"
#include "store/ticket_csv.h"
#include "store_fixture.h"
#include "support/ticket_of.h"

namespace {

class TicketStoreTest : public TempDir {
 protected:
  std::filesystem::path File() const { return Path("draws.sqlite"); }
  // Leaves draws 0 to draws - 1, so by default draw 300 is the next one. A failed ASSERT here
  // returns from this helper only, and the calling test runs on.
  void MakeStore(int draws = 300) {
    ASSERT_TRUE(HistoryStore(File()).ReplaceAll(RandomDraws(draws, 5)).Ok());
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed read
  // gives an empty list, but the test is already marked failed by then.
  std::vector<Ticket> Stored() {
    HistoryStore store(File());
    EXPECT_TRUE(store.Load().Ok());
    Result<std::vector<Ticket>> t = StoredTickets(store);
    EXPECT_TRUE(t.Ok()) << t.Error();
    return t ? *t : std::vector<Ticket>{};
  }
};

}  // namespace

TEST_F(TicketStoreTest, AddsChecksRemovesAndUndoesInTheOrderOfAllChanges) {
  MakeStore();
  HistoryStore store(File());
  ASSERT_TRUE(store.Load().Ok());
  // Both are at the upper edge: the first covers draws 299 to 301, beyond the last stored one, and
  // the second starts at the next draw, 300.
  const std::vector<Ticket> two = {TicketOf({1, 2, 3, 4, 5}, 299, 3),
                                   TicketOf({6, 7, 8, 9, 10}, 300)};
  Result<std::vector<std::int64_t>> ids = AddStoredTickets(store, two);
  ASSERT_TRUE(ids) << ids.Error();
  EXPECT_EQ(*ids, (std::vector<std::int64_t>{1, 2}));

  // One bad ticket among good ones: nothing is written.
  const std::vector<Ticket> mixed = {TicketOf({1, 2, 3, 4, 5}, 10), TicketOf({1, 2, 3, 4, 5}, 301)};
  // The message counts tickets from 1 within the batch, not by stored id.
  const auto refused = AddStoredTickets(store, mixed);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error(),
            "ticket 2: draw 301 is past the next draw (draw 300); nothing was changed");

  // A draw, then a removal, then the prize table: undo takes them back newest first.
  auto rows = *store.Current();
  rows.push_back({11, 12, 13, 14, 15});
  // Index 300 equals the number of stored draws, so this appends a draw instead of correcting one.
  ASSERT_TRUE(store.Save(300, rows.back(), rows).Ok());
  ASSERT_TRUE(RemoveStoredTicket(store, 1).Ok());
  // The refused second removal must add no step to undo, or the counts below would shift.
  EXPECT_FALSE(RemoveStoredTicket(store, 1));
  PrizeTable prizes;
  prizes.Set = true;
  prizes.Prize = {0, 0, 100, 500, 10000, 1000000};
  prizes.Currency = "EUR";
  ASSERT_TRUE(SetStoredPrizes(store, prizes).Ok());
  EXPECT_EQ(*StoredPrizes(store), prizes);

  auto undo = store.Undo();
  // The first test is that the undo worked, the second that there was a change to take back.
  ASSERT_TRUE(undo && *undo);
  EXPECT_EQ((*undo)->Kind, "prizes");
  EXPECT_FALSE(StoredPrizes(store)->Set);
  undo = store.Undo();
  ASSERT_TRUE(undo && *undo);
  EXPECT_EQ((*undo)->Tickets, "1 ticket put back");
  undo = store.Undo();
  ASSERT_TRUE(undo && *undo);
  EXPECT_EQ((*undo)->Kind, "new");
  EXPECT_EQ(store.Current()->size(), 300u);
  undo = store.Undo();
  ASSERT_TRUE(undo && *undo);
  // The batch of two was one change, and ticket 1 is back by now, so one undo removes both.
  EXPECT_EQ((*undo)->Tickets, "2 tickets taken out");
  ASSERT_TRUE(store.Close().Ok());
  EXPECT_TRUE(Stored().empty());

  // Ticket 1 came back under its own number before it went again.
  HistoryStore again(File());
  ASSERT_TRUE(again.Load().Ok());
  const auto log = StoredTicketLog(again);
  ASSERT_TRUE(log);
  ASSERT_FALSE(log->empty());
  EXPECT_EQ(log->back().Kind, "undo");
}

TEST_F(TicketStoreTest, WithoutAFileTheFirstTicketMakesItFromTheHistoryInUse) {
  HistoryStore store(File());
  ASSERT_TRUE(store.Load().Ok());
  EXPECT_TRUE(StoredTickets(store)->empty());
  EXPECT_FALSE(StoredPrizes(store)->Set);
  // 820 is the length of the history used without a file, so this is the latest first draw
  // allowed.
  const Ticket t = TicketOf({3, 9, 17, 28, 35}, 820, 2, 250);
  ASSERT_TRUE(AddStoredTickets(store, std::span<const Ticket>(&t, 1)).Ok());
  ASSERT_TRUE(store.Close().Ok());
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Numbers, t.Numbers);
  EXPECT_EQ(stored[0].Price, 250);
  HistoryStore reread(File());
  EXPECT_EQ(reread.Load()->Rows.size(), 820u);
  // Making the file is not a change of the draws an undo could take back.
  EXPECT_TRUE(reread.Log()->empty());
}

// A file of the previous version gains the tables on its first write and keeps its
// draws and log; one with a damaged ticket says which.
TEST_F(TicketStoreTest, OlderFileIsMigratedAndDamageIsNamed) {
  MakeStore();
  {
    // Turns a current file into one of version 2.
    Database db(File().string(), Database::Mode::ReadWrite);
    db.Exec("DROP TABLE tickets");
    db.Exec("DROP TABLE prizes");
    db.Exec("DROP TABLE ticket_changes");
    db.Exec("PRAGMA user_version = 2");
  }
  {
    HistoryStore store(File());
    ASSERT_TRUE(store.Load().Ok());
    const Ticket t = TicketOf({1, 2, 3, 4, 5}, 5);
    ASSERT_TRUE(AddStoredTickets(store, std::span<const Ticket>(&t, 1)).Ok());
    ASSERT_TRUE(store.Close().Ok());
  }
  {
    Database db(File().string(), Database::Mode::ReadWrite);
    EXPECT_EQ(db.PragmaInteger("user_version"), StoreVersion);
    // Plain SQL bypasses the ticket checks: 1,2,3,4,5 becomes 1,1,3,4,5. Loading still succeeds,
    // and the damage shows when tickets are read.
    db.Exec("UPDATE tickets SET n2 = n1");
  }
  HistoryStore store(File());
  ASSERT_TRUE(store.Load().Ok());
  const auto tickets = StoredTickets(store);
  ASSERT_FALSE(tickets);
  EXPECT_NE(tickets.Error().find("ticket 1 is damaged: 1 appears twice"), std::string::npos);
}

TEST(TicketCsv, RoundTripsAndNamesTheFirstBadLine) {
  // Prices are whole hundredths: 150 is written as 1.50.
  std::vector<Ticket> tickets = {TicketOf({1, 2, 3, 4, 5}, 0, 3, 150),
                                 TicketOf({9, 18, 27, 30, 35}, 99, 1, 0)};
  tickets[0].Label = "pool";
  const std::string text = FormatTicketsCsv(tickets);
  EXPECT_EQ(text,
            "id,label,first_draw,draws,price,n1,n2,n3,n4,n5\n0,pool,0,3,1.50,1,2,3,4,5\n"
            "0,,99,1,0.00,9,18,27,30,35\n");
  // A leading UTF-8 byte order mark is skipped. With 100 draws, first draws 0 to 100 are valid.
  const auto back = ParseTicketsCsv("\xEF\xBB\xBF" + text, 100);
  ASSERT_TRUE(back) << back.Error();
  EXPECT_EQ(*back, tickets);
  const std::string header = "id,label,first_draw,draws,price,n1,n2,n3,n4,n5\r\n";
  const std::pair<std::string, std::string> bad[] = {
      {"", "it is empty (the header id,label,first_draw,draws,price,n1,n2,n3,n4,n5 is missing)"},
      {"draw,date,n1\n", "line 1 is not the header id,label,first_draw,draws,price,n1,n2,n3,n4,n5"},
      {header + ",x,1,1,1,1,2,3,4\n", "line 2: it has 9 fields, not the 10 of the header"},
      {header + ",x,1,1,1,1,2,3,4,5,6\n", "line 2: it has 11 fields, not the 10 of the header"},
      {header + "\n,x,1,1,1,1,2,3,4,36\n", "line 3: 36 is not a number from 1 to 35"},
      {header + ",x,1,1,1,1,2,3,4,4\n", "line 2: 4 appears twice"},
      {header + ",x,-1,1,1,1,2,3,4,5\n", "line 2: draw -1 is before the history (draw 0)"},
      {header + ",x,101,1,1,1,2,3,4,5\n", "line 2: draw 101 is past the next draw (draw 100)"},
      {header + ",x,1,1,one,1,2,3,4,5\n",
       "line 2: the price \"one\" is not an amount (write it as 2, 2.5 or 2.50)"},
      {header + ",x,1,1,1,a,2,3,4,5\n", "line 2: n1 \"a\" is not a number from 1 to 35"},
      {header + std::string(2000, ','), "line 2 is longer than any ticket's line"},
  };
  for (const auto& [input, reason] : bad) {
    const auto got = ParseTicketsCsv(input, 100);
    ASSERT_FALSE(got) << reason;
    EXPECT_EQ(got.Error(), reason);
  }
}
