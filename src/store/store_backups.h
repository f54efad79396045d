#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "model/draw_history.h"

class Database;

// Copies of the store kept in backups/ beside it before anything replaces the
// history: draws-YYYYMMDDTHHMMSSZ.sqlite in UTC (a second copy within the same second
// gets -2, -3 ...), oldest first by that name. Pruning keeps the newest copy of each of
// the newest few distinct histories, and the one the stored history came from.

constexpr int BackupsKept = 20;
constexpr const char* BackupFolderName = "backups";

// Copies the open store `source` with SQLite's backup API (a consistent snapshot, also
// of what waits in its -wal file) into a new file of `folder`, synced and renamed into
// place whole; then removes all but the newest `keep`. Returns the new file's name.
Result<std::string> BackUpDatabase(Database& source, const std::filesystem::path& folder, int keep);
// The same for a history that has no file yet (the delivered one).
Result<std::string> BackUpRows(std::span<const DrawRow> rows, const std::filesystem::path& folder,
                               int keep);

// Notes in `folder` that the history now stored came from the backup `name` (the newest
// restore, or the backup that holds what the newest undo went back to): pruning never
// removes it, whatever comes after.
Status MarkBackupInUse(const std::filesystem::path& folder, const std::string& name);

// The newest backup in `folder` that holds exactly `rows`; empty when none does.
std::string BackupHolding(const std::filesystem::path& folder, std::span<const DrawRow> rows);

// Removes what interrupted backups left in `folder` (NAME.part and its journal, -wal
// and -shm files, for backup names only). For a writer under the lock: no backup is
// being made then.
void RemoveInterruptedBackups(const std::filesystem::path& folder);

// True for the names BackUp* make, and only those: no folder part, nothing else.
bool IsBackupName(const std::string& name);

// The backups in `folder`, oldest first.
std::vector<std::string> ListBackups(const std::filesystem::path& folder);
