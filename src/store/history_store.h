#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/draw_history.h"

class Database;

// The user's draws in an SQLite file: one table of draws by index. Reading never
// writes: a file that fails a check stays byte for byte as it was, and the store then
// refuses every save over it.

enum class LoadStatus { NoFile, Loaded, Damaged };

struct LoadResult {
  LoadStatus Status = LoadStatus::NoFile;
  std::vector<DrawRow> Rows;  // when Loaded
  std::string Problem;        // when Damaged: what is wrong, in plain words
};

// Marks our files apart from any other SQLite database.
constexpr int StoreApplicationId = 0x50544E56;
constexpr int StoreVersion = 1;
constexpr int StoreMinimumDraws = RecentSpan;

// Opens `file` read-only and runs every check: integrity, application id, version,
// indices contiguous from 0, five distinct numbers 1..35 per draw, 208 to
// HistoryCapacity draws.
LoadResult ReadStore(const std::filesystem::path& file);

class HistoryStore {
 public:
  explicit HistoryStore(std::filesystem::path file);
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  const std::filesystem::path& File() const { return file_; }

  // Reads the file; a damaged one makes every later save refuse.
  LoadResult Load();

  // Commits the draw `index` (a changed one below the stored count, or the next one)
  // in one transaction. Without a file, first creates it holding the whole `history`
  // (which already contains the draw). Returns an empty string or the reason, in
  // plain words, why nothing was saved.
  std::string Save(int index, const DrawRow& numbers, std::span<const DrawRow> history);

  // Replaces the whole stored history in one transaction (import).
  std::string ReplaceAll(std::span<const DrawRow> rows);

 private:
  std::string CreateWith(std::span<const DrawRow> rows);

  std::filesystem::path file_;
  std::string refusal_;
  std::unique_ptr<Database> db_;
};
