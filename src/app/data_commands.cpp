/*
 * Carries one pentivo-data command from its argument list to its exit code. RunDataCommand hands
 * ticket commands on, checks the options and arguments of the others, takes the store's lock as
 * reader or writer, and only then calls the function for the command. Those functions share a
 * Context, which holds the two streams and the store's path, and return a Status. Context::Ran
 * turns that Status into the exit code and prints the reason of a failure, so a command function
 * returns its error instead of writing it to Err.
 */
#include "app/data_commands.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "app/store_location.h"
#include "app/ticket_commands.h"
#include "model/calendar.h"
#include "store/data_operations.h"
#include "store/history_store_tickets.h"
#include "store/store_lock.h"

namespace {

constexpr int Refused = 2;
constexpr std::size_t ChangesShown = 10;

// Out and Err are references, so the caller's streams must outlive the Context. The command
// functions take it as const and can still write to both, because constness does not reach through
// a reference member.
struct Context {
  std::ostream& Out;
  std::ostream& Err;
  std::filesystem::path File;
  int Fail(const std::string& reason) const {
    Err << "pentivo-data: " << reason << '\n';
    return Refused;
  }
  std::filesystem::path Backups() const { return BackupFolderOf(File); }
  // A command's end: its failure, one line on `err`, or 0.
  int Ran(const Status& status) const { return status ? 0 : Fail(status.Error()); }
  // A change is saved; what failed after its commit is a warning, never a failure.
  Status Saved(const std::string& warning) const {
    // With or without a warning the Status returned is a success, so Ran gives 0.
    if (!warning.empty())
      Err << "pentivo-data: warning: the change is saved, but afterwards " << warning << '\n';
    return {};
  }
};

}  // namespace

// The start of the holder's text decides the advice: wait for another run, or close the program or
// use its menu. A holder of neither form gets the general wording at the end.
std::string StoreHeldMessage(const std::string& holder, const std::filesystem::path& lock) {
  if (holder.starts_with("pentivo-data"))
    return "another pentivo-data run holds the draws (" + holder + ", lock " + lock.string() +
           "); try again when it is done";
  // The prefix has 9 characters and the last character is taken to be the closing bracket:
  // "pentivo (123)" has 13, so substr(9, 3) leaves "123".
  if (holder.starts_with("pentivo ("))
    return "the program (" + holder.substr(9, holder.size() - 10) +
           ") holds the draws; close it or use its File menu, which does the same";
  return "the draws are in use by " + holder + " (lock " + lock.string() +
         "); try again when it is done, nothing was changed";
}

namespace {

std::string Counts(const HistoryDiff& diff) {
  return std::to_string(diff.Changed) + " changed, " + std::to_string(diff.Removed) + " removed, " +
         std::to_string(diff.Added) + " added";
}

// The first draws an import or restore would change or remove, with both numbers.
void ShowChanges(const Context& c, const HistoryDiff& diff) {
  std::size_t shown = 0;
  for (const DrawChange& change : diff.Changes) {
    // An added draw has no Old value and is passed over, so shown counts changed and removed draws
    // alone.
    if (!change.Old || shown == ChangesShown) continue;
    ++shown;
    c.Out << "  " << DrawChangeText(change) << '\n';
  }
  // With 12 changed and 3 removed draws, ten are listed and 12 + 3 - 10 = 5 are reported as more.
  if (static_cast<int>(shown) < diff.Changed + diff.Removed)
    c.Out << "  ... and " << diff.Changed + diff.Removed - static_cast<int>(shown) << " more\n";
}

// Reads the store for a command (one that only reads changes nothing beside it); its
// notes go to `err` first.
Status Opened(const Context& c, HistoryStore& store, bool forReading = false) {
  // A failure returns from here before any note is printed; callers wrap this function in TRY, so
  // they go on to use the store only after it has succeeded.
  TRY_ASSIGN(const std::vector<std::string> notes,
             forReading ? OpenForReading(store) : OpenForOperation(store));
  for (const std::string& note : notes) c.Err << "pentivo-data: " << note << '\n';
  return {};
}

// The whole file's structure and every draw; the program checks the structure only
// after an unclean end.
Status CheckWhole(const Context& c) {
  // Works on the path and not on an opened HistoryStore, so the notes that Opened prints do not
  // appear for this command. The failed Status below carries the path and the reason back to Ran.
  const Result<int> draws = CheckStore(c.File);
  if (!draws) return Fail(c.File.string() + ": " + draws.Error());
  c.Out << c.File.string() << ": no damage found; " << *draws << " draws\n";
  return {};
}

Status Export(const Context& c, const std::filesystem::path& target, bool follow) {
  HistoryStore store(c.File);
  TRY(Opened(c, store, true));
  return ExportHistory(store, target, follow);
}

Status Import(const Context& c, const std::filesystem::path& source, bool replace, bool dryRun) {
  // The file is read before the store is opened, so one that cannot be read or parsed ends the
  // command before the store is involved.
  TRY_ASSIGN(std::vector<DrawRow> parsed, ReadImportFile(source));
  HistoryStore store(c.File);
  // A dry run opens the store for reading, which matches the reader lock that RunDataCommand takes
  // for it.
  TRY(Opened(c, store, dryRun));
  TRY_ASSIGN(const ImportPreview preview, PreviewImport(store, std::move(parsed)));
  const HistoryDiff& diff = preview.Diff;
  // A dry run stops here whatever the file holds, so --dry-run wins when --replace is given too. A
  // real import stops here only if it would rewrite stored draws without --replace. Both show the
  // same report, but the dry run ends with exit code 0 and the refused import with 2.
  if (dryRun || (preview.Rewrites() && !replace)) {
    c.Out << source.string() << " would change the history: " << Counts(diff) << '\n';
    ShowChanges(c, diff);
    if (dryRun) {
      c.Out << "nothing was changed (--dry-run)\n";
      return {};
    }
    return Fail(source.string() + " would change " + std::to_string(diff.Changed) + " and remove " +
                std::to_string(diff.Removed) +
                " stored draws; nothing was changed (--replace replaces the history)");
  }
  // This holds with --replace as well: when nothing differs, ApplyImport is not called at all.
  if (diff.Empty()) {
    c.Out << "nothing to add: " << source.string() << " holds the stored draws and no more\n";
    return {};
  }
  // The preview was computed from the store as it was a moment ago. The writer lock held by
  // RunDataCommand keeps other runs and the program from changing the draws between the two steps.
  TRY_ASSIGN(const ChangeDone done,
             ApplyImport(store, preview, replace ? ImportChoice::Replace : ImportChoice::Import));
  if (replace || !done.Existed)
    c.Out << "replaced the history: " << Counts(done.Diff);
  else
    c.Out << "added " << done.Diff.Added << " draws";
  c.Out << " (now " << done.Draws << " draws";
  if (!done.Backup.empty())
    c.Out << "; the old history is in " << (c.Backups() / done.Backup).string();
  c.Out << ")\n";
  return c.Saved(done.Warning);
}

Status ListStoredBackups(const Context& c) {
  // An unreadable backup gets a line of its own and does not fail the command, so the entries
  // after it are still listed.
  for (const BackupEntry& entry : ListBackupEntries(c.File)) {
    if (!entry.Contents)
      c.Out << entry.Name << " cannot be read (" << entry.Contents.Error() << ")\n";
    else
      c.Out << entry.Name << ' ' << entry.Contents->Draws << ' ' << entry.Contents->LastDate
            << '\n';
  }
  return {};
}

Status Restore(const Context& c, const std::string& name) {
  // The backup is read into memory first, so a wrong name or an unreadable copy ends the command
  // before the store is opened.
  TRY_ASSIGN(const std::vector<DrawRow> copy, ReadBackup(c.File, name));
  HistoryStore store(c.File);
  TRY(Opened(c, store));
  TRY_ASSIGN(const ChangeDone done, RestoreHistory(store, copy, name));
  c.Out << "restored " << name << ": " << Counts(done.Diff);
  if (!done.Backup.empty()) c.Out << " (the replaced history is in " << done.Backup << ")";
  c.Out << '\n';
  return c.Saved(done.Warning);
}

Status ShowLog(const Context& c, std::size_t last) {
  HistoryStore store(c.File);
  TRY(Opened(c, store, true));
  TRY_ASSIGN(const std::vector<LogEntry> log, store.Log());
  TRY_ASSIGN(const std::vector<TicketLogEntry> tickets, StoredTicketLog(store));
  TRY_ASSIGN(const std::vector<CompactedDay> compacted, store.CompactedLog());
  // The two logs in the order of their changes (one sequence of numbers over both),
  // after the days whose rows were folded, which come before all of them.
  std::vector<std::pair<std::int64_t, std::string>> lines;
  // Each line is paired with its change number, the key it is sorted by. Compacted days get 0,
  // which puts them in front.
  lines.reserve(compacted.size() + log.size() + tickets.size());
  for (const CompactedDay& day : compacted) {
    lines.emplace_back(0, day.Day + " compacted: " + std::to_string(day.Rows) + " rows of " +
                              std::to_string(day.Changes) +
                              " changes folded into this line; they can no longer be undone");
  }
  for (const LogEntry& e : log) {
    lines.emplace_back(e.Change, e.Time + ' ' + e.Kind + ' ' + std::to_string(e.Index) + ' ' +
                                     NumbersText(e.Old) + " -> " + NumbersText(e.New) +
                                     (e.Undone ? " (undone)" : ""));
  }
  for (const TicketLogEntry& e : tickets) {
    lines.emplace_back(e.Change, e.Time + ' ' + e.Kind + " ticket " + std::to_string(e.Ticket) +
                                     ' ' + e.Old.value_or("-") + " -> " + e.New.value_or("-") +
                                     (e.Undone ? " (undone)" : ""));
  }
  // The sort must be stable: rows of one change share a key and have to keep the order they were
  // added in, as do the compacted days, which all have key 0.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // A last of 0 means no limit. With 25 lines and --last 10 printing starts at index 15; the count
  // is of printed lines, compacted days included, and not of changes.
  const std::size_t first = last > 0 && lines.size() > last ? lines.size() - last : 0;
  for (std::size_t i = first; i < lines.size(); ++i) c.Out << lines[i].second << '\n';
  return {};
}

Status Undo(const Context& c) {
  HistoryStore store(c.File);
  TRY(Opened(c, store));
  TRY_ASSIGN(const std::optional<UndoOutcome> undone, UndoLastChange(store));
  // Having nothing to undo is a success with exit code 0, unlike a failed undo, which TRY_ASSIGN
  // has already returned.
  if (!undone) {
    c.Out << "nothing to undo\n";
    return {};
  }
  // A non-empty Tickets text takes the place of the draw counts in the report.
  c.Out << "undid the " << undone->Kind << " of " << undone->Time << ": "
        << (undone->Tickets.empty() ? Counts(undone->Diff) : undone->Tickets) << '\n';
  return c.Saved(undone->Warning);
}

bool ParseCount(std::string_view text, std::size_t& value) {
  // The whole text must be digits: "10x" stops short of the end, "-5" and an empty text do not
  // parse, and a number too large for size_t gives an error code. Zero is refused because ShowLog
  // takes it as no limit.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

std::string DataUsage() {
  return "usage: pentivo-data export FILE.csv          write the history as CSV\n"
         "       pentivo-data export --follow LINK     ... through a symbolic link\n"
         "       pentivo-data import FILE.csv          add the draws after the stored ones\n"
         "       pentivo-data import --replace FILE    replace the history by FILE\n"
         "       pentivo-data import --dry-run FILE    show what an import would change\n"
         "       pentivo-data backups                  list the backups of the history\n"
         "       pentivo-data restore NAME             put a backup back\n"
         "       pentivo-data log [--last N]           show the changes, newest last\n"
         "       pentivo-data undo                     revert the newest change\n"
         "       pentivo-data check                    check the whole store file\n"
         "       pentivo-data --help                   show this text\n"
         "       pentivo-data --version                show the version\n"
         "\n"
         "export writes the header draw,date,n1,n2,n3,n4,n5 and one line per draw with its\n"
         "date as YYYY-MM-DD. import reads that form or plain lines of five numbers; every\n"
         "line is checked first, and nothing changes unless all of them are good. An\n"
         "import that would change or remove a stored draw changes nothing unless\n"
         "--replace is given. Before an import, a restore or an undo the history is copied\n"
         "into backups/ beside the store (the newest 20 are kept).\n"
         "export, log, backups and import --dry-run also run while the program is open,\n"
         "and in a folder that cannot be written; the others refuse while it is open.\n"
         "\n" +
         TicketUsage();
}

int RunDataCommand(const std::vector<std::string_view>& args, std::ostream& out,
                   std::ostream& err) {
  Context c{out, err, UserStoreFile()};
  if (args.empty()) return c.Fail("expected a command (see --help)");
  const std::string command(args[0]);
  // Ticket commands leave here with the full argument list, before the parsing and the lock below,
  // so neither applies to them.
  if (IsTicketCommand(command)) return RunTicketCommand(args, out, err);
  std::vector<std::string_view> rest(args.begin() + 1, args.end());
  bool replace = false;
  bool dryRun = false;
  bool follow = false;
  std::size_t last = 0;
  if (command == "import") {
    // Options count only in front of the file name. "import --dry-run --replace a.csv" leaves one
    // argument, while "import a.csv --replace" leaves two and is refused by the count further
    // down.
    while (!rest.empty() && rest[0].starts_with("--")) {
      if (rest[0] == "--replace") {
        replace = true;
      } else if (rest[0] == "--dry-run") {
        dryRun = true;
      } else {
        return c.Fail("unknown option '" + std::string(rest[0]) + "' of import (see --help)");
      }
      rest.erase(rest.begin());
    }
  } else if (command == "export") {
    // Unlike the options of import, --follow is found at any position; removing it leaves the
    // target as the one argument expected.
    const auto option = std::find(rest.begin(), rest.end(), std::string_view("--follow"));
    follow = option != rest.end();
    if (follow) rest.erase(option);
  } else if (command == "log" && !rest.empty()) {
    if (rest[0] != "--last" || rest.size() != 2 || !ParseCount(rest[1], last))
      return c.Fail("log takes --last N with N a whole number above 0 (see --help)");
    // Both words are used up, so the check that log has no arguments left passes.
    rest.clear();
  }
  const bool takesFile = command == "import" || command == "export" || command == "restore";
  const bool takesNothing =
      command == "backups" || command == "log" || command == "undo" || command == "check";
  // Unknown commands are refused before the lock is taken, and the final return of this function
  // depends on it.
  if (!takesFile && !takesNothing) return c.Fail("unknown command '" + command + "' (see --help)");
  if (takesFile && rest.size() != 1)
    return c.Fail(command + " needs exactly one " + (command == "restore" ? "NAME" : "FILE") +
                  " (see --help)");
  if (takesNothing && !rest.empty())
    return c.Fail("unexpected argument '" + std::string(rest[0]) + "' (see --help)");

  // Readers share the lock with each other and with the program, and need none in a
  // folder that cannot hold one; writers need it alone.
  const bool reads = command == "export" || command == "log" || command == "backups" ||
                     (command == "import" && dryRun);
  // Declared at function level so that it lives until the command called below has returned; in a
  // narrower scope the lock object would be gone before the work began.
  StoreLock lock;
  // A command not named in reads, such as check, asks for the writer lock, even though check
  // reports and changes no draws.
  switch (lock.Acquire(c.File.parent_path(), "pentivo-data " + command,
                       reads ? StoreLock::Kind::Reader : StoreLock::Kind::Writer)) {
    case StoreLock::Outcome::Acquired:
      break;
    // Only a reader may go on without a lock file; a writer would have nothing to keep others out
    // with.
    case StoreLock::Outcome::NoLockFile:
      if (reads) break;
      return c.Fail("the draws cannot be changed: " + lock.Error() + "; nothing was changed");
    case StoreLock::Outcome::HeldByOther:
      return c.Fail(StoreHeldMessage(lock.Holder(), c.File.parent_path() / StoreLockName));
    case StoreLock::Outcome::Failed:
      return c.Fail(lock.Error() + "; nothing was changed");
  }
  // Empty for the commands that take no argument; for the others the count check above has made
  // sure that rest[0] exists.
  const std::string argument = rest.empty() ? std::string() : std::string(rest[0]);
  if (command == "export") return c.Ran(Export(c, argument, follow));
  if (command == "import") return c.Ran(Import(c, argument, replace, dryRun));
  if (command == "backups") return c.Ran(ListStoredBackups(c));
  if (command == "restore") return c.Ran(Restore(c, argument));
  if (command == "log") return c.Ran(ShowLog(c, last));
  if (command == "check") return c.Ran(CheckWhole(c));
  // Only undo can get this far, since every other accepted command has returned above. A new
  // command added to the lists needs its own line before this one, or it would run an undo.
  return c.Ran(Undo(c));
}
