#include "store/history_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "store/sqlite_db.h"

namespace {

constexpr const char* Schema =
    "CREATE TABLE draws ("
    " idx INTEGER PRIMARY KEY CHECK (idx >= 0 AND idx < 19055),"
    " n1 INTEGER NOT NULL CHECK (n1 BETWEEN 1 AND 35),"
    " n2 INTEGER NOT NULL CHECK (n2 BETWEEN 1 AND 35),"
    " n3 INTEGER NOT NULL CHECK (n3 BETWEEN 1 AND 35),"
    " n4 INTEGER NOT NULL CHECK (n4 BETWEEN 1 AND 35),"
    " n5 INTEGER NOT NULL CHECK (n5 BETWEEN 1 AND 35),"
    " CHECK (n1 <> n2 AND n1 <> n3 AND n1 <> n4 AND n1 <> n5 AND n2 <> n3 AND n2 <> n4"
    "        AND n2 <> n5 AND n3 <> n4 AND n3 <> n5 AND n4 <> n5)"
    ") STRICT";

constexpr const char* Upsert =
    "INSERT INTO draws (idx, n1, n2, n3, n4, n5) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
    " ON CONFLICT (idx) DO UPDATE SET n1 = ?2, n2 = ?3, n3 = ?4, n4 = ?5, n5 = ?6";

std::string Plain(const SqliteError& e) {
  switch (e.Code() & 0xFF) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
      return "the file or its folder is read-only";
    case SQLITE_CANTOPEN:
      return "the file cannot be opened or created";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program holds the file locked";
    case SQLITE_IOERR:
      return std::string("a disk error occurred (") + e.what() + ")";
    case SQLITE_PERM:
      return "permission was denied";
    case SQLITE_NOTADB:
      return "it is not a draw store (not an SQLite database)";
    case SQLITE_CORRUPT:
      return "it is damaged (the database image is malformed)";
    default:
      return e.what();
  }
}

void ConfigureForWriting(Database& db) {
  db.Exec("PRAGMA journal_mode = WAL");
  db.Exec("PRAGMA synchronous = FULL");
}

void Bind(Statement& s, int index, const DrawRow& row) {
  s.Bind(1, index);
  for (int j = 0; j < 5; ++j) s.Bind(j + 2, row[static_cast<std::size_t>(j)]);
}

// Makes a new file durable before it is renamed into place.
void SyncFile(const std::filesystem::path& p) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

LoadResult ReadStore(const std::filesystem::path& file) {
  LoadResult result;
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) return result;
  result.Status = LoadStatus::Damaged;
  if (!std::filesystem::is_regular_file(status)) {
    result.Problem = "it is not a file";
    return result;
  }
  try {
    Database db(file.string(), Database::Mode::ReadOnly);
    {
      Statement check = db.Prepare("PRAGMA quick_check");
      const std::string verdict = check.Step() ? check.Text(0) : std::string("no answer");
      if (verdict != "ok") {
        result.Problem = "it is damaged (" + verdict + ")";
        return result;
      }
    }
    if (db.PragmaInteger("application_id") != StoreApplicationId) {
      result.Problem = "it is not a draw store of this program";
      return result;
    }
    const auto version = db.PragmaInteger("user_version");
    if (version != StoreVersion) {
      result.Problem = "it has version " + std::to_string(version) +
                       ", this program reads version " + std::to_string(StoreVersion);
      return result;
    }
    Statement rows = db.Prepare("SELECT idx, n1, n2, n3, n4, n5 FROM draws ORDER BY idx");
    std::vector<DrawRow> out;
    while (rows.Step()) {
      const auto index = rows.Integer(0);
      if (index != static_cast<std::int64_t>(out.size())) {
        result.Problem = "draw " + std::to_string(out.size()) + " is missing";
        return result;
      }
      DrawRow row{};
      for (int j = 0; j < 5; ++j) {
        const auto v = rows.Integer(j + 1);
        row[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(v >= 1 && v <= 35 ? v : 0);
      }
      if (!IsValidDraw(row)) {
        result.Problem =
            "draw " + std::to_string(index) + " does not hold five different numbers 1 to 35";
        return result;
      }
      if (static_cast<int>(out.size()) >= HistoryCapacity) {
        result.Problem = "it holds more than " + std::to_string(HistoryCapacity) + " draws";
        return result;
      }
      out.push_back(row);
    }
    if (static_cast<int>(out.size()) < StoreMinimumDraws) {
      result.Problem = "it holds only " + std::to_string(out.size()) + " draws, fewer than " +
                       std::to_string(StoreMinimumDraws);
      return result;
    }
    result.Status = LoadStatus::Loaded;
    result.Rows = std::move(out);
  } catch (const SqliteError& e) {
    result.Problem = Plain(e);
  }
  return result;
}

HistoryStore::HistoryStore(std::filesystem::path file) : file_(std::move(file)) {}

HistoryStore::~HistoryStore() = default;

LoadResult HistoryStore::Load() {
  db_.reset();
  LoadResult result = ReadStore(file_);
  refusal_.clear();
  // Becomes the reason of a failed save: a clause, with no brackets of its own around
  // a reason that may hold some.
  if (result.Status == LoadStatus::Damaged)
    refusal_ =
        file_.string() + " cannot be used: " + result.Problem + ", so nothing is saved over it";
  return result;
}

std::string HistoryStore::CreateWith(std::span<const DrawRow> rows) {
  // Built beside the target and renamed into place, so a crash never leaves a
  // half-made store where the program looks for one.
  std::filesystem::path fresh = file_;
  fresh += ".new";
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::filesystem::remove(fresh, ec);
  try {
    {
      Database db(fresh.string(), Database::Mode::Create);
      db.Exec("PRAGMA journal_mode = DELETE");
      db.Exec("PRAGMA synchronous = FULL");
      Transaction t(db);
      db.Exec("PRAGMA application_id = " + std::to_string(StoreApplicationId));
      db.Exec("PRAGMA user_version = " + std::to_string(StoreVersion));
      db.Exec(Schema);
      Statement insert = db.Prepare(Upsert);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        Bind(insert, static_cast<int>(i), rows[i]);
        insert.Step();
        insert.Reset();
      }
      t.Commit();
    }
    SyncFile(fresh);
    if (std::filesystem::exists(file_, ec)) {
      // The old file's journal must be folded in and gone before the new file takes
      // its name, or SQLite would replay it onto the new file.
      Database old(file_.string(), Database::Mode::ReadWrite);
      old.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
      old.Exec("PRAGMA journal_mode = DELETE");
    }
    std::filesystem::rename(fresh, file_, ec);
    if (ec) {
      std::filesystem::remove(fresh, ec);
      return "the file " + file_.string() + " cannot be created";
    }
    SyncFile(file_.parent_path());
  } catch (const SqliteError& e) {
    std::filesystem::remove(fresh, ec);
    return Plain(e) + " (" + file_.string() + ")";
  }
  return {};
}

std::string HistoryStore::Save(int index, const DrawRow& numbers,
                               std::span<const DrawRow> history) {
  if (!refusal_.empty()) return refusal_;
  std::error_code ec;
  if (!db_ && !std::filesystem::exists(file_, ec)) return CreateWith(history);
  try {
    if (!db_) {
      db_ = std::make_unique<Database>(file_.string(), Database::Mode::ReadWrite);
      ConfigureForWriting(*db_);
    }
    Transaction t(*db_);
    Statement count = db_->Prepare("SELECT count(*) FROM draws");
    const auto stored = count.Step() ? count.Integer(0) : 0;
    if (index < 0 || index > stored)
      return "draw " + std::to_string(index) + " does not follow the stored draws";
    Statement upsert = db_->Prepare(Upsert);
    Bind(upsert, index, numbers);
    upsert.Step();
    t.Commit();
  } catch (const SqliteError& e) {
    db_.reset();
    return Plain(e) + " (" + file_.string() + ")";
  }
  return {};
}

std::string HistoryStore::ReplaceAll(std::span<const DrawRow> rows) {
  if (!refusal_.empty()) return refusal_;
  db_.reset();
  return CreateWith(rows);
}
