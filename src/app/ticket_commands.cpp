/*
 * Runs the tickets and prizes commands of pentivo-data against the user's store. RunTicketCommand
 * checks the command and its argument count, takes the store's lock, loads the store and hands a
 * Run to one command function. That function returns a Status, which becomes exit code 0, or a
 * message on the error stream and code 2. Commands that change the store close it before they
 * print success, so a failed close is not announced as done. List and Check gather tickets, draws
 * and prizes through PlayOf.
 */
#include "app/ticket_commands.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "app/data_commands.h"
#include "app/store_location.h"
#include "base/number_text.h"
#include "store/data_files.h"
#include "store/history_store.h"
#include "store/history_store_tickets.h"
#include "store/store_lock.h"
#include "store/ticket_csv.h"
#include "tickets/luck.h"
#include "tickets/ticket_check.h"

namespace {

// The exit code of a refused or failed command; one that ran gives 0.
constexpr int Refused = 2;

// Holds references only, so it must not outlive the streams and the store it was made from.
struct Run {
  std::ostream& Out;
  std::ostream& Err;
  HistoryStore& Store;
};

// from_chars takes a minus sign but no plus sign or leading blank, and reports overflow through
// ec. The whole text must be used up: "12x" stops at the x and is refused. Use `value` only when
// the answer is true.
bool WholeNumber(std::string_view text, long long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

std::string NumbersOf(const Ticket& t) {
  std::string out;
  // to_string makes digits of the byte; appended as it is, it would be taken for a character.
  for (const std::uint8_t n : t.Numbers) out += (out.empty() ? "" : " ") + std::to_string(n);
  return out;
}

// What the figures are made of: the tickets, the draws and the prize table.
struct Play {
  std::vector<Ticket> Tickets;
  std::vector<DrawRow> History;
  PrizeTable Prizes;
};
// The first read that fails ends the gathering, so a caller gets all three parts or an error.
Result<Play> PlayOf(const Run& r) {
  Play play;
  TRY_ASSIGN(play.Tickets, StoredTickets(r.Store));
  TRY_ASSIGN(play.History, r.Store.Current());
  TRY_ASSIGN(play.Prizes, StoredPrizes(r.Store));
  return play;
}

// Options and numbers may be mixed in any order, and a repeated option keeps its last value. The
// words are all read before the store is asked to add anything, so a wrong one leaves it as it
// was.
Status Add(const Run& r, std::vector<std::string_view> args) {
  TRY_ASSIGN(const std::vector<DrawRow> history, r.Store.Current());
  Ticket t;
  // Draws are indexed from 0: with 208 in the history the last is 207, and a ticket without --draw
  // starts at 208, the next one.
  t.FirstDraw = static_cast<int>(history.size());
  std::vector<int> numbers;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // One minus sign does not make an option: "-3" goes on to be read as a number.
    if (a.starts_with("--")) {
      if (i + 1 >= args.size()) return Fail(std::string(a) + " needs a value (see --help)");
      // The next word is the value whatever it looks like, even if it starts with "--". Stepping
      // `i` here keeps it from being read again as a number.
      const std::string_view v = args[++i];
      long long value = 0;
      if (a == "--draw" || a == "--draws") {
        // A million either way fits an int, so the cast below loses nothing.
        if (!WholeNumber(v, value) || value < -1000000 || value > 1000000)
          return Fail(std::string(a) + " takes a whole number, not \"" +
                      std::string(v.substr(0, 20)) + "\"; nothing was changed");
        (a == "--draw" ? t.FirstDraw : t.Draws) = static_cast<int>(value);
      } else if (a == "--price") {
        Result<Cents> price = ParseMoney(v);
        if (!price) return Fail("--price: " + price.Error() + "; nothing was changed");
        t.Price = *price;
      } else if (a == "--label") {
        t.Label = std::string(v);
      } else {
        return Fail("unknown option '" + std::string(a) + "' of tickets add (see --help)");
      }
      continue;
    }
    long long n = 0;
    // This range only bounds the value for the cast; 36 passes here and is left to CheckNumbers.
    if (!WholeNumber(a, n) || n < -99 || n > 99)
      return Fail("\"" + std::string(a.substr(0, 20)) +
                  "\" is not a number from 1 to 35; nothing was changed");
    numbers.push_back(static_cast<int>(n));
  }
  if (Status ok = CheckNumbers(numbers); !ok) return Fail(ok.Error() + "; nothing was changed");
  t.Numbers = SortedNumbers(numbers);
  TRY_ASSIGN(const std::vector<std::int64_t> ids,
             AddStoredTickets(r.Store, std::span<const Ticket>(&t, 1)));
  // Closing comes before the message: if it fails, TRY returns the error and no success is
  // printed. The store must not be used after this.
  TRY(r.Store.Close());
  r.Out << "added ticket " << ids.front() << ": " << NumbersOf(t) << ", draw " << t.FirstDraw;
  // For --draw 208 --draws 3 the line reads "draw 208 and the 2 after it".
  if (t.Draws > 1) r.Out << " and the " << t.Draws - 1 << " after it";
  r.Out << " at " << MoneyText(t.Price) << " a draw\n";
  return {};
}

Status List(const Run& r) {
  TRY_ASSIGN(const Play play, PlayOf(r));
  const auto& [tickets, history, prizes] = play;
  if (tickets.empty()) r.Out << "no tickets\n";
  for (const Ticket& t : tickets) {
    const TicketRecord rec = RecordOf(t, history, prizes);
    // The range includes its last draw: 3 draws from 208 print as 208..210.
    r.Out << t.Id << ": " << NumbersOf(t) << ", draws " << t.FirstDraw << ".."
          << t.FirstDraw + t.Draws - 1 << " at " << MoneyText(t.Price) << ", played " << rec.Played
          << ", best match ";
    // A negative best match stands for no result yet; 0 is a real one and is printed.
    if (rec.BestMatch < 0)
      r.Out << "none yet";
    else
      r.Out << rec.BestMatch;
    if (!t.Label.empty()) r.Out << " (" << t.Label << ")";
    r.Out << '\n';
  }
  return {};
}

Status Remove(const Run& r, std::string_view id) {
  long long value = 0;
  // "0", "-3" and "7a" are turned down here, before the store is asked.
  if (!WholeNumber(id, value) || value < 1)
    return Fail("\"" + std::string(id.substr(0, 20)) + "\" is not a ticket id (see tickets list)");
  if (Status removed = RemoveStoredTicket(r.Store, value); !removed)
    return Fail(removed.Error() + "; nothing was changed");
  TRY(r.Store.Close());
  r.Out << "removed ticket " << value << '\n';
  return {};
}

Status Import(const Run& r, const std::filesystem::path& source) {
  Result<std::string> text = ReadBoundedFile(source, ImportSizeLimit);
  if (!text) return Fail(text.Error() + "; nothing was changed");
  TRY_ASSIGN(const std::vector<DrawRow> history, r.Store.Current());
  // The whole text is parsed before anything is added, so a file that fails to parse adds none of
  // its tickets.
  Result<std::vector<Ticket>> parsed = ParseTicketsCsv(*text, static_cast<int>(history.size()));
  if (!parsed) return Fail(source.string() + ": " + parsed.Error() + "; nothing was changed");
  TRY_ASSIGN(const std::vector<std::int64_t> ids,
             AddStoredTickets(r.Store, *parsed, TicketChangeKind::Import));
  TRY(r.Store.Close());
  r.Out << "added " << ids.size() << (ids.size() == 1 ? " ticket" : " tickets") << '\n';
  return {};
}

Status Export(const Run& r, const std::filesystem::path& target) {
  // The target is checked before the tickets are read, so a forbidden place is refused early.
  if (Result<std::filesystem::path> allowed = CheckOutputTarget(target, r.Store.File()); !allowed)
    return Fail(allowed.Error() + "; nothing was written");
  TRY_ASSIGN(const std::vector<Ticket> tickets, StoredTickets(r.Store));
  return WriteOutputFile(target, FormatTicketsCsv(tickets), r.Store.File());
}

Status Check(const Run& r) {
  TRY_ASSIGN(const Play play, PlayOf(r));
  const auto& [tickets, history, prizes] = play;
  r.Out << "ticket,draw,matches,prize\n";
  // One row for each ticket-draw; the totals line after them has fields of its own and does not
  // follow the header.
  for (const TicketDraw& d : CheckTickets(tickets, history, prizes))
    r.Out << d.Ticket << ',' << d.Draw << ',' << d.Matches << ',' << MoneyText(d.Prize) << '\n';
  const LuckFigures f = ComputeLuck(tickets, history, prizes);
  r.Out << "total," << f.Played << " played,spent " << MoneyText(f.Spent) << ",won "
        << MoneyText(f.Won);
  // Expected total, band and percentile are printed only with a prize table set; otherwise the
  // line ends with how to set one.
  if (prizes.Set) {
    // llround gives whole cents, halves away from zero: 149.5 becomes 150.
    r.Out << ",expected " << MoneyText(std::llround(f.Expected)) << ",95 % band "
          << MoneyText(f.BandLow) << " to " << MoneyText(f.BandHigh) << ",P(total <= won) "
          << FormatSignificant(f.Percentile, 6);
  } else {
    r.Out << ",no prizes are set (pentivo-data prizes set)";
  }
  r.Out << '\n';
  return {};
}

Status SetPrizes(const Run& r, std::vector<std::string_view> args) {
  std::string currency;
  std::vector<std::string_view> tiers;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--currency") {
      if (i + 1 >= args.size()) return Fail("--currency needs a text (see --help)");
      currency = std::string(args[++i]);
    } else {
      // Anything but --currency and its value counts as a tier, so a mistyped option ends up in
      // ParsePrizeTiers.
      tiers.push_back(args[i]);
    }
  }
  Result<PrizeTable> table = ParsePrizeTiers(tiers);
  if (!table) return Fail(table.Error() + "; nothing was changed");
  // Assigned even when --currency was not given: the table then goes to the store with an empty
  // currency, not with the one set earlier.
  table->Currency = currency;
  if (Status set = SetStoredPrizes(r.Store, *table); !set)
    return Fail(set.Error() + "; nothing was changed");
  TRY(r.Store.Close());
  r.Out << "prizes: " << PrizeTableText(*table) << (currency.empty() ? "" : " " + currency) << '\n';
  return {};
}

Status ShowPrizes(const Run& r) {
  TRY_ASSIGN(const PrizeTable prizes, StoredPrizes(r.Store));
  if (!prizes.Set) {
    r.Out << "no prizes are set\n";
    return {};
  }
  r.Out << PrizeTableText(prizes) << (prizes.Currency.empty() ? "" : " " + prizes.Currency) << '\n'
        << TicketValueText(100, prizes) << '\n';
  return {};
}

}  // namespace

// RunTicketCommand treats any first word but "tickets" as "prizes", so a word refused here must
// not be passed to it.
bool IsTicketCommand(std::string_view command) {
  return command == "tickets" || command == "prizes";
}

// Keep this text in step with the command names in RunTicketCommand and the options read in Add
// and SetPrizes.
std::string TicketUsage() {
  return "       pentivo-data tickets add N1 N2 N3 N4 N5 [--draw INDEX] [--draws K]\n"
         "                    [--price P] [--label TEXT]  add a ticket (next draw, 1 draw,\n"
         "                                          price 0 unless given)\n"
         "       pentivo-data tickets list             list the tickets\n"
         "       pentivo-data tickets remove ID        remove a ticket\n"
         "       pentivo-data tickets import FILE.csv  add the tickets of FILE\n"
         "       pentivo-data tickets export FILE.csv  write the tickets as CSV\n"
         "       pentivo-data tickets check            every ticket-draw played, then the totals\n"
         "       pentivo-data prizes set 2=P2 3=P3 4=P4 5=P5 [--currency TEXT]\n"
         "       pentivo-data prizes show              show the prize table\n";
}

// `args` starts with the family, then the command, then its arguments. It must not be empty: at(0)
// throws on an empty vector.
int RunTicketCommand(const std::vector<std::string_view>& args, std::ostream& out,
                     std::ostream& err) {
  const auto fail = [&](const std::string& reason) {
    err << "pentivo-data: " << reason << '\n';
    return Refused;
  };
  const std::string family(args.at(0));
  if (args.size() < 2) return fail(family + " needs a command (see --help)");
  const std::string command(args[1]);
  const std::vector<std::string_view> rest(args.begin() + 2, args.end());
  const bool tickets = family == "tickets";
  // Names and argument counts are settled before the lock is taken, so a mistyped command never
  // touches the store.
  const bool known = tickets ? (command == "add" || command == "list" || command == "remove" ||
                                command == "import" || command == "export" || command == "check")
                             : (command == "set" || command == "show");
  if (!known) return fail("unknown command '" + family + " " + command + "' (see --help)");
  // "add" and "set" are in neither group, since they go through their own arguments. The count of
  // one is what makes rest[0] valid further down.
  const bool takesOne = command == "remove" || command == "import" || command == "export";
  const bool takesNone = command == "list" || command == "check" || command == "show";
  if (takesOne && rest.size() != 1)
    return fail(family + " " + command + " needs exactly one " +
                (command == "remove" ? "ID" : "FILE") + " (see --help)");
  if (takesNone && !rest.empty())
    return fail("unexpected argument '" + std::string(rest[0]) + "' (see --help)");

  const std::filesystem::path file = UserStoreFile();
  // Declared before the store so that it is destroyed after it: the lock is still held while the
  // store goes.
  StoreLock lock;
  // The reading commands need the lock too: list, check and show stop here while another process
  // holds it, where StartupStore::Read would go on to read the file.
  switch (lock.Acquire(file.parent_path(), "pentivo-data " + family + " " + command)) {
    case StoreLock::Outcome::Acquired:
      break;
    case StoreLock::Outcome::HeldByOther:
      return fail(StoreHeldMessage(lock.Holder(), file.parent_path() / StoreLockName));
    case StoreLock::Outcome::NoLockFile:
      return fail("the tickets cannot be changed: " + lock.Error() + "; nothing was changed");
    case StoreLock::Outcome::Failed:
      return fail(lock.Error());
  }
  HistoryStore store(file);
  Result<StoredHistory> loaded = store.Load();
  if (!loaded)
    return fail("the store " + file.string() + " cannot be read (" + loaded.Error() +
                "); move it away first, nothing was changed");
  // Notes go to the error stream, which keeps the output of check and list free of them.
  for (const std::string& note : loaded->Notes) err << "pentivo-data: " << note << '\n';
  const Run r{out, err, store};
  const auto ran = [&](const Status& status) { return status ? 0 : fail(status.Error()); };
  if (!tickets) return ran(command == "set" ? SetPrizes(r, rest) : ShowPrizes(r));
  if (command == "add") return ran(Add(r, rest));
  if (command == "list") return ran(List(r));
  if (command == "remove") return ran(Remove(r, rest[0]));
  if (command == "import") return ran(Import(r, std::string(rest[0])));
  if (command == "export") return ran(Export(r, std::string(rest[0])));
  // With the names checked above, only "check" can get this far.
  return ran(Check(r));
}
