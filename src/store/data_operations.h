#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "model/draw_history.h"
#include "store/csv_history.h"
#include "store/history_diff.h"
#include "store/history_store.h"

// The operations on the user's draws that pentivo-data and the program's File menu
// both run: one implementation, two front ends. Each works on a store its caller has
// locked and answers with plain results (what happened, or why not, in words that
// end in what was left as it was); showing them is the caller's job.

// The backups folder beside `storeFile`.
std::filesystem::path BackupFolderOf(const std::filesystem::path& storeFile);

// Reads `store` afresh for an operation. Answers the notes of what was put aside on
// the way (for the user), or why the store cannot be used.
Result<std::vector<std::string>> OpenForOperation(HistoryStore& store);
// The same for an operation that only reads (export, log, a preview): nothing at the
// store's place is changed, and a read-only folder is no obstacle.
Result<std::vector<std::string>> OpenForReading(HistoryStore& store);

// The draws of a file to import, every line checked: the first problem fails it.
Result<std::vector<DrawRow>> ReadImportFile(const std::filesystem::path& source);
// The same checks for a preview that shows every problem by line (at most
// `maxProblems`); fails only when the file cannot be read at all.
Result<CsvCheck> CheckImportFile(const std::filesystem::path& source, std::size_t maxProblems);

// What importing `rows` over the current history would do, before anything is written.
struct ImportPreview {
  std::vector<DrawRow> Rows;  // the file's draws
  HistoryDiff Diff;           // from the current history to the file's
  bool StoreExists = false;   // false: the current history is the delivered one
  // Only the user's own file holds draws that could be lost; the delivered history
  // is always there to come back to.
  bool Rewrites() const { return StoreExists && (Diff.Changed > 0 || Diff.Removed > 0); }
};
Result<ImportPreview> PreviewImport(HistoryStore& store, std::vector<DrawRow> rows);

// What an import, a restore or an undo did.
struct ChangeDone {
  HistoryDiff Diff;
  std::string Backup;     // the copy of the history before it, in the backups folder; empty: none
  bool Existed = false;   // the store was there before
  std::size_t Draws = 0;  // the history's draws after it
  // The change is saved, but a step after it failed (folding the -wal file in, making
  // the folder safe on the disk): what failed, for a warning; empty when none did.
  std::string Warning;
};

enum class ImportChoice {
  // The stored draws stay as they are and the file's draws after them are added.
  AddNew,
  // The file's draws become the history, logged as a replace.
  Replace,
  // The data tool's import: the file's draws become the history, logged as an import.
  // Its caller has made sure that this rewrites none of the user's own draws (it adds
  // to them, or stands in for the delivered history, which is always there to come back to).
  Import,
};
// Backs the history up, then writes the import and closes the store. Writes nothing
// (and answers an empty diff) when it would change nothing.
Result<ChangeDone> ApplyImport(HistoryStore& store, const ImportPreview& preview,
                               ImportChoice choice);

// "draw 1 (1991-10-08): 1,18,21,28,34 -> 1,2,3,4,5": a draw an import or restore
// would change or remove, with both numbers ("-" for none).
std::string DrawChangeText(const DrawChange& change);

// Writes the current history as CSV to `target`, durably, never over the store, its
// backups or a special file; through a symbolic link only with `follow`.
Status ExportHistory(HistoryStore& store, const std::filesystem::path& target, bool follow = false);
// The same for `rows`, the history of the store `storeFile` as a reader holds it.
Status ExportDraws(std::span<const DrawRow> rows, const std::filesystem::path& storeFile,
                   const std::filesystem::path& target, bool follow = false);

// What a backup of the history holds.
struct BackupContents {
  int Draws = 0;
  std::string LastDate;  // YYYY-MM-DD of its last draw
};
// One backup of the history: its name, and what it holds or why it cannot be read.
struct BackupEntry {
  std::string Name;
  Result<BackupContents> Contents = BackupContents{};
};
// The backups beside `storeFile`, oldest first.
std::vector<BackupEntry> ListBackupEntries(const std::filesystem::path& storeFile);

// The draws of the backup `name` beside `storeFile`, checked before anything is changed.
Result<std::vector<DrawRow>> ReadBackup(const std::filesystem::path& storeFile,
                                        const std::string& name);
// Backs the current history up, then makes `rows` (a backup's) the history.
// `from` names that backup, which pruning then keeps.
Result<ChangeDone> RestoreHistory(HistoryStore& store, const std::vector<DrawRow>& rows,
                                  const std::string& from = {});

// The change an undo would revert now: its kind and how many draws it touched.
struct UndoTarget {
  std::string Kind;
  std::string Time;
  int Draws = 0;
};
Result<std::optional<UndoTarget>> NextUndo(HistoryStore& store);

// Backs the history up, then reverts the newest change not yet undone. None when there
// is nothing to undo.
Result<std::optional<UndoOutcome>> UndoLastChange(HistoryStore& store);
