/*
 * Works out how a player's winnings compare with what chance alone would give the same tickets.
 * DrawLaw finds the exact distribution of the prizes of one draw, TotalLaw combines the draws
 * played through Convolve, and ComputeLuck reads the band and the percentiles off the result. The
 * text functions at the end only put these figures into words. Each law lists its amounts in
 * ascending order without repeats, and CdfAt and Quantile depend on that order.
 */
#include "tickets/luck.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <unordered_map>

#include "tickets/ticket_check.h"

namespace {

// The sums a law is compared against are built in a different order from the
// thresholds, so a point that is exactly 2.5 % in rationals must not be missed by one
// rounding of the last bit.
constexpr double CdfSlack = 1e-12;

// The map's order is what makes the amounts ascending and distinct.
AmountLaw FromCounts(const std::map<Cents, std::int64_t>& counts) {
  AmountLaw law;
  for (const auto& [value, ways] : counts) {
    law.Value.push_back(value);
    law.P.push_back(static_cast<double>(ways) / static_cast<double>(AllDraws));
  }
  return law;
}

}  // namespace

AmountLaw DrawLaw(std::span<const DrawRow> tickets, const PrizeTable& prizes) {
  std::map<Cents, std::int64_t> counts;
  if (tickets.size() == 1) {
    // Added and not assigned, because tiers that pay the same share one key: if 0 and 1 hits both
    // pay nothing, 142506 + 137025 = 279531 of the 324632 draws fall on amount 0.
    for (int k = 0; k <= 5; ++k)
      counts[prizes.Prize[static_cast<std::size_t>(k)]] += TierWays[static_cast<std::size_t>(k)];
    return FromCounts(counts);
  }
  // Tickets played in the same draw are not independent, as the same five numbers decide them all,
  // so their laws cannot be convolved; all 324632 draws are gone through instead.
  std::vector<std::uint64_t> masks;
  for (const DrawRow& t : tickets) masks.push_back(NumberMask(t));
  // Every draw a < b < c < d < e; the prizes of one draw summed over the tickets.
  // Consecutive draws share their prize sums often, so a run is counted before it is
  // looked up.
  Cents runValue = -1;
  std::int64_t runWays = 0;
  for (int a = 0; a < 35; ++a) {
    for (int b = a + 1; b < 35; ++b) {
      for (int c = b + 1; c < 35; ++c) {
        for (int d = c + 1; d < 35; ++d) {
          const std::uint64_t four = (std::uint64_t{1} << a) | (std::uint64_t{1} << b) |
                                     (std::uint64_t{1} << c) | (std::uint64_t{1} << d);
          for (int e = d + 1; e < 35; ++e) {
            const std::uint64_t draw = four | (std::uint64_t{1} << e);
            Cents sum = 0;
            for (const std::uint64_t m : masks)
              sum += prizes.Prize[static_cast<std::size_t>(std::popcount(m & draw))];
            // The start value -1 is no possible sum of prizes, so the first draw always opens a
            // run, and the test on `runWays` keeps -1 itself out of the counts.
            if (sum != runValue) {
              if (runWays > 0) counts[runValue] += runWays;
              runValue = sum;
              runWays = 0;
            }
            ++runWays;
          }
        }
      }
    }
  }
  // The last run ends with the loops and not with a new sum, so it is added here.
  counts[runValue] += runWays;
  return FromCounts(counts);
}

// The law of the sum of two independent amounts: each pair adds its values and multiplies its
// chances. {0: 0.9, 100: 0.1} with itself gives 0: 0.81, 100: 0.18 and 200: 0.01.
AmountLaw Convolve(const AmountLaw& a, const AmountLaw& b) {
  std::unordered_map<Cents, double> sums;
  sums.reserve(a.Value.size() * 2 + b.Value.size());
  for (std::size_t i = 0; i < a.Value.size(); ++i)
    for (std::size_t j = 0; j < b.Value.size(); ++j)
      sums[a.Value[i] + b.Value[j]] += a.P[i] * b.P[j];
  std::vector<std::pair<Cents, double>> sorted(sums.begin(), sums.end());
  // The hash map has no order, so the ascending order is restored here.
  std::sort(sorted.begin(), sorted.end());
  AmountLaw out;
  // What either law left out, times the other's whole mass (at most 1).
  out.LeftOut = a.LeftOut + b.LeftOut;
  out.Value.reserve(sorted.size());
  out.P.reserve(sorted.size());
  for (const auto& [value, p] : sorted) {
    // Very unlikely sums are dropped to keep the law from growing with every draw; their chance
    // goes into LeftOut, so the loss stays known.
    if (p < LawPruning) {
      out.LeftOut += p;
      continue;
    }
    out.Value.push_back(value);
    out.P.push_back(p);
  }
  return out;
}

double CdfAt(const AmountLaw& law, Cents t) {
  double sum = 0;
  for (std::size_t i = 0; i < law.Value.size() && law.Value[i] <= t; ++i) sum += law.P[i];
  // Rounding can carry the sum slightly past 1.
  return std::min(sum, 1.0);
}

Cents Quantile(const AmountLaw& law, double q) {
  double sum = 0;
  for (std::size_t i = 0; i < law.Value.size(); ++i) {
    sum += law.P[i];
    if (sum >= q - CdfSlack) return law.Value[i];
  }
  return law.Value.empty() ? 0 : law.Value.back();
}

double Mean(const AmountLaw& law) {
  double sum = 0;
  for (std::size_t i = 0; i < law.Value.size(); ++i)
    sum += static_cast<double>(law.Value[i]) * law.P[i];
  return sum;
}

AmountLaw TotalLaw(std::span<const Ticket> tickets, std::span<const DrawRow> history,
                   const PrizeTable& prizes) {
  const int count = static_cast<int>(history.size());
  // The tickets of each draw played; a draw's law depends only on which tickets (one
  // ticket: on none of its numbers), so equal sets share one law and one count.
  std::vector<std::vector<std::uint64_t>> perDraw(static_cast<std::size_t>(count));
  for (const Ticket& t : tickets) {
    const int first = std::clamp(t.FirstDraw, 0, count);
    // Added as long long so that a late start plus a long run cannot overflow int. With 100 draws
    // of history, a ticket from index 98 for 5 draws ends at 100 and counts for 98 and 99.
    const int end =
        static_cast<int>(std::min<long long>(static_cast<long long>(t.FirstDraw) + t.Draws, count));
    for (int d = first; d < end; ++d)
      perDraw[static_cast<std::size_t>(d)].push_back(NumberMask(t.Numbers));
  }
  std::map<std::vector<std::uint64_t>, int> kinds;
  for (auto& masks : perDraw) {
    if (masks.empty()) continue;
    // Any lone ticket has the same chances, so all of them share the key 0, which no real ticket's
    // mask can equal. One ticket over 10 draws then needs one DrawLaw and 10 convolutions.
    if (masks.size() == 1) masks[0] = 0;
    // Sorted so that the same tickets met in another order give the same key.
    std::sort(masks.begin(), masks.end());
    ++kinds[masks];
  }
  // Amount 0 with certainty: convolving with it changes nothing, and it is the right answer when
  // no draw was played.
  AmountLaw total{{0}, {1.0}, 0};
  for (const auto& [masks, draws] : kinds) {
    std::vector<DrawRow> rows;
    for (std::uint64_t m : masks) {
      DrawRow row{};
      // A lone ticket's law needs no numbers: any five do.
      if (m == 0) m = 0x1F;
      std::size_t at = 0;
      // Bit `n` stands for the number n + 1, so 0x1F becomes the ticket 1 to 5.
      for (int n = 0; n < 35 && at < 5; ++n)
        if (m & (std::uint64_t{1} << n)) row[at++] = static_cast<std::uint8_t>(n + 1);
      rows.push_back(row);
    }
    const AmountLaw one = DrawLaw(rows, prizes);
    for (int i = 0; i < draws; ++i) total = Convolve(total, one);
  }
  return total;
}

LuckFigures ComputeLuck(std::span<const Ticket> tickets, std::span<const DrawRow> history,
                        const PrizeTable& prizes) {
  LuckFigures f;
  for (const Ticket& t : tickets) {
    const TicketRecord r = RecordOf(t, history, prizes);
    f.Played += r.Played;
    f.Spent += r.Spent;
    f.Won += r.Won;
    f.Expected += r.Expected;
    for (std::size_t k = 0; k < 6; ++k) f.Tiers[k] += r.Tiers[k];
  }
  for (int k = 0; k <= 5; ++k)
    f.ExpectedTiers[static_cast<std::size_t>(k)] = f.Played * TierProbability(k);
  const AmountLaw law = TotalLaw(tickets, history, prizes);
  f.BandLow = Quantile(law, 0.025);
  f.BandHigh = Quantile(law, 0.975);
  f.Percentile = CdfAt(law, f.Won);
  // Amounts are whole cents, so the chance of at most Won - 1 is the chance of strictly less than
  // Won.
  f.Below = CdfAt(law, f.Won - 1);
  f.Above = std::max(0.0, 1.0 - f.Percentile);
  f.LeftOut = law.LeftOut;
  return f;
}

// Beyond the upper band edge `Below` is about 0.975 or more, so the figure starts at 97; the lower
// side mirrors this with `Above`. Flooring keeps 0.9996 at 99 instead of 100, and the 1e-9 saves a
// whole percentage that rounding left a hair too low. Winnings exactly on an edge count as
// ordinary.
std::string LuckVerdict(const LuckFigures& luck) {
  if (luck.Won > luck.BandHigh)
    return "luckier than " + std::to_string(static_cast<int>(std::floor(luck.Below * 100 + 1e-9))) +
           " of 100";
  if (luck.Won < luck.BandLow)
    return "less lucky than " +
           std::to_string(static_cast<int>(std::floor(luck.Above * 100 + 1e-9))) + " of 100";
  return "about as lucky as most";
}

std::string LuckSentence(const LuckFigures& luck) {
  // The expected amount is a fraction of cents and is rounded to the nearest whole one for
  // display.
  return "You have won " + MoneyText(luck.Won, true) + " of " + MoneyText(luck.Spent, true) +
         "; a fair game returns " + MoneyText(std::llround(luck.Expected), true) +
         " on average, and 95 of 100 players with these tickets would have won between " +
         MoneyText(luck.BandLow, true) + " and " + MoneyText(luck.BandHigh, true) +
         ": you have been " + LuckVerdict(luck);
}

std::string TicketValueText(Cents price, const PrizeTable& prizes) {
  return "each " + MoneyText(price, true) + " ticket returns " +
         MoneyText(std::llround(ExpectedPrize(prizes)), true) + " on average";
}
