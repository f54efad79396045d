/*
 * Follows a lottery ticket from typed text to its winnings: amounts in cents, validation, prize
 * tiers, the stored record, the check against a history, and the patterns a pick can avoid.
 * Refusals are mostly compared by their exact message, so rewording one means changing its
 * expected text here. Draws are counted from 0, the oldest row of a history.
 */
#include "tickets/ticket.h"

#include <gtest/gtest.h>

#include <random>

#include "tickets/patterns.h"
#include "tickets/ticket_check.h"

TEST(Money, ParsesAndWritesWholeCents) {
  struct Case {
    const char* Text;
    Cents Value;  // -1: refused
  };
  // A single decimal counts tens of cents, so 3.5 is 350 while 3.05 is 305. Digits are needed on
  // both sides of a point and at most two after it. The eleven nines are well formed but refused
  // for their size.
  const Case cases[] = {{"3", 300},          {"3.5", 350},       {"3.05", 305}, {"0", 0},
                        {"1234.99", 123499}, {"-1", -1},         {"3.", -1},    {".5", -1},
                        {"3.005", -1},       {"1e3", -1},        {"", -1},      {" 3", -1},
                        {"abc", -1},         {"99999999999", -1}};
  for (const Case& c : cases) {
    const Result<Cents> got = ParseMoney(c.Text);
    // A negative value can mark refusal because no negative amount is accepted, "-1" included.
    if (c.Value < 0) {
      EXPECT_FALSE(got) << c.Text;
    } else {
      ASSERT_TRUE(got) << c.Text << ": " << got.Error();
      EXPECT_EQ(*got, c.Value) << c.Text;
    }
  }
  EXPECT_EQ(ParseMoney("x1").Error(), "\"x1\" is not an amount (write it as 2, 2.5 or 2.50)");
  EXPECT_EQ(MoneyText(123456789, true), "1,234,567.89");
  EXPECT_EQ(MoneyText(5), "0.05");
  EXPECT_EQ(MoneyText(-250), "-2.50");
}

TEST(CheckTicket, RefusesEachKindOfBadTicketWithItsReason) {
  // Valid at its limits: 35 is the highest number, and first draw 100 equals the next draw passed
  // to CheckTicket, the latest start allowed. One later, 101, is refused below.
  Ticket good;
  good.Numbers = {1, 2, 3, 4, 35};
  good.FirstDraw = 100;
  good.Draws = 3;
  good.Price = 100;
  EXPECT_TRUE(CheckTicket(good, 100));
  struct Case {
    Ticket T;
    const char* Reason;
  };
  // Copies the good ticket and changes one field, so each case can be refused only for the reason
  // it names.
  auto with = [&](auto change) {
    Ticket t = good;
    change(t);
    return t;
  };
  const Case cases[] = {
      {with([](Ticket& t) {
         t.Numbers = {0, 2, 3, 4, 5};
       }),
       "0 is not a number from 1 to 35"},
      {with([](Ticket& t) {
         t.Numbers = {1, 2, 3, 4, 36};
       }),
       "36 is not a number from 1 to 35"},
      {with([](Ticket& t) {
         t.Numbers = {1, 2, 2, 4, 5};
       }),
       "2 appears twice"},
      {with([](Ticket& t) { t.FirstDraw = -1; }), "draw -1 is before the history (draw 0)"},
      {with([](Ticket& t) { t.FirstDraw = 101; }), "draw 101 is past the next draw (draw 100)"},
      {with([](Ticket& t) { t.Draws = 0; }), "a ticket runs for 1 to 10000 draws, not 0"},
      {with([](Ticket& t) { t.Label = "a,b"; }),
       "a label holds only printable characters, and no comma, quote or bar"},
  };
  for (const Case& c : cases) {
    const Status s = CheckTicket(c.T, 100);
    ASSERT_FALSE(s) << c.Reason;
    EXPECT_EQ(s.Error(), c.Reason);
  }
  // Ticket.Numbers always has five places, so a wrong count can only be tried on a plain list.
  const int four[] = {1, 2, 3, 4};
  EXPECT_EQ(CheckNumbers(four).Error(), "a ticket has five numbers, not 4");
  const int six[] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(CheckNumbers(six).Error(), "a ticket has five numbers, not 6");
}

TEST(PrizeTiers, NeedAllFourTiersNoneNegative) {
  // The tiers come out of order on purpose, and 4=0 shows that a zero prize counts as given.
  const std::string_view good[] = {"5=50000", "2=1", "3=2.50", "4=0"};
  const Result<PrizeTable> table = ParsePrizeTiers(good);
  ASSERT_TRUE(table) << table.Error();
  EXPECT_EQ(PrizeTableText(*table), "2=1.00 3=2.50 4=0.00 5=50000.00");
  EXPECT_EQ(table->Prize[0] + table->Prize[1], 0);
  // The list with 2 given twice also lacks 3: the repeat has to be reported before the gap.
  const std::pair<std::vector<std::string_view>, const char*> bad[] = {
      {{"2=1", "3=2", "4=3"},
       "the prize for 5 matches is missing (give all of 2=P2 3=P3 4=P4 "
       "5=P5, 0 where none is paid)"},
      {{"2=1", "3=-2", "4=3", "5=9"}, "the prize for 3 matches is negative"},
      {{"2=1", "2=2", "4=3", "5=9"}, "the prize for 2 matches is given twice"},
      {{"1=1", "3=2", "4=3", "5=9"}, "\"1=1\" is not a tier: write 2=P2 3=P3 4=P4 5=P5"},
      {{"2=x", "3=2", "4=3", "5=9"},
       "the prize for 2 matches: \"x\" is not an amount (write it as 2, 2.5 or 2.50)"},
  };
  for (const auto& [tiers, reason] : bad) {
    const Result<PrizeTable> got = ParsePrizeTiers(tiers);
    ASSERT_FALSE(got) << reason;
    EXPECT_EQ(got.Error(), reason);
  }
}

TEST(TicketRecord, RoundTripsAndRefusesDamage) {
  Ticket t;
  // The label has a blank, which must survive. A bar could not, since it separates the fields of
  // the record.
  t.Label = "office pool";
  t.FirstDraw = 12;
  t.Draws = 4;
  t.Price = 250;
  t.Numbers = {3, 8, 19, 27, 33};
  Ticket back;
  ASSERT_TRUE(ParseTicketRecord(TicketRecordText(t), back));
  EXPECT_EQ(back, t);
  // In turn: four numbers, a repeated number, a letter in a numeric field, six numbers, and a
  // field too few.
  for (const char* damaged : {"x|1|1|100|1 2 3 4", "x|1|1|100|1 2 3 4 4", "x|a|1|100|1 2 3 4 5",
                              "x|1|1|100|1 2 3 4 5 6", "1|1|100|1 2 3 4 5"})
    EXPECT_FALSE(ParseTicketRecord(damaged, back)) << damaged;
}

TEST(CheckTickets, GivesEachPlayedDrawItsMatchesAndPrize) {
  PrizeTable prizes;
  // Indexed by the number of matches, so three matches pay Prize[3] = 1000.
  prizes.Prize = {0, 0, 100, 1000, 10000, 100000};
  Ticket t;
  t.Id = 7;
  t.Numbers = {1, 2, 3, 4, 5};
  t.FirstDraw = 1;
  t.Draws = 5;  // draws 1..5, of which 1..2 are in the history
  t.Price = 200;
  // Row 0 would match all five numbers but lies before the first draw, so counting it would show
  // at once. Draw 1 matches 1, 2, 3 and draw 2 matches 4, 5: 1000 + 100 = 1100 won, for 2 x 200 =
  // 400 spent.
  const std::vector<DrawRow> history = {{1, 2, 3, 4, 5}, {1, 2, 3, 30, 31}, {5, 4, 10, 11, 12}};
  const std::vector<TicketDraw> rows = CheckTickets(std::vector<Ticket>{t}, history, prizes);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Draw, 1);
  EXPECT_EQ(rows[0].Matches, 3);
  EXPECT_EQ(rows[0].Prize, 1000);
  EXPECT_EQ(rows[1].Matches, 2);
  const TicketRecord r = RecordOf(t, history, prizes);
  EXPECT_EQ(r.Played, 2);
  EXPECT_EQ(r.Spent, 400);
  EXPECT_EQ(r.Won, 1100);
  EXPECT_EQ(r.BestMatch, 3);
  // Draw 3 is the first one past the three rows, so nothing is played. The best match is then -1,
  // which keeps it apart from a played ticket with 0 matches.
  t.FirstDraw = 3;
  EXPECT_EQ(RecordOf(t, history, prizes).BestMatch, -1);
}

TEST(Patterns, EachRuleOnItsOwnExamples) {
  using P = Pattern;
  const DrawRow latest{2, 11, 19, 27, 34};
  // Dates means no number above 31. On the grid, n and n + 7 are neighbours one way, n and n + 1
  // the other, so diagonals step by 8 or 6. That is why 5, 10, 15, 20, 25 is a run but no line.
  // The patterns are compared as a vector, so their order counts too.
  const std::pair<DrawRow, std::vector<P>> cases[] = {
      {{5, 10, 15, 20, 25}, {P::Dates, P::ArithmeticRun}},
      {{1, 8, 15, 22, 29}, {P::Dates, P::ArithmeticRun, P::GridLine}},   // a row
      {{8, 9, 11, 13, 14}, {P::Dates, P::GridLine}},                     // one column
      {{3, 11, 19, 27, 35}, {P::ArithmeticRun, P::GridLine}},            // a diagonal
      {{7, 13, 19, 25, 31}, {P::Dates, P::ArithmeticRun, P::GridLine}},  // the other one
      {{12, 13, 14, 15, 33}, {P::FourConsecutive}},
      {{2, 11, 19, 27, 34}, {P::LatestDraw}},
      {{3, 12, 19, 27, 34}, {}},
      {{4, 11, 18, 26, 33}, {}},  // steps of 7 then 8: no run, no line
  };
  for (const auto& [ticket, expected] : cases)
    EXPECT_EQ(PatternsOf(ticket, latest), expected) << int(ticket[0]) << " " << int(ticket[4]);
}

TEST(Patterns, PickAvoidingThemIsFairAmongTheTicketsThatHaveNone) {
  std::mt19937 engine(7);
  const DrawRow latest{2, 11, 19, 27, 34};
  // 36 places let a number be its own index; place 0 stays unused.
  std::array<int, 36> counts{};
  constexpr int Picks = 20000;
  for (int i = 0; i < Picks; ++i) {
    const DrawRow t = PickAvoidingPatterns(engine, latest);
    ASSERT_TRUE(PatternsOf(t, latest).empty());
    for (const std::uint8_t n : t) ++counts[n];
  }
  // Every ticket with none of the patterns has a number above 31, so 32..35 come more
  // often than the rest, but every number comes.
  for (int n = 1; n <= 35; ++n) EXPECT_GT(counts[static_cast<std::size_t>(n)], Picks / 100) << n;
  EXPECT_GT(counts[33], counts[1]);
}
