#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"

class Database;

// Which file the side files at a store's place were written for. SQLite replays a
// -wal file (or rolls back with a journal) onto whatever database it finds under the
// matching name, so a backup copied over the store, or a store brought in from
// elsewhere, would silently take the old file's changes, or be damaged by them.
//
// Every store holds a random salt in its table store_owner, written into the main file
// itself (never only into the -wal), and draws.sqlite.owner beside it records the salt
// and inode of the file the writer had open. A side file whose main file then shows
// another salt, no salt or another inode was written for another file and is moved into
// recovered/. Without a record (a store of an older build, or one whose claim was cut
// off) nothing tells them apart, and the side files are taken as the file's own, as
// SQLite would.

constexpr const char* OwnerSuffix = ".owner";
constexpr const char* RecoveredFolderName = "recovered";

std::filesystem::path OwnerFileOf(const std::filesystem::path& database);

// A -wal or -journal file with something in it lies beside `database`.
bool HasPendingSideFiles(const std::filesystem::path& database);

// False only when the side files beside the existing `database` were provably written
// for another file.
bool SideFilesBelongTo(const std::filesystem::path& database);

// Moves every side file of `database` into recovered/ beside it, with the time in the
// name, adding one note per file that says why (`why`) and what the user can do. False
// when one could not be moved: then nothing may be opened or made at that place.
bool PutSideFilesAside(const std::filesystem::path& database, const std::string& why,
                       std::vector<std::string>& notes);

// Makes `db` (open read-write on `database`, under the writers' lock, no transaction
// open) the owner of the side files at its place: gives it a salt if it has none, folds
// that into the main file, and records it beside it. A failure leaves no record, which
// only means that a later look cannot tell.
Status ClaimSideFiles(Database& db, const std::filesystem::path& database);
