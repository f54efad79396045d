#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A thin owner of SQLite handles. Every failure throws SqliteError with SQLite's own
// message and result code, so callers turn it into one plain sentence for the user.
// Values reach SQL only as bound parameters.

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& what, int systemError = 0)
      : std::runtime_error(what), code_(code), systemError_(systemError) {}
  int Code() const { return code_; }
  // The errno of the system call that failed under it (EIO, ENOSPC ...); 0 for none.
  int SystemError() const { return systemError_; }

 private:
  int code_;
  int systemError_;
};

class Statement;

class Database {
 public:
  // Immutable reads the main file alone, never its -wal or journal, and takes no lock:
  // for a folder that cannot hold one, and for looking at a file whose side files may
  // belong to another.
  enum class Mode { ReadOnly, ReadWrite, Create, Immutable };
  // `vfs` names a registered SQLite VFS; null is the system's own (tests pass theirs).
  Database(const std::string& path, Mode mode, const char* vfs = nullptr);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs SQL text that the program itself wrote (no outside values in it).
  void Exec(std::string_view sql);
  Statement Prepare(std::string_view sql);
  std::int64_t PragmaInteger(std::string_view pragma);
  sqlite3* Handle() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator=(Statement&&) = delete;

  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  Statement& BindNull(int index);
  // True while a row is available; false when done.
  bool Step();
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;
  // SQLITE_INTEGER, SQLITE_TEXT, SQLITE_NULL ...: what the value really is, so that
  // 7.9 or ' 8abc' never pass for a number.
  int Type(int column) const;
  void Reset();

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Rolls back unless Commit() was reached, so an exception leaves the file as it was.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool done_ = false;
};
