/*
 * Makes, lists, finds and prunes copies of the draws, kept as separate SQLite files in one folder.
 * BackUpDatabase and BackUpRows build a copy under a name ending in .part; Publish then syncs it,
 * renames it to its final name and prunes the folder, so a half-made copy does not carry a
 * backup's name. The names hold the order in time, which choosing a new name and pruning both
 * depend on. A small marker file names the copy in use, and pruning passes over that copy.
 */
#include "store/store_backups.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>
#include <regex>
#include <set>
#include <system_error>

#include "base/concat.h"
#include "store/data_files.h"
#include "store/file_owner.h"
#include "store/sqlite_db.h"
#include "store/store_schema.h"

namespace {

const std::regex& NamePattern() {
  // Group 1 is the stamp and group 2 the number within its second; with at most four digits it
  // cannot overflow std::stoi.
  static const std::regex pattern(R"(draws-(\d{8}T\d{6}Z)(?:-(\d{1,4}))?\.sqlite)");
  return pattern;
}

// The order of the names in time: the stamp, then the number within its second.
std::pair<std::string, int> SortKey(const std::string& name) {
  std::smatch m;
  std::regex_match(name, m, NamePattern());
  // A name without a number counts as 1. Numbers compare as integers, so -10 follows -2, which
  // plain text order would reverse.
  return {m[1].str(), m[2].matched ? std::stoi(m[2].str()) : 1};
}

std::string FreeName(const std::filesystem::path& folder) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  // After the highest number of this second, never a gap that pruning left: a reused
  // name would sort before the copies made earlier.
  int highest = 0;
  for (const std::string& name : ListBackups(folder)) {
    const auto [otherStamp, n] = SortKey(name);
    if (otherStamp == stamp) highest = std::max(highest, n);
  }
  // With the plain name and -3 present for this second, highest is 3 and the new copy gets -4;
  // with none, n is 1 and no suffix is added.
  const int n = highest + 1;
  return Concat(
      {"draws-", stamp, n == 1 ? std::string() : Concat({"-", std::to_string(n)}), ".sqlite"});
}

constexpr const char* InUseName = "restored-from";

// FNV-1a over the draws: equal histories, equal prints.
std::uint64_t Fingerprint(std::span<const DrawRow> rows) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const DrawRow& row : rows)
    for (std::uint8_t n : row) hash = (hash ^ n) * 1099511628211ull;
  return hash ^ rows.size();
}

// The draws of a backup, or none when it cannot be read as one.
std::optional<std::vector<DrawRow>> DrawsOf(const std::filesystem::path& backup) {
  try {
    Database db(backup.string(), Database::Mode::ReadOnly);
    Result<std::vector<DrawRow>> rows = ReadDraws(db);
    if (!rows) return std::nullopt;
    return std::move(rows).Value();
  } catch (const SqliteError&) {
    return std::nullopt;
  }
}

std::optional<std::uint64_t> FingerprintOf(const std::filesystem::path& backup) {
  const std::optional<std::vector<DrawRow>> rows = DrawsOf(backup);
  if (!rows) return std::nullopt;
  return Fingerprint(*rows);
}

std::string InUse(const std::filesystem::path& folder) {
  Result<std::string> text = ReadReplacedWholeFile(folder / InUseName, 256);
  if (!text) return {};
  std::string name = *text;
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return IsBackupName(name) ? name : std::string();
}

// Walks from the newest copy to the oldest and keeps the first `keep` distinct histories, besides
// the copy in use, which is neither counted nor fingerprinted. With keep 2 and the histories A, A,
// B, C from newest to oldest, the first A and B stay, while the second A and C go.
void KeepNewest(const std::filesystem::path& folder, int keep) {
  const std::vector<std::string> names = ListBackups(folder);
  // Nothing to prune: no copy is opened (each open is many system calls).
  if (names.size() <= static_cast<std::size_t>(keep)) return;
  const std::string inUse = InUse(folder);
  std::set<std::uint64_t> seen;
  int kept = 0;
  std::error_code ec;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (*name == inUse) continue;
    const std::optional<std::uint64_t> print = FingerprintOf(folder / *name);
    // An unreadable copy counts as a history of its own: it is not ours to judge.
    const bool repeated = print && !seen.insert(*print).second;
    if (!repeated && kept < keep) {
      ++kept;
      continue;
    }
    std::filesystem::remove(folder / *name, ec);
  }
}

std::string OwnerName(uid_t uid) {
  if (const passwd* user = ::getpwuid(uid); user != nullptr) return user->pw_name;
  return "user " + std::to_string(uid);
}

// A user as chown takes it: the name, or the number of a user without one.
std::string ChownName(uid_t uid) {
  if (const passwd* user = ::getpwuid(uid); user != nullptr) return user->pw_name;
  return std::to_string(uid);
}

// Why nothing can be made in `folder`, when it is another user's (a command run once
// with sudo): who owns it and what to run. Empty otherwise.
std::string ForeignFolder(const std::filesystem::path& folder) {
  struct stat st {};
  // Root is not held back by ownership, and a folder that cannot be looked at gives no verdict, so
  // in both cases CannotBackUp falls back to the reason it was given.
  if (::geteuid() == 0 || ::stat(folder.c_str(), &st) != 0 || st.st_uid == ::geteuid()) return {};
  const std::string fix = "sudo chown -R " + ChownName(::geteuid()) + ": " + folder.string();
  return Concat({folder.string(), " belongs to ", OwnerName(st.st_uid),
                 ", so no backup can be made in it; nothing was changed (give it back with: ", fix,
                 ")"});
}

Failure CannotBackUp(const std::filesystem::path& folder, const std::string& why) {
  if (std::string foreign = ForeignFolder(folder); !foreign.empty()) return Fail(foreign);
  return Fail("cannot make a backup in " + folder.string() + ": " + why);
}

void RemoveWithSideFiles(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  for (const auto& side : SideFilesOf(file)) std::filesystem::remove(side, ec);
}

void MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::exists(folder, ec)) return;
  std::filesystem::create_directories(folder, ec);
  MatchFolderOwner(folder);
}

// Puts a finished copy in place under its name and makes the name durable.
Result<std::string> Publish(const std::filesystem::path& part, const std::filesystem::path& folder,
                            const std::string& name, int keep) {
  // The contents must reach the disk before the rename, or a crash could leave the final name on
  // an incomplete copy.
  TRY(SyncPath(part));
  std::error_code ec;
  std::filesystem::rename(part, folder / name, ec);
  if (ec) {
    RemoveWithSideFiles(part);
    return CannotBackUp(folder, ec.message());
  }
  MatchFolderOwner(folder / name);
  // The rename is made durable before KeepNewest removes older copies, so a crash does not cost
  // both the new copy and those it replaced.
  TRY(SyncPath(folder));
  KeepNewest(folder, keep);
  return name;
}

}  // namespace

Status MarkBackupInUse(const std::filesystem::path& folder, const std::string& name) {
  Status written = WriteFileDurably(folder / InUseName, name + "\n");
  MatchFolderOwner(folder / InUseName);
  return written;
}

std::string BackupHolding(const std::filesystem::path& folder, std::span<const DrawRow> rows) {
  const std::uint64_t wanted = Fingerprint(rows);
  const std::vector<std::string> names = ListBackups(folder);
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const std::optional<std::vector<DrawRow>> copy = DrawsOf(folder / *name);
    // Different histories can share a print, so the draws themselves are compared before a name is
    // returned. The walk starts at the newest copy, so the newest of several equal ones wins.
    if (copy && Fingerprint(*copy) == wanted &&
        std::equal(copy->begin(), copy->end(), rows.begin(), rows.end()))
      return *name;
  }
  return {};
}

bool IsBackupName(const std::string& name) {
  return std::regex_match(name, NamePattern());
}

std::vector<std::string> ListBackups(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With `ec` a missing folder gives an empty loop instead of an exception, so it lists as having
  // no backups.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (IsBackupName(name) && entry.is_regular_file(ec)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return SortKey(a) < SortKey(b); });
  return names;
}

void RemoveInterruptedBackups(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> debris;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    // A name ending in .sqlite.part-wal loses -wal here and the five characters of .part below;
    // what is left is a backup name, so the file is debris. A published copy has no .part and
    // stays.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
      if (name.ends_with(suffix)) name.resize(name.size() - std::strlen(suffix));
    if (name.ends_with(".part") && IsBackupName(name.substr(0, name.size() - 5)))
      debris.push_back(entry.path());
  }
  // Removed after the walk, since it is unspecified whether a running directory_iterator still
  // sees entries deleted meanwhile.
  for (const auto& file : debris) std::filesystem::remove(file, ec);
}

Result<std::string> BackUpDatabase(Database& source, const std::filesystem::path& folder,
                                   int keep) {
  std::error_code ec;
  MakeFolder(folder);
  const std::string name = FreeName(folder);
  const std::filesystem::path part = folder / (name + ".part");
  // Mode::Create opens an existing file rather than emptying it, so a leftover of the same name
  // goes first.
  std::filesystem::remove(part, ec);
  try {
    {
      // The inner block closes the copy before Publish syncs and renames the file.
      Database copy(part.string(), Database::Mode::Create);
      sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", source.Handle(), "main");
      if (backup == nullptr)
        throw SqliteError(sqlite3_errcode(copy.Handle()), sqlite3_errmsg(copy.Handle()));
      // -1 copies all the pages in one step, so the copy holds a single state of the source.
      // sqlite3_backup_finish must run even after a failed step, because it releases the backup
      // object; hence both codes are kept and checked afterwards.
      const int stepped = sqlite3_backup_step(backup, -1);
      const int finished = sqlite3_backup_finish(backup);
      if (stepped != SQLITE_DONE) throw SqliteError(stepped, sqlite3_errstr(stepped));
      if (finished != SQLITE_OK) throw SqliteError(finished, sqlite3_errstr(finished));
      // A copy in rollback mode is one file that any reader opens, also read-only.
      copy.Exec("PRAGMA journal_mode = DELETE");
      // Runs on the part file, so a failure discards the copy and leaves `source` and the earlier
      // backups as they were.
      KeepOnlyWhatBackupsHold(copy);
    }
  } catch (const SqliteError& e) {
    RemoveWithSideFiles(part);
    return CannotBackUp(folder, PlainReason(e));
  }
  return Publish(part, folder, name, keep);
}

// Builds the copy from rows in memory instead of an open database, then takes the same way through
// KeepOnlyWhatBackupsHold and Publish. A failure while building or trimming removes the part file
// with its side files.
Result<std::string> BackUpRows(std::span<const DrawRow> rows, const std::filesystem::path& folder,
                               int keep) {
  std::error_code ec;
  MakeFolder(folder);
  const std::string name = FreeName(folder);
  const std::filesystem::path part = folder / (name + ".part");
  if (Status made = CreateStoreFile(part, rows, {}, ChangeKind::Replace, "delete", nullptr);
      !made) {
    RemoveWithSideFiles(part);
    return CannotBackUp(folder, made.Error());
  }
  try {
    Database copy(part.string(), Database::Mode::ReadWrite);
    KeepOnlyWhatBackupsHold(copy);
  } catch (const SqliteError& e) {
    RemoveWithSideFiles(part);
    return CannotBackUp(folder, PlainReason(e));
  }
  return Publish(part, folder, name, keep);
}
