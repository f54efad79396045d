/*
 * Wraps SQLite connections, statements and transactions in owners that release them on
 * destruction, and turns failing result codes into SqliteError. A Statement borrows the connection
 * of its Database and must be destroyed first, because sqlite3_close refuses to close while a
 * statement is unfinalized. A statement is bound, stepped until Step returns false, and Reset
 * before it is bound again. A Transaction covers whatever runs on the same connection during its
 * life.
 */
#include "store/sqlite_db.h"

namespace {
// A file name as the path of a file: URI, every byte outside the plain ones escaped.
std::string FileUri(const std::string& path) {
  static const char* const hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '/' ||
        c == '-' || c == '_' || c == '.' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      // A space, 0x20, becomes %20, and a '?' becomes %3F, so it cannot start the query part of
      // the URI early.
      uri += hex[u >> 4];
      uri += hex[u & 15];
    }
  }
  return uri + "?immutable=1";
}

[[noreturn]] void Fail(sqlite3* db, int code) {
  const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw SqliteError(code, message != nullptr ? message : "unknown SQLite error",
                    db != nullptr ? sqlite3_system_errno(db) : 0);
}
}  // namespace

Database::Database(const std::string& path, Mode mode, const char* vfs) {
  int flags = SQLITE_OPEN_READONLY;
  if (mode == Mode::ReadWrite) flags = SQLITE_OPEN_READWRITE;
  if (mode == Mode::Create) flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const std::string name = mode == Mode::Immutable ? FileUri(path) : path;
  if (mode == Mode::Immutable) flags |= SQLITE_OPEN_URI;
  // SQLITE_OPEN_NOMUTEX leaves out SQLite's lock per connection, so two threads must not use this
  // Database or its statements at the same time.
  const int rc = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, vfs);
  if (rc != SQLITE_OK) {
    // A failed open usually still hands back a connection. Its message is copied before the close
    // frees it, and it is closed here because no destructor runs after a throwing constructor.
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    const int systemError = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(rc, message, systemError);
  }
  // Later errors carry extended codes with the primary one in the low byte: SQLITE_IOERR_READ is
  // 266, and 266 & 255 is 10, SQLITE_IOERR.
  sqlite3_extended_result_codes(db_, 1);
  // Another process holding the file briefly (an import running) is waited for.
  sqlite3_busy_timeout(db_, 2000);
}

Database::~Database() {
  sqlite3_close(db_);
}

void Database::Exec(std::string_view sql) {
  const std::string text(sql);
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    const std::string message = error != nullptr ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    throw SqliteError(rc, message, sqlite3_system_errno(db_));
  }
}

Statement Database::Prepare(std::string_view sql) {
  return Statement(db_, sql);
}

std::int64_t Database::PragmaInteger(std::string_view pragma) {
  Statement s = Prepare("PRAGMA " + std::string(pragma));
  return s.Step() ? s.Integer(0) : 0;
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) Fail(db, rc);
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) {
  other.stmt_ = nullptr;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) Fail(db_, rc);
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  const int rc =
      sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) Fail(db_, rc);
  return *this;
}

Statement& Statement::BindNull(int index) {
  const int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK) Fail(db_, rc);
  return *this;
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(db_, rc);
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  // NULL becomes an empty string, and text ends at its first zero byte; Type tells NULL from ''.
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

int Statement::Type(int column) const {
  return sqlite3_column_type(stmt_, column);
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset alone keeps the old values, so a parameter left unbound the next time would
  // reuse them.
  sqlite3_clear_bindings(stmt_);
}

Transaction::Transaction(Database& db) : db_(db) {
  // IMMEDIATE takes the write lock at the start, so no other connection can commit between this
  // transaction's reads and its writes.
  db_.Exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (!done_) {
    try {
      db_.Exec("ROLLBACK");
    } catch (const SqliteError&) {
      // Nothing more can be done: SQLite rolls back a failed transaction itself.
    }
  }
}

void Transaction::Commit() {
  db_.Exec("COMMIT");
  // Set only after COMMIT succeeded: when it throws, the destructor still tries the rollback.
  done_ = true;
}
