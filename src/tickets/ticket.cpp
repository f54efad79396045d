/*
 * Checks tickets and converts money, prize tiers and ticket records to and from text. Failures
 * carry a message for the user, except in ParseTicketRecord, which just returns false.
 * CheckNumbers has to pass before SortedNumbers, which narrows the numbers to bytes without
 * testing them. Each text writer emits the form its parser accepts, so a change to one side needs
 * the same change on the other.
 */
#include "tickets/ticket.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "base/number_text.h"

namespace {

// Shows at most 20 bytes of the input, so a long paste cannot swamp the message; the dots mark a
// cut.
std::string Quoted(std::string_view text) {
  return "\"" + std::string(text.substr(0, 20)) + (text.size() > 20 ? "...\"" : "\"");
}

// The whole text must be consumed: "12x", " 5" and an empty text fail. A leading minus is
// accepted, so callers test the range themselves.
bool ParseInt(std::string_view text, long long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string MoneyText(Cents amount, bool grouped) {
  const bool negative = amount < 0;
  // Negating as unsigned is defined even for the lowest Cents value, whose magnitude does not fit
  // the signed type.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  const auto units = static_cast<long long>(magnitude / 100);
  const std::string whole = grouped ? FormatGrouped(units) : std::to_string(units);
  const auto cents = static_cast<unsigned>(magnitude % 100);
  std::string out = negative ? "-" : "";
  out += whole;
  out += '.';
  // Two separate digits keep the leading zero: -305 splits into 3 and 5 and gives "-3.05".
  out += static_cast<char>('0' + cents / 10);
  out += static_cast<char>('0' + cents % 10);
  return out;
}

Result<Cents> ParseMoney(std::string_view text) {
  const auto bad = [&] {
    return Fail(Quoted(text) + " is not an amount (write it as 2, 2.5 or 2.50)");
  };
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view part = dot == std::string_view::npos ? "" : text.substr(dot + 1);
  // Ten digits at most keep the value far inside 64 bits, so the sums below cannot overflow before
  // the MoneyLimit test. Text such as ".5" is refused here, and "3." on the next line.
  if (whole.empty() || whole.size() > 10 || part.size() > 2) return bad();
  if (dot != std::string_view::npos && part.empty()) return bad();
  for (const char c : whole)
    if (c < '0' || c > '9') return bad();
  for (const char c : part)
    if (c < '0' || c > '9') return bad();
  Cents value = 0;
  for (const char c : whole) value = value * 10 + (c - '0');
  Cents fraction = 0;
  for (const char c : part) fraction = fraction * 10 + (c - '0');
  // A single decimal means tenths: "2.5" has fraction 5, which becomes 50, for 250 cents in all.
  if (part.size() == 1) fraction *= 10;
  value = value * 100 + fraction;
  if (value > MoneyLimit)
    return Fail(Quoted(text) + " is more than " + MoneyText(MoneyLimit, true));
  return value;
}

Status CheckNumbers(std::span<const int> numbers) {
  if (numbers.size() != 5)
    return Fail("a ticket has five numbers, not " + std::to_string(numbers.size()));
  std::set<int> seen;
  for (const int n : numbers) {
    if (n < 1 || n > 35) return Fail(std::to_string(n) + " is not a number from 1 to 35");
    // The insert fails when the number is already in the set, so the second occurrence is the one
    // reported.
    if (!seen.insert(n).second) return Fail(std::to_string(n) + " appears twice");
  }
  return {};
}

DrawRow SortedNumbers(std::span<const int> numbers) {
  DrawRow row{};
  // With fewer than five numbers the remaining places stay 0 and sort to the front; numbers after
  // the fifth are ignored.
  for (std::size_t i = 0; i < row.size() && i < numbers.size(); ++i)
    row[i] = static_cast<std::uint8_t>(numbers[i]);
  std::sort(row.begin(), row.end());
  return row;
}

Status CheckTicket(const Ticket& ticket, int drawCount) {
  std::array<int, 5> numbers{};
  for (std::size_t i = 0; i < 5; ++i) numbers[i] = ticket.Numbers[i];
  if (Status ok = CheckNumbers(numbers); !ok) return ok;
  if (ticket.FirstDraw < 0)
    return Fail("draw " + std::to_string(ticket.FirstDraw) + " is before the history (draw 0)");
  // Equality passes: with 10 draws in the history, index 10 is the next draw and a ticket may
  // start there.
  if (ticket.FirstDraw > drawCount)
    return Fail("draw " + std::to_string(ticket.FirstDraw) + " is past the next draw (draw " +
                std::to_string(drawCount) + ")");
  if (ticket.Draws < 1 || ticket.Draws > TicketDrawsLimit)
    return Fail("a ticket runs for 1 to " + std::to_string(TicketDrawsLimit) + " draws, not " +
                std::to_string(ticket.Draws));
  if (ticket.Price < 0 || ticket.Price > MoneyLimit)
    return Fail("the price " + MoneyText(ticket.Price) + " is out of range");
  if (ticket.Label.size() > static_cast<std::size_t>(TicketLabelLimit))
    return Fail("a label has at most " + std::to_string(TicketLabelLimit) + " characters");
  // A bar in the label would shift the fields of the record text. The cast matters where char is
  // signed: bytes above 0x7F would otherwise be negative and count as control characters.
  for (const char c : ticket.Label)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '|' || c == ',' || c == '"')
      return Fail("a label holds only printable characters, and no comma, quote or bar");
  return {};
}

std::string PrizeTableText(const PrizeTable& prizes) {
  std::string out;
  for (int k = 2; k <= 5; ++k) {
    if (k > 2) out += ' ';
    // Left ungrouped because ParseMoney refuses the commas.
    out += std::to_string(k) + "=" + MoneyText(prizes.Prize[static_cast<std::size_t>(k)]);
  }
  return out;
}

Result<PrizeTable> ParsePrizeTiers(std::span<const std::string_view> tiers) {
  PrizeTable table;
  // Records which tiers were named, since a prize of 0 is valid and looks the same as one never
  // given.
  std::array<bool, 6> given{};
  for (const std::string_view tier : tiers) {
    const std::size_t eq = tier.find('=');
    long long k = 0;
    // The range test on k also guards the array indexing below.
    if (eq == std::string_view::npos || !ParseInt(tier.substr(0, eq), k) || k < 2 || k > 5)
      return Fail(Quoted(tier) + " is not a tier: write 2=P2 3=P3 4=P4 5=P5");
    const auto at = static_cast<std::size_t>(k);
    if (given[at]) return Fail("the prize for " + std::to_string(k) + " matches is given twice");
    const std::string_view amount = tier.substr(eq + 1);
    // ParseMoney would refuse the minus as well, but only as text that is not an amount.
    if (amount.starts_with('-'))
      return Fail("the prize for " + std::to_string(k) + " matches is negative");
    Result<Cents> value = ParseMoney(amount);
    if (!value) return Fail("the prize for " + std::to_string(k) + " matches: " + value.Error());
    table.Prize[at] = *value;
    given[at] = true;
  }
  for (int k = 2; k <= 5; ++k) {
    if (!given[static_cast<std::size_t>(k)])
      return Fail("the prize for " + std::to_string(k) +
                  " matches is missing (give all of 2=P2 3=P3 4=P4 5=P5, 0 where none is paid)");
  }
  // Reached only with all four tiers present, so a table marked Set is complete. Currency is left
  // empty for the caller to fill.
  table.Set = true;
  return table;
}

// The price is written as plain cents and Id is left out, as in "Home|12|3|250|1 8 15 22 29".
std::string TicketRecordText(const Ticket& ticket) {
  std::string out = ticket.Label + "|" + std::to_string(ticket.FirstDraw) + "|" +
                    std::to_string(ticket.Draws) + "|" + std::to_string(ticket.Price) + "|";
  for (std::size_t i = 0; i < 5; ++i) {
    if (i > 0) out += ' ';
    out += std::to_string(ticket.Numbers[i]);
  }
  return out;
}

// Nothing is written to the ticket until every field has parsed, so a false return leaves it as it
// was. Its Id is not touched on success either.
bool ParseTicketRecord(std::string_view text, Ticket& ticket) {
  std::array<std::string_view, 5> fields;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) return false;
    fields[i] = text.substr(0, bar);
    text.remove_prefix(bar + 1);
  }
  fields[4] = text;
  long long first = 0;
  long long draws = 0;
  long long price = 0;
  if (!ParseInt(fields[1], first) || !ParseInt(fields[2], draws) || !ParseInt(fields[3], price))
    return false;
  std::array<int, 5> numbers{};
  std::string_view rest = fields[4];
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t space = rest.find(' ');
    long long n = 0;
    if (!ParseInt(rest.substr(0, space), n)) return false;
    numbers[i] = static_cast<int>(n);
    // After the last number rest becomes empty. With four numbers the fifth ParseInt then fails on
    // empty text; a sixth number stays in rest and is refused below.
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  if (!rest.empty() || !CheckNumbers(numbers)) return false;
  ticket.Label = std::string(fields[0]);
  ticket.FirstDraw = static_cast<int>(first);
  ticket.Draws = static_cast<int>(draws);
  ticket.Price = price;
  ticket.Numbers = SortedNumbers(numbers);
  return true;
}
