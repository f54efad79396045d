#include "tickets/luck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "model/random_pick.h"
#include "support/ticket_of.h"
#include "tickets/ticket_check.h"

namespace {

PrizeTable Prizes(Cents p2, Cents p3, Cents p4, Cents p5) {
  PrizeTable t;
  t.Set = true;
  t.Prize = {0, 0, p2, p3, p4, p5};
  return t;
}

std::map<Cents, double> AsMap(const AmountLaw& law) {
  std::map<Cents, double> out;
  for (std::size_t i = 0; i < law.Value.size(); ++i) out[law.Value[i]] += law.P[i];
  return out;
}

// Equal to within rounding, where the law may leave out values below LawPruning.
void ExpectSameLaw(const std::map<Cents, double>& expected, const AmountLaw& got) {
  auto have = AsMap(got);
  for (const auto& [value, p] : expected) {
    const double found = have.contains(value) ? have.at(value) : 0.0;
    EXPECT_NEAR(found, p, 10 * LawPruning + 1e-12 * p) << "at " << value;
    have.erase(value);
  }
  EXPECT_TRUE(have.empty()) << "a value that cannot happen, such as " << have.begin()->first;
}

// Binomial coefficient for the small counts of one draw.
double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

const std::vector<DrawRow> SevenDraws(7, DrawRow{1, 2, 3, 4, 5});

}  // namespace

TEST(TierLaw, IsTheHypergeometricLawOfFiveOf35) {
  double total = 0;
  for (int k = 0; k <= 5; ++k) {
    EXPECT_DOUBLE_EQ(TierProbability(k), Choose(5, k) * Choose(30, 5 - k) / Choose(35, 5)) << k;
    total += TierProbability(k);
  }
  EXPECT_DOUBLE_EQ(total, 1.0);
  // The odds players are told: 1 in 8.0, 74.6, 2,164 and 324,632.
  EXPECT_NEAR(1 / TierProbability(2), 8.0, 0.05);
  EXPECT_NEAR(1 / TierProbability(3), 74.6, 0.05);
  EXPECT_NEAR(1 / TierProbability(4), 2164.2, 0.05);
  EXPECT_DOUBLE_EQ(1 / TierProbability(5), 324632.0);
}

// One ticket over seven draws: the law of its total against every one of the 6^7
// sequences of tiers the seven draws can give, each with its product of chances.
TEST(TotalLaw, OneTicketOverSevenDrawsIsEveryTierSequence) {
  const PrizeTable prizes = Prizes(100, 1000, 10000, 100000);
  const Ticket t = TicketOf({3, 9, 17, 28, 35}, 0, 7);
  std::map<Cents, double> expected;
  for (int code = 0; code < 279936; ++code) {
    double p = 1;
    Cents sum = 0;
    for (int d = 0, c = code; d < 7; ++d, c /= 6) {
      p *= TierProbability(c % 6);
      sum += prizes.Prize[static_cast<std::size_t>(c % 6)];
    }
    expected[sum] += p;
  }
  const AmountLaw law = TotalLaw(std::vector<Ticket>{t}, SevenDraws, prizes);
  ExpectSameLaw(expected, law);
  // What was left out lies below seven top prizes.
  EXPECT_LT(law.LeftOut, 1e-13);
  EXPECT_NEAR(Mean(law), 7 * ExpectedPrize(prizes), 1e-9 + law.LeftOut * 7 * 100000);

  // By hand: nothing won has P = (279,531 / 324,632)^7 = 0.3518, so the 2.5 % point is
  // 0; one 2-match more gives 0.3518 + 7 x (40,600 / 324,632) x (279,531 / 324,632)^6.
  const double none = std::pow(279531.0 / 324632.0, 7);
  EXPECT_NEAR(CdfAt(law, 0), none, 1e-15);
  EXPECT_NEAR(CdfAt(law, 100), none + 7 * (40600.0 / 324632.0) * std::pow(279531.0 / 324632.0, 6),
              1e-15);
  EXPECT_EQ(Quantile(law, 0.025), 0);
  EXPECT_EQ(Quantile(law, 0.35), 0);
  EXPECT_EQ(Quantile(law, 0.36), 100);
}

// Two tickets sharing s numbers in one draw: the law by going through the 324,632
// draws against the count of draws with a and b matches, C(s,x) C(5-s,a-x) C(5-s,b-x)
// C(25+s, 5-a-b+x) summed over the x shared numbers drawn.
TEST(DrawLaw, TwoTicketsInOneDrawMatchTheirJointCount) {
  const PrizeTable prizes = Prizes(100, 1000, 10000, 100000);
  const DrawRow a{1, 2, 3, 4, 5};
  const DrawRow others[] = {{6, 7, 8, 9, 10}, {1, 7, 8, 9, 10}, {1, 2, 8, 9, 10},
                            {1, 2, 3, 9, 10}, {1, 2, 3, 4, 10}, {1, 2, 3, 4, 5}};
  for (int s = 0; s <= 5; ++s) {
    std::map<Cents, double> expected;
    for (int ka = 0; ka <= 5; ++ka)
      for (int kb = 0; kb <= 5; ++kb) {
        double ways = 0;
        for (int x = 0; x <= s; ++x)
          ways += Choose(s, x) * Choose(5 - s, ka - x) * Choose(5 - s, kb - x) *
                  Choose(25 + s, 5 - ka - kb + x);
        if (ways > 0)
          expected[prizes.Prize[static_cast<std::size_t>(ka)] +
                   prizes.Prize[static_cast<std::size_t>(kb)]] += ways / 324632.0;
      }
    const DrawRow pair[] = {a, others[s]};
    SCOPED_TRACE(s);
    ExpectSameLaw(expected, DrawLaw(pair, prizes));
  }
}

// Several tickets in one draw are not independent: two equal tickets double or
// nothing, which the product of two tier laws would not give.
TEST(TotalLaw, TicketsOfOneDrawTakeTheirJointLaw) {
  const PrizeTable prizes = Prizes(100, 0, 0, 0);
  const std::vector<Ticket> same = {TicketOf({1, 2, 3, 4, 5}, 0, 1),
                                    TicketOf({1, 2, 3, 4, 5}, 0, 1)};
  const AmountLaw law = TotalLaw(same, SevenDraws, prizes);
  ExpectSameLaw({{0, 1 - 40600.0 / 324632}, {200, 40600.0 / 324632}}, law);
  // Tickets in different draws are independent: the law of one ticket, twice.
  const std::vector<Ticket> apart = {TicketOf({1, 2, 3, 4, 5}, 0, 1),
                                     TicketOf({1, 2, 3, 4, 5}, 1, 1)};
  const double p = 40600.0 / 324632;
  ExpectSameLaw({{0, (1 - p) * (1 - p)}, {100, 2 * p * (1 - p)}, {200, p * p}},
                TotalLaw(apart, SevenDraws, prizes));
}

// Draws not yet in the history are not played: the figures count only those that are.
TEST(ComputeLuck, CountsOnlyDrawsInTheHistory) {
  const PrizeTable prizes = Prizes(100, 500, 10000, 1000000);
  std::vector<DrawRow> history = {{1, 2, 3, 20, 21}, {1, 2, 30, 31, 32}, {7, 8, 9, 10, 11}};
  const std::vector<Ticket> tickets = {TicketOf({1, 2, 3, 4, 5}, 1, 5, 150)};
  const LuckFigures f = ComputeLuck(tickets, history, prizes);
  EXPECT_EQ(f.Played, 2);
  EXPECT_EQ(f.Spent, 300);
  EXPECT_EQ(f.Won, 100);
  EXPECT_EQ(f.Tiers[2], 1);
  EXPECT_EQ(f.Tiers[0], 1);
  EXPECT_NEAR(f.ExpectedTiers[2], 2 * 40600.0 / 324632, 1e-12);
  EXPECT_NEAR(f.Expected, 2 * ExpectedPrize(prizes), 1e-9);
  const double p0 = (142506.0 + 137025) / 324632;
  EXPECT_NEAR(f.Percentile, p0 * p0 + 2 * p0 * 40600.0 / 324632, 1e-14);
  EXPECT_NEAR(f.Below, p0 * p0, 1e-14);
}

// Whether the luck percentile means what it says: over many players drawing fair
// draws, the share with P(total <= won) < u is at most u and the share with
// P(total < won) < u at least u (the total is discrete, so u lies between the two),
// for every u; and the band holds at least 95 of 100 of them.
TEST(ComputeLuck, PercentileIsCalibratedOverFairDraws) {
  const PrizeTable prizes = Prizes(100, 700, 5000, 100000);
  // Two tickets sharing two numbers over 12 draws, a third in the first 6 of them.
  const std::vector<Ticket> tickets = {TicketOf({1, 2, 3, 4, 5}, 0, 12),
                                       TicketOf({1, 2, 13, 24, 35}, 0, 12),
                                       TicketOf({6, 14, 22, 30, 31}, 0, 6)};
  std::mt19937 engine(20270102);
  constexpr int Players = 4000;
  const std::vector<double> cuts = {0.1, 0.25, 0.5, 0.75, 0.9};
  std::vector<int> belowCut(cuts.size());
  std::vector<int> atOrBelowCut(cuts.size());
  int inBand = 0;
  // Every player has the same law; each one's winnings come from their own draws.
  const std::vector<DrawRow> any(12, DrawRow{1, 2, 3, 4, 5});
  const AmountLaw law = TotalLaw(tickets, any, prizes);
  const Cents low = Quantile(law, 0.025);
  const Cents high = Quantile(law, 0.975);
  for (int player = 0; player < Players; ++player) {
    std::vector<DrawRow> history;
    for (int d = 0; d < 12; ++d) {
      std::array<std::uint8_t, 35> pool{};
      for (int i = 0; i < 35; ++i)
        pool[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
      DrawRow row{};
      for (std::size_t i = 0; i < 5; ++i) {
        std::swap(pool[i], pool[i + UniformBelow(engine, static_cast<std::uint32_t>(35 - i))]);
        row[i] = pool[i];
      }
      history.push_back(row);
    }
    Cents won = 0;
    for (const TicketDraw& d : CheckTickets(tickets, history, prizes)) won += d.Prize;
    inBand += won >= low && won <= high;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
      atOrBelowCut[i] += CdfAt(law, won) < cuts[i];
      belowCut[i] += CdfAt(law, won - 1) < cuts[i];
    }
  }
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const double sd = std::sqrt(cuts[i] * (1 - cuts[i]) / Players);
    EXPECT_LE(atOrBelowCut[i] / double(Players), cuts[i] + 4 * sd) << cuts[i];
    EXPECT_GE(belowCut[i] / double(Players), cuts[i] - 4 * sd) << cuts[i];
  }
  EXPECT_GE(inBand / double(Players), 0.95 - 4 * std::sqrt(0.95 * 0.05 / Players));
}

TEST(LuckSentence, SaysWhereTheWinningsLie) {
  LuckFigures f;
  f.Won = 1200;
  f.Spent = 16000;
  f.Expected = 7240.4;
  f.BandLow = 2000;
  f.BandHigh = 15000;
  f.Below = 0.001;
  f.Above = 0.991;
  EXPECT_EQ(LuckSentence(f),
            "You have won 12.00 of 160.00; a fair game returns 72.40 on average, and 95 of 100 "
            "players with these tickets would have won between 20.00 and 150.00: you have been "
            "less lucky than 99 of 100");
  f.Won = 5000;
  EXPECT_EQ(LuckVerdict(f), "about as lucky as most");
  f.Won = 20000;
  f.Below = 0.975;
  EXPECT_EQ(LuckVerdict(f), "luckier than 97 of 100");
  EXPECT_EQ(TicketValueText(100, Prizes(100, 1000, 10000, 100000)),
            "each 1.00 ticket returns 0.31 on average");
}
