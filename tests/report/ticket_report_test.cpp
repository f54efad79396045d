#include "report/ticket_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

// One ticket over three draws with a prize only for 2 matches: the files by hand.
TEST(TicketReport, FilesHoldEachTicketAndTheExactTotals) {
  const std::vector<DrawRow> history = {
      {1, 2, 20, 21, 22}, {1, 9, 10, 11, 12}, {30, 31, 32, 33, 34}};
  Ticket t;
  t.Id = 4;
  t.Numbers = {1, 2, 3, 4, 5};
  t.FirstDraw = 0;
  t.Draws = 5;  // two of them not drawn yet
  t.Price = 200;
  PrizeTable prizes;
  prizes.Set = true;
  prizes.Prize = {0, 0, 300, 0, 0, 0};
  const TicketReport r = MakeTicketReport({t}, prizes, history);
  EXPECT_EQ(TicketsCsv(r, history),
            "id,first_draw,draws,price,played,spent,won,expected,best_match\n"
            "4,0,5,2.00,3,6.00,3.00,1.1256,2\n");
  // P(total <= 3.00) = P(at most one 2-match in three draws); the band's top is 3.00
  // since P(none) = 0.6693 and P(at most one) = 0.9563 < 0.975.
  const double p = 40600.0 / 324632;
  const double atMostOne = std::pow(1 - p, 3) + 3 * p * std::pow(1 - p, 2);
  char percentile[32];
  std::snprintf(percentile, sizeof percentile, "%.10g", atMostOne);
  EXPECT_EQ(LuckCsv(r), std::string("played,spent,won,expected,band_low,band_high,percentile\n"
                                    "3,6.00,3.00,1.1256,0.00,6.00,") +
                            percentile + "\n");
  const std::string section = TicketsSection(r, history);
  EXPECT_NE(section.find("<h2>Your tickets</h2>"), std::string::npos);
  EXPECT_NE(section.find("You have won 3.00 of 6.00"), std::string::npos);
}
