#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

// The file handling around the store that must not lose or leak anything: bounded
// reading of files the user names, durable replacement of files we write, and the
// check that keeps an output from landing on the draws themselves.

// No history file comes near this: 19,055 exported lines take about 600 KiB.
constexpr std::size_t ImportSizeLimit = 16u << 20;

// Reads a regular file of at most `limit` bytes. A folder, a pipe, a device or a
// larger file is refused without reading it, so no input can make memory grow
// without bound or block the tool.
Result<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t limit);
// The same for a file this program only ever replaces whole (WriteFileDurably): it is
// never seen half written, so it is read at once, without waiting for a file changed
// moments ago to rest. A file just copied or moved into place counts as changed, and
// the wait made the first start on a copied-in store some 140 ms longer.
Result<std::string> ReadReplacedWholeFile(const std::filesystem::path& path, std::size_t limit);

// Replaces (or creates) `target` with `bytes` so that it is either the old file or
// the whole new one, also after a crash or a power cut: a private temporary file made
// with mkstemp in the same folder (never through a planted link), written, fsynced,
// renamed over the target, and the folder fsynced. Every failing step is reported and
// leaves the target as it was.
Status WriteFileDurably(const std::filesystem::path& target, std::string_view bytes);

// fsyncs a file or a folder; the failure is a failure, not a shrug.
Status SyncPath(const std::filesystem::path& path);

// The files SQLite keeps beside a database while it works on it.
std::vector<std::filesystem::path> SideFilesOf(const std::filesystem::path& database);

// Where an output may be written: `target` itself, or with `follow` the file its
// symbolic links lead to. Refused, with one plain line that ends in what to do: the
// store `storeFile`, its side files, its owner record and its lock (by name, and by
// device and inode after resolving links, which also catches a hard link); anything
// inside its backups/ or recovered/ folders; a folder, a device, a FIFO or a socket (by
// lstat and again after resolving); and a symbolic link unless `follow` is given.
Result<std::filesystem::path> CheckOutputTarget(const std::filesystem::path& target,
                                                const std::filesystem::path& storeFile,
                                                bool follow = false);

// CheckOutputTarget, then WriteFileDurably at the place it answers: the one writer of
// every output (export, a rendered picture, the report's files).
Status WriteOutputFile(const std::filesystem::path& target, std::string_view bytes,
                       const std::filesystem::path& storeFile, bool follow = false);
