/*
 * Answers one wheel request, either by checking the tickets of a file or by printing a wheel with
 * its figures. The arguments become a Request, then the pool and the guarantee are checked before
 * either path starts. Checking ends at the first gap and leaves the kept wheels alone. The other
 * path looks for a kept wheel first, searches when none is found or when time was asked for, and
 * prints the figures of the wheel it settled on.
 */
#include "app/wheel_commands.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include "app/store_location.h"
#include "base/number_text.h"
#include "store/wheel_store.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_check.h"
#include "wheels/wheel_figures.h"
#include "wheels/wheel_search.h"

namespace {

// HasSeconds tells a typed --seconds 2 from the default 2.0, since only the typed one makes a kept
// wheel be searched further. An empty Verify means the request is for a wheel, not a check.
struct Request {
  std::vector<int> Pool;
  bool HasPool = false;
  Guarantee Promise;
  bool HasGuarantee = false;
  double Seconds = 2.0;
  bool HasSeconds = false;
  std::uint64_t Seed = 1;
  std::string Verify;
};

// The whole text must be the number: blanks, a plus sign, an empty text and a value too large for
// T are refused. On "12x" value has already become 12 when false is returned, so use it only after
// true.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

Result<std::vector<int>> ParseNumbers(std::string_view text) {
  std::vector<int> out;
  while (true) {
    const auto comma = text.find(',');
    // Without a comma the count is npos, which takes the rest of the text. "7,12," leaves an empty
    // last item, and that is refused like any other non-number.
    const std::string_view item = text.substr(0, comma);
    int n = 0;
    if (!ParseWhole(item, n))
      return Fail("the pool holds \"" + std::string(item) + "\", which is not a whole number");
    out.push_back(n);
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

Result<Request> ParseRequest(const std::vector<std::string_view>& args) {
  Request r;
  // Options come in pairs after args[0], so each turn uses up two arguments. A repeated option
  // overwrites the earlier value.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view option = args[i];
    if (i + 1 >= args.size())
      return Fail("option '" + std::string(option) + "' needs a value (see --help)");
    const std::string_view value = args[++i];
    if (option == "--pool") {
      TRY_ASSIGN(r.Pool, ParseNumbers(value));
      r.HasPool = true;
    } else if (option == "--guarantee") {
      const auto slash = value.find('/');
      // For "3/4" the slash is at 1, giving T = 3 and M = 4. "3/4/5" fails because "4/5" is not a
      // whole number. Ranges are left to CheckGuarantee.
      if (slash == std::string_view::npos || !ParseWhole(value.substr(0, slash), r.Promise.T) ||
          !ParseWhole(value.substr(slash + 1), r.Promise.M))
        return Fail("the guarantee is written T/M, for example 3/4 (\"" + std::string(value) +
                    "\" is not)");
      r.HasGuarantee = true;
    } else if (option == "--seconds") {
      // Whole or decimal seconds, from a tenth to an hour.
      char* end = nullptr;
      // strtod reads up to a terminating zero, which a string_view does not promise, hence the
      // copy.
      const std::string text(value);
      r.Seconds = std::strtod(text.c_str(), &end);
      // Written as a negated range so that "nan" is refused too: every comparison with it is
      // false.
      if (end != text.c_str() + text.size() || !(r.Seconds >= 0.1 && r.Seconds <= 3600))
        return Fail("--seconds takes a number of seconds from 0.1 to 3600 (\"" + text + "\")");
      r.HasSeconds = true;
    } else if (option == "--seed") {
      if (!ParseWhole(value, r.Seed))
        return Fail("--seed takes a whole number (\"" + std::string(value) + "\")");
    } else if (option == "--verify") {
      r.Verify = std::string(value);
    } else {
      return Fail("unknown option '" + std::string(option) + "' of wheel (see --help)");
    }
  }
  if (!r.HasPool) return Fail("wheel needs --pool N1,N2,... (see --help)");
  if (!r.HasGuarantee) return Fail("wheel needs --guarantee T/M (see --help)");
  return r;
}

// One ticket a line: five numbers 1..35 apart by blanks or commas; blank lines and
// lines from '#' on are passed over.
Result<std::vector<NumberMask>> ReadTickets(const std::string& path) {
  std::ifstream in(path);
  if (!in) return Fail("cannot read " + path);
  std::vector<NumberMask> tickets;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // Turning '\r' into a blank lets files with Windows line ends through; after this only ' '
    // separates numbers.
    for (char& c : line)
      if (c == ',' || c == '\t' || c == '\r') c = ' ';
    std::vector<int> numbers;
    std::size_t at = 0;
    const std::string where = path + ", line " + std::to_string(lineNumber) + ": ";
    while (true) {
      at = line.find_first_not_of(' ', at);
      if (at == std::string::npos) break;
      // The last number has no blank after it, so npos is cut down to the line's length.
      const auto end = std::min(line.find(' ', at), line.size());
      int n = 0;
      // The range is tested before BitOf sees the number.
      if (!ParseWhole(std::string_view(line).substr(at, end - at), n) || n < 1 || n > 35)
        return Fail(where + "\"" + line.substr(at, end - at) + "\" is not a number 1 to 35");
      numbers.push_back(n);
      at = end;
    }
    if (numbers.empty()) continue;
    NumberMask ticket = 0;
    for (const int n : numbers) ticket |= BitOf(n);
    // Both counts are needed: "1 2 3 4 4" has five numbers but four different ones, while "1 2 3 4
    // 5 5" has five different ones but six numbers.
    if (numbers.size() != TicketSize || CountOf(ticket) != TicketSize)
      return Fail(where + "a ticket is five different numbers");
    tickets.push_back(ticket);
  }
  // getline ends the loop at the end of the file and on a read error alike; bad() tells them
  // apart, so a partly read file is not checked as if whole.
  if (in.bad()) return Fail("cannot read " + path);
  return tickets;
}

std::string Share(double share) {
  return FormatSignificant(share, 6);
}

}  // namespace

std::string WheelUsage() {
  return "usage: pentivo-data wheel --pool N1,N2,... --guarantee T/M [--seconds S] [--seed X]\n"
         "                                             find a wheel on the pool\n"
         "       pentivo-data wheel --pool N1,N2,... --guarantee T/M --verify FILE\n"
         "                                             check the tickets of FILE\n"
         "\n"
         "A wheel is a set of tickets on the pool that gives T matches whenever M of the\n"
         "five numbers drawn are in the pool; every wheel is checked against every M-set of\n"
         "the pool before it is printed. The last line gives its size, the fewest tickets\n"
         "any wheel can have, and the exact chances over all 324,632 draws: of M in the\n"
         "pool, of T matches on some ticket, and of the same for as many random distinct\n"
         "tickets on the pool. --verify prints the first M-set no ticket of FILE meets in\n"
         "T numbers and ends with 1, or prints holds. Bad input ends with 2.\n"
         "A wheel found is kept in wheels.sqlite beside the draws: the same request again\n"
         "prints it at once, and --seconds searches on from it and keeps the smaller.\n";
}

int RunWheelCommand(const std::vector<std::string_view>& args, std::ostream& out,
                    std::ostream& err) {
  const auto fail = [&](const std::string& message) {
    err << "pentivo-data: " << message << "\n";
    return 2;
  };
  const auto request = ParseRequest(args);
  if (!request) return fail(request.Error());
  const auto pool = PoolOf(request->Pool);
  if (!pool) return fail(pool.Error());
  if (const Status s = CheckGuarantee(request->Promise); !s) return fail(s.Error());
  const Guarantee g = request->Promise;

  if (!request->Verify.empty()) {
    const auto tickets = ReadTickets(request->Verify);
    if (!tickets) return fail(tickets.Error());
    const auto gap = FirstUncovered(*pool, *tickets, g);
    if (!gap) {
      out << "holds\n";
      return 0;
    }
    out << TicketText(*gap) << "\n";
    return 1;
  }

  // A request asked before is answered from the kept wheel at once; --seconds asks
  // for a search that goes on from it, and the better of the two is kept.
  const WheelStore store(WheelFileBeside(UserStoreFile()));
  auto kept = store.Find(*pool, g);
  if (!kept) err << "pentivo-data: " << kept.Error() << "\n";
  // A store that could not be read has only been reported on err; from here it counts as no kept
  // wheel, and the search runs.
  std::optional<StoredWheel> wheel = kept ? *kept : std::nullopt;
  // With a wheel kept, --seed alone starts no search.
  if (!wheel || request->HasSeconds) {
    WheelLimits limits;
    limits.Seconds = request->Seconds;
    limits.Seed = request->Seed;
    const std::vector<NumberMask> start = wheel ? wheel->Tickets : std::vector<NumberMask>{};
    const auto found = FindWheel(*pool, g, limits, start);
    if (!found) return fail(found.Error());
    StoredWheel fresh{*pool, g, found->Tickets, request->Seed, found->Seconds, {}};
    // A failed save is only a warning: the wheel is still printed and the exit code stays 0.
    if (const auto keep = store.Keep(fresh); !keep) err << "pentivo-data: " << keep.Error() << "\n";
    // On equal size the kept wheel stays, so a longer search changes the printed tickets only when
    // it saves at least one.
    if (!wheel || fresh.Tickets.size() < wheel->Tickets.size()) wheel = fresh;
  }
  const auto& tickets = wheel->Tickets;
  const WheelFigures f = FiguresOf(*pool, g, tickets);
  for (const NumberMask t : tickets) out << TicketText(t) << "\n";
  out << "tickets " << tickets.size() << " lower " << WheelLowerBound(CountOf(*pool), g)
      << " p_condition " << Share(f.Condition()) << " p_prize " << Share(f.Prize()) << " p_random "
      << Share(f.RandomOnPool) << "\n";
  return 0;
}
