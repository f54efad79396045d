#include "store/store_owner.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

#include "base/concat.h"
#include "store/data_files.h"
#include "store/file_owner.h"
#include "store/sqlite_db.h"
#include "store/store_schema.h"

namespace {

struct OwnerRecord {
  std::int64_t Salt = 0;
  std::uint64_t Inode = 0;
};

std::optional<std::uint64_t> InodeOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_ino);
}

std::optional<OwnerRecord> ReadRecord(const std::filesystem::path& database) {
  Result<std::string> text = ReadReplacedWholeFile(OwnerFileOf(database), 256);
  if (!text) return std::nullopt;
  // "salt inode\n", as ClaimSideFiles writes it.
  OwnerRecord record;
  const char* at = text->data();
  const char* end = at + text->size();
  auto [afterSalt, saltError] = std::from_chars(at, end, record.Salt);
  if (saltError != std::errc() || afterSalt == end || *afterSalt != ' ') return std::nullopt;
  auto [afterInode, inodeError] = std::from_chars(afterSalt + 1, end, record.Inode);
  if (inodeError != std::errc() || afterInode == end || *afterInode != '\n') return std::nullopt;
  return record;
}

// The salt in the main file alone, its side files unread. None: the file has none (a
// backup, a file of another build); a failure: it cannot be read without them.
Result<std::optional<std::int64_t>> MainFileSalt(const std::filesystem::path& database) {
  try {
    Database db(database.string(), Database::Mode::Immutable);
    Statement table = db.Prepare(
        "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'store_owner'");
    if (!table.Step() || table.Integer(0) == 0) return std::optional<std::int64_t>();
    Statement salt = db.Prepare("SELECT salt FROM store_owner LIMIT 1");
    if (!salt.Step()) return std::optional<std::int64_t>();
    return std::optional<std::int64_t>(salt.Integer(0));
  } catch (const SqliteError& e) {
    return Fail(PlainReason(e));
  }
}

}  // namespace

std::filesystem::path OwnerFileOf(const std::filesystem::path& database) {
  std::filesystem::path owner = database;
  owner += OwnerSuffix;
  return owner;
}

bool HasPendingSideFiles(const std::filesystem::path& database) {
  for (const auto& side : SideFilesOf(database)) {
    if (side.string().ends_with("-shm")) continue;
    struct stat st {};
    if (::lstat(side.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > 0)) return true;
  }
  return false;
}

bool SideFilesBelongTo(const std::filesystem::path& database) {
  const std::optional<OwnerRecord> record = ReadRecord(database);
  if (!record) return true;
  const Result<std::optional<std::int64_t>> salt = MainFileSalt(database);
  // A main file that cannot be read on its own may be one a crash left half written,
  // which only its own side files mend.
  if (!salt) return true;
  return *salt == record->Salt && InodeOf(database) == record->Inode;
}

bool PutSideFilesAside(const std::filesystem::path& database, const std::string& why,
                       std::vector<std::string>& notes) {
  bool cleared = true;
  std::error_code ec;
  const auto folder = database.parent_path() / RecoveredFolderName;
  for (const auto& side : SideFilesOf(database)) {
    if (!std::filesystem::exists(std::filesystem::symlink_status(side, ec))) continue;
    std::filesystem::create_directories(folder, ec);
    MatchFolderOwner(folder);
    const auto target = folder / Concat({side.filename().string(), "-", UtcTimeText()});
    std::filesystem::rename(side, target, ec);
    if (ec) {
      cleared = false;
      notes.push_back(
          Concat({side.string(), " ", why, "; it could not be put aside (", ec.message(),
                  "), so nothing is saved beside it until it is moved away"}));
    } else {
      notes.push_back(Concat({side.string(), " ", why, "; it was put aside as ", target.string(),
                              " and is never read with another file"}));
    }
  }
  return cleared;
}

Status ClaimSideFiles(Database& db, const std::filesystem::path& database) {
  const std::optional<OwnerRecord> record = ReadRecord(database);
  TRY_ASSIGN(std::optional<std::int64_t> salt, MainFileSalt(database));
  const std::optional<std::uint64_t> inode = InodeOf(database);
  if (!inode) return Fail("cannot look at " + database.string());
  if (salt && record && record->Salt == *salt && record->Inode == *inode) return {};
  // No record while the salt is being made: a cut here leaves "cannot tell", never a
  // record that disowns the file's own -wal.
  std::error_code ec;
  std::filesystem::remove(OwnerFileOf(database), ec);
  try {
    if (!salt) {
      Transaction t(db);
      AddOwnerSalt(db);
      t.Commit();
      db.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
  } catch (const SqliteError& e) {
    return Fail(PlainReason(e));
  }
  TRY_ASSIGN(salt, MainFileSalt(database));
  // A checkpoint that a reader held back leaves the salt in the -wal only: no record.
  if (!salt) return {};
  Status written = WriteFileDurably(
      OwnerFileOf(database), Concat({std::to_string(*salt), " ", std::to_string(*inode), "\n"}));
  MatchFolderOwner(OwnerFileOf(database));
  return written;
}
