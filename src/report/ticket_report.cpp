/*
 * Builds the ticket part of the report as two CSV texts and one HTML section. MakeTicketReport
 * comes first: it takes over the tickets, keeps the prize table and stores the totals from
 * ComputeLuck. LuckCsv and the top of TicketsSection read those stored totals, while TicketsCsv
 * and the ticket table work out each ticket again with RecordOf. The history passed to them must
 * therefore be the one given to MakeTicketReport, or the rows and the totals disagree.
 */
#include "report/ticket_report.h"

#include "base/number_text.h"
#include "report/report_page.h"
#include "tickets/ticket_check.h"

namespace {

// An expected amount in the currency's units, to four places (the cents are exact
// only in the spend and winnings).
std::string Amount(double cents) {
  // The input is in cents: 12.5 becomes 0.1250.
  return FormatFixed(cents / 100, 4);
}

std::string Probability(double p) {
  return FormatSignificant(p, 10);
}

}  // namespace

TicketReport MakeTicketReport(std::vector<Ticket> tickets, const PrizeTable& prizes,
                              std::span<const DrawRow> history) {
  TicketReport r{std::move(tickets), prizes, {}};
  // The tickets parameter was moved from on the line above, so the tickets must be read from r.
  r.Luck = ComputeLuck(r.Tickets, history, r.Prizes);
  return r;
}

std::string TicketsCsv(const TicketReport& r, std::span<const DrawRow> history) {
  std::string out = "id,first_draw,draws,price,played,spent,won,expected,best_match\n";
  for (const Ticket& t : r.Tickets) {
    const TicketRecord rec = RecordOf(t, history, r.Prizes);
    // A negative BestMatch leaves the last field empty, so that it cannot be mistaken for a best
    // match of 0.
    out += std::to_string(t.Id) + "," + std::to_string(t.FirstDraw) + "," +
           std::to_string(t.Draws) + "," + MoneyText(t.Price) + "," + std::to_string(rec.Played) +
           "," + MoneyText(rec.Spent) + "," + MoneyText(rec.Won) + "," + Amount(rec.Expected) +
           "," + (rec.BestMatch < 0 ? std::string() : std::to_string(rec.BestMatch)) + "\n";
  }
  return out;
}

std::string LuckCsv(const TicketReport& r) {
  const LuckFigures& f = r.Luck;
  return "played,spent,won,expected,band_low,band_high,percentile\n" + std::to_string(f.Played) +
         "," + MoneyText(f.Spent) + "," + MoneyText(f.Won) + "," + Amount(f.Expected) + "," +
         MoneyText(f.BandLow) + "," + MoneyText(f.BandHigh) + "," + Probability(f.Percentile) +
         "\n";
}

std::string TicketsSection(const TicketReport& r, std::span<const DrawRow> history) {
  std::string t = "<h2>Your tickets</h2>\n";
  // Without tickets the section ends here, before the tables, with a hint on how to add some.
  if (r.Tickets.empty()) {
    return t +
           "<p>No tickets are stored (My Tickets in the Play menu, or pentivo-data tickets "
           "add).</p>\n";
  }
  const LuckFigures& f = r.Luck;
  t += "<p>" + std::to_string(r.Tickets.size()) + " tickets, " + std::to_string(f.Played) +
       " ticket-draws played (tickets.csv and luck.csv beside this page).";
  if (r.Prizes.Set) {
    t += " " + HtmlEscape(LuckSentence(f)) +
         ". The band and the percentile (P(total &le; won) = " + Probability(f.Percentile) +
         ") are exact: the tickets of one draw are taken together, by all 324,632 draws.</p>\n";
  } else {
    t += " No prizes are set, so only matches are counted.</p>\n";
  }
  t += "<table>\n<tr><th>Matches</th><th>Won</th><th>Expected</th></tr>\n";
  // Tiers is indexed by the match count itself, and only 5 down to 2 matches get a row.
  for (int k = 5; k >= 2; --k) {
    t += "<tr><td>" + std::to_string(k) + "</td><td>" +
         std::to_string(f.Tiers[static_cast<std::size_t>(k)]) + "</td><td>" +
         FormatFixed(f.ExpectedTiers[static_cast<std::size_t>(k)], 2) + "</td></tr>\n";
  }
  t += "</table>\n<table>\n<tr><th>Ticket</th><th>Numbers</th><th>Draws</th><th>Played</th>"
       "<th>Spent</th><th>Won</th><th>Best match</th></tr>\n";
  for (const Ticket& ticket : r.Tickets) {
    const TicketRecord rec = RecordOf(ticket, history, r.Prizes);
    std::string numbers;
    // to_string turns the byte into digits; appended directly, it would become a single character.
    for (const std::uint8_t n : ticket.Numbers)
      numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
    // The label goes through HtmlEscape so that a < or & in it shows as text. The last draw is
    // counted in, hence the - 1: first draw 100 with 3 draws shows 100 to 102.
    t += "<tr><td>" + std::to_string(ticket.Id) + " " + HtmlEscape(ticket.Label) + "</td><td>" +
         numbers + "</td><td>" + std::to_string(ticket.FirstDraw) + "&ndash;" +
         std::to_string(ticket.FirstDraw + ticket.Draws - 1) + "</td><td>" +
         std::to_string(rec.Played) + "</td><td>" + MoneyText(rec.Spent) + "</td><td>" +
         MoneyText(rec.Won) + "</td><td>" +
         (rec.BestMatch < 0 ? std::string("&ndash;") : std::to_string(rec.BestMatch)) +
         "</td></tr>\n";
  }
  t += "</table>\n<p>Every ticket has the same chance to win; where prizes are shared among "
       "winners, a ticket few others choose is shared with fewer (a finding of player-choice "
       "studies of other lotteries). No weight or figure is claimed for this game.</p>\n";
  return t;
}
