/*
 * Turns tickets into CSV text and back. Reading walks the text line by line, requires the exact
 * header as the first line that is not blank, and passes each later one to ParseLine, which splits
 * it, converts the fields and runs the shared ticket checks. The first fault ends the whole read
 * with no tickets returned, so a caller never gets part of a list. Writing puts out the same ten
 * columns in the same order, so the two directions must change together.
 */
#include "store/ticket_csv.h"

#include <charconv>

#include "store/csv_history.h"

namespace {

// The whole text must be used up: "12a" stops at the "a" and fails, as do an empty field, a space,
// a leading plus and a value too large for long long. A leading minus is accepted, so callers test
// the range themselves.
bool WholeNumber(std::string_view text, long long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Always gives one field more than there are commas, empty ones included: "7,,3" gives "7", "" and
// "3". The views point into `line`, so they last only as long as its text.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t comma = line.find(',');
    out.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return out;
    line.remove_prefix(comma + 1);
  }
}

Result<Ticket> ParseLine(std::string_view line, int drawCount) {
  const std::vector<std::string_view> f = Fields(line);
  if (f.size() != 10)
    return Fail("it has " + std::to_string(f.size()) + " fields, not the 10 of the header");
  long long id = 0;
  // The id may be left empty but not malformed; its value is then dropped and the ticket keeps its
  // default id.
  if (!f[0].empty() && !WholeNumber(f[0], id)) return Fail("the id is not a whole number");
  Ticket t;
  t.Label = std::string(f[1]);
  long long first = 0;
  long long draws = 0;
  if (!WholeNumber(f[2], first) || first < -1000000 || first > 1000000)
    return Fail("first_draw \"" + std::string(f[2].substr(0, 12)) + "\" is not a draw index");
  if (!WholeNumber(f[3], draws) || draws < 0 || draws > 1000000)
    return Fail("draws \"" + std::string(f[3].substr(0, 12)) + "\" is not a count of draws");
  Result<Cents> price = ParseMoney(f[4]);
  if (!price) return Fail("the price " + price.Error());
  std::array<int, 5> numbers{};
  for (std::size_t j = 0; j < 5; ++j) {
    long long n = 0;
    // This range only makes the cast to int harmless; a 0 or a 40 gets through here and is left to
    // CheckNumbers.
    if (!WholeNumber(f[5 + j], n) || n < -99 || n > 99)
      return Fail("n" + std::to_string(j + 1) + " \"" + std::string(f[5 + j].substr(0, 12)) +
                  "\" is not a number from 1 to 35");
    numbers[j] = static_cast<int>(n);
  }
  TRY(CheckNumbers(numbers));
  t.FirstDraw = static_cast<int>(first);
  t.Draws = static_cast<int>(draws);
  t.Price = *price;
  t.Numbers = SortedNumbers(numbers);
  TRY(CheckTicket(t, drawCount));
  return t;
}

}  // namespace

Result<std::vector<Ticket>> ParseTicketsCsv(std::string_view text, int drawCount) {
  // Some editors put a UTF-8 byte order mark first; left in place, it would make the header
  // comparison fail.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<Ticket> out;
  int number = 0;
  bool header = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank lines are counted too, so the number in an error matches what a text editor shows.
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string where = "line " + std::to_string(number);
    if (line.size() > CsvLineLimit) return Fail(where + " is longer than any ticket's line");
    if (line.empty()) continue;
    if (!header) {
      if (line != TicketsCsvHeader)
        return Fail(where + " is not the header " + std::string(TicketsCsvHeader));
      header = true;
      continue;
    }
    if (out.size() >= static_cast<std::size_t>(TicketCountLimit))
      return Fail("it holds more than " + std::to_string(TicketCountLimit) + " tickets");
    Result<Ticket> t = ParseLine(line, drawCount);
    if (!t) return Fail(where + ": " + t.Error());
    out.push_back(std::move(t).Value());
  }
  if (!header)
    return Fail("it is empty (the header " + std::string(TicketsCsvHeader) + " is missing)");
  return out;
}

std::string FormatTicketsCsv(std::span<const Ticket> tickets) {
  std::string out = std::string(TicketsCsvHeader) + "\n";
  for (const Ticket& t : tickets) {
    out += std::to_string(t.Id) + "," + t.Label + "," + std::to_string(t.FirstDraw) + "," +
           std::to_string(t.Draws) + "," + MoneyText(t.Price);
    for (const std::uint8_t n : t.Numbers) out += "," + std::to_string(n);
    out += '\n';
  }
  return out;
}
