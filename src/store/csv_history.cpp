/*
 * Reads draw histories from comma-separated text and writes them back in the exported form. The
 * checker walks the text line by line with an expected draw index beside the line number, gathers
 * problems up to a limit and hands out rows only when there are none. The parser is the same walk
 * with a limit of one problem. The writer numbers and dates rows by position, which is what the
 * checker compares against when it meets the header.
 */
#include "store/csv_history.h"

#include <charconv>

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    // An empty field is kept, so "1,2," gives three fields, the last one empty, and the caller's
    // count and number checks get to see it.
    fields.push_back(Trim(line.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

// The whole field must be the number: from_chars stops at the first foreign character, so "12x"
// leaves ptr short of end and fails. A value too large for long fails through ec.
bool ParseInt(std::string_view field, long& value) {
  if (field.empty()) return false;
  const char* end = field.data() + field.size();
  auto [ptr, ec] = std::from_chars(field.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Keeps messages short and printable: at most 20 bytes are shown, "..." marks a cut, and bytes
// outside printable ASCII turn into '?'.
std::string Quote(std::string_view field) {
  std::string shown(field.substr(0, 20));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
  return "\"" + shown + (field.size() > 20 ? "...\"" : "\"");
}

}  // namespace

CsvCheck CheckHistoryCsv(std::string_view text, const DrawDateFormatter& dateOf,
                         std::size_t maxProblems) {
  CsvCheck out;
  std::vector<DrawRow>& rows = out.Rows;
  // Returns false when no more problems are wanted: the rest is not looked at.
  auto problem = [&](int line, const std::string& message) {
    // The limit is tested before adding, so More is set only by a problem beyond it: with a limit
    // of 1, the first is stored and the second ends the walk.
    if (out.Problems.size() == maxProblems) {
      out.More = true;
      return false;
    }
    out.Problems.push_back(line > 0 ? "line " + std::to_string(line) + ": " + message : message);
    return true;
  };
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  bool exported = false;
  bool sawContent = false;
  int lineNumber = 0;
  // The index the next line's draw stands for: a bad line still takes its place, so
  // one doubled or missing draw is one problem, not one on every later line.
  int index = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t newline = text.find('\n', pos);
    const std::string_view raw = text.substr(
        pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
    pos = newline == std::string_view::npos ? text.size() : newline + 1;
    ++lineNumber;
    if (raw.size() > CsvLineLimit) {
      if (!problem(lineNumber, "longer than " + std::to_string(CsvLineLimit) + " bytes")) break;
      ++index;
      continue;
    }
    const std::string_view line = Trim(raw);
    if (line.empty()) continue;
    if (line.find('\0') != std::string_view::npos) {
      if (!problem(lineNumber, "holds a NUL character")) break;
      ++index;
      continue;
    }
    // The header counts only as the first line with content that gets this far. Further down it is
    // read as a draw and reported.
    if (!sawContent) {
      sawContent = true;
      if (line == CsvHeader) {
        exported = true;
        continue;
      }
    }
    const auto fields = SplitFields(line);
    const std::size_t expected = exported ? 7 : 5;
    auto bad = [&](const std::string& message) { return problem(lineNumber, message); };
    if (fields.size() != expected) {
      if (!bad(std::to_string(fields.size()) + " fields, expected " + std::to_string(expected)))
        break;
      ++index;
      continue;
    }
    // Leaves the loop whatever the lambda answers, since the lines after this one have no room
    // either.
    if (index >= HistoryCapacity) {
      bad("too many draws: at most " + std::to_string(HistoryCapacity) + " fit");
      break;
    }
    // The index moves on before the row is judged, so the `continue` paths below already leave it
    // at the next line's draw.
    const int at = index++;
    std::size_t first = 0;
    if (exported) {
      long draw = 0;
      if (!ParseInt(fields[0], draw)) {
        if (!bad("draw " + Quote(fields[0]) + " is not a number")) break;
        continue;
      }
      if (draw != at) {
        const std::string what = draw < at ? "doubled or out of order" : "missing before it";
        if (!bad("draw " + std::to_string(draw) + " where draw " + std::to_string(at) +
                 " was expected (a draw is " + what + ")"))
          break;
        // Falls in step with the file's own numbering. Draw 7 where 5 was expected makes 8 the
        // next one; a doubled 4 at 5 makes it 5 again. A number outside the capacity is not
        // followed, and the index stays at the next place.
        if (draw >= 0 && draw < HistoryCapacity) index = static_cast<int>(draw) + 1;
        continue;
      }
      const std::string date = dateOf(at);
      if (fields[1] != date) {
        if (!bad("date " + Quote(fields[1]) + " is not the date of draw " + std::to_string(at) +
                 " (" + date + ")"))
          break;
        continue;
      }
      first = 2;
    }
    DrawRow row{};
    std::string wrong;
    for (std::size_t j = 0; j < 5 && wrong.empty(); ++j) {
      long v = 0;
      const std::string_view field = fields[first + j];
      if (!ParseInt(field, v)) {
        wrong = Quote(field) + " is not a number";
      } else if (v < 1 || v > 35) {
        wrong = std::to_string(v) + " is not a number from 1 to 35";
      } else {
        row[j] = static_cast<std::uint8_t>(v);
        // Only the numbers already placed in this row are compared; the remaining places still
        // hold 0 and are not looked at.
        for (std::size_t k = 0; k < j; ++k)
          if (row[k] == row[j]) wrong = std::to_string(v) + " appears twice in one draw";
      }
    }
    // A last line without a line end in a file whose other lines have one may be cut
    // short by a copy or a write that stopped: its last number is taken only when no
    // digit more could make it another number of the game ("29,3" may be "29,35").
    const std::string_view last = fields[first + 4];
    // Only a single digit up to 3 is in doubt: "3" could have been 30 to 35, while "4" could only
    // grow to 40 or more, which is no number of the game. A two-digit number has no room to grow.
    if (wrong.empty() && newline == std::string_view::npos &&
        text.find('\n') != std::string_view::npos && last.size() == 1 && last[0] <= '3')
      wrong = "the last line has no line end and its last number " + Quote(last) +
              " may be cut short; end the line if it is whole";
    if (!wrong.empty()) {
      if (!bad(wrong)) break;
      continue;
    }
    // Rows stop being collected at the first problem, and those gathered before it are cleared at
    // the end, so a partial history is not handed out.
    if (out.Problems.empty()) rows.push_back(row);
  }
  // Asked only when the lines were good; otherwise the count would be low merely because bad lines
  // were left out.
  if (out.Problems.empty() && static_cast<int>(rows.size()) < RecentSpan)
    problem(0, "too few draws: " + std::to_string(rows.size()) + ", at least " +
                   std::to_string(RecentSpan) + " are needed");
  if (!out.Problems.empty()) rows.clear();
  return out;
}

Result<std::vector<DrawRow>> ParseHistoryCsv(std::string_view text,
                                             const DrawDateFormatter& dateOf) {
  CsvCheck check = CheckHistoryCsv(text, dateOf, 1);
  if (!check.Problems.empty()) return Fail(check.Problems.front());
  // The move is spelled out because a member of a local is not moved from by itself on return.
  return std::move(check.Rows);
}

std::string FormatHistoryCsv(std::span<const DrawRow> rows, const DrawDateFormatter& dateOf) {
  std::string out(CsvHeader);
  out += '\n';
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The position is the draw number, so the rows must begin at draw 0 and have no gaps to be
    // read back with the right dates.
    out += std::to_string(i);
    out += ',';
    out += dateOf(static_cast<int>(i));
    for (std::uint8_t n : rows[i]) {
      out += ',';
      out += std::to_string(n);
    }
    out += '\n';
  }
  return out;
}
