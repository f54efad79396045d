/*
 * Runs the operations on a whole history: import, export, restore, undo and the reading of
 * backups. An import is first compared with the stored draws as a preview and then applied; import
 * and restore both end in one helper that backs up, replaces and closes, while undo keeps the same
 * order with its own plan. Failures before the change is saved come back as errors, and trouble in
 * closing the store afterwards becomes a warning beside the successful result.
 */
#include "store/data_operations.h"

#include "model/calendar.h"
#include "store/csv_history.h"
#include "store/data_files.h"
#include "store/sqlite_db.h"
#include "store/store_backups.h"

namespace {

Result<std::string> MakeBackup(HistoryStore& store) {
  // An empty name is a success: there was no store to copy. Call this before changing anything,
  // since its error text promises that nothing was changed.
  if (!store.Exists()) return std::string();
  Result<std::string> name = store.BackUp(BackupFolderOf(store.File()), BackupsKept);
  if (!name) return Fail(name.Error() + "; nothing was changed");
  return name;
}

// Backs up, replaces and closes: the one road of every change of the whole history.
Result<ChangeDone> ReplaceBackedUp(HistoryStore& store, const std::vector<DrawRow>& rows,
                                   ChangeKind kind) {
  ChangeDone out;
  // Read before the replacement, so it tells whether a store was there when the call began.
  out.Existed = store.Exists();
  TRY_ASSIGN(const std::vector<DrawRow> current, store.Current());
  // A change of nothing makes no backup: each would push a real one out.
  if (out.Existed && DiffHistories(current, rows).Empty()) {
    out.Draws = rows.size();
    return out;
  }
  // Must come before Replace: a failed backup returns here while the old draws are still in place.
  TRY_ASSIGN(out.Backup, MakeBackup(store));
  Result<HistoryDiff> done = store.Replace(rows, kind);
  if (!done) return Fail(done.Error() + "; nothing was changed");
  // Committed: what fails from here on is a warning beside a saved change.
  out.Warning = store.TakeWarning();
  if (Status closed = store.Close(); !closed)
    out.Warning += (out.Warning.empty() ? "" : "; ") + closed.Error();
  out.Diff = std::move(done).Value();
  out.Draws = rows.size();
  return out;
}

}  // namespace

std::filesystem::path BackupFolderOf(const std::filesystem::path& storeFile) {
  return storeFile.parent_path() / BackupFolderName;
}

// Hands on only the notes of the load. The loaded rows are dropped, and the operations below ask
// store.Current() for them.
Result<std::vector<std::string>> OpenForOperation(HistoryStore& store) {
  Result<StoredHistory> loaded = store.Load();
  if (!loaded)
    return Fail("the store " + store.File().string() + " cannot be read (" + loaded.Error() +
                "); move it away first, nothing was changed");
  return std::move(loaded->Notes);
}

Result<std::vector<std::string>> OpenForReading(HistoryStore& store) {
  Result<StoredHistory> loaded = store.LoadForReading();
  if (!loaded)
    return Fail("the store " + store.File().string() + " cannot be read (" + loaded.Error() +
                "); nothing was changed");
  return std::move(loaded->Notes);
}

Result<std::vector<DrawRow>> ReadImportFile(const std::filesystem::path& source) {
  Result<std::string> text = ReadBoundedFile(source, ImportSizeLimit);
  if (!text) return Fail(text.Error() + "; nothing was changed");
  // The export uses the same date function, so the dates in an exported file match the ones
  // expected here.
  Result<std::vector<DrawRow>> parsed = ParseHistoryCsv(*text, IsoDateOfDraw);
  if (!parsed) return Fail(source.string() + ": " + parsed.Error() + "; nothing was changed");
  return parsed;
}

Result<ImportPreview> PreviewImport(HistoryStore& store, std::vector<DrawRow> rows) {
  TRY_ASSIGN(const std::vector<DrawRow> current, store.Current());
  ImportPreview out;
  out.Diff = DiffHistories(current, rows);
  out.Rows = std::move(rows);
  out.StoreExists = store.Exists();
  return out;
}

// Bad lines are not a failure here, unlike in ReadImportFile: they come back inside the CsvCheck.
// Only a file that cannot be read gives an error.
Result<CsvCheck> CheckImportFile(const std::filesystem::path& source, std::size_t maxProblems) {
  Result<std::string> text = ReadBoundedFile(source, ImportSizeLimit);
  if (!text) return Fail(text.Error() + "; nothing was changed");
  return CheckHistoryCsv(*text, IsoDateOfDraw, maxProblems);
}

Result<ChangeDone> ApplyImport(HistoryStore& store, const ImportPreview& preview,
                               ImportChoice choice) {
  // Nothing to write, so no backup is made. Under AddNew, altered draws do not count: a preview
  // with 3 changed and 0 added draws ends here.
  if (preview.Diff.Empty() || (choice == ImportChoice::AddNew && preview.Diff.Added == 0)) {
    TRY_ASSIGN(const std::vector<DrawRow> current, store.Current());
    return ChangeDone{{}, {}, store.Exists(), current.size(), {}};
  }
  // Every choice but AddNew writes the previewed rows whole; Replace differs from the others only
  // in the kind passed on with the change.
  if (choice != ImportChoice::AddNew) {
    return ReplaceBackedUp(
        store, preview.Rows,
        choice == ImportChoice::Replace ? ChangeKind::Replace : ChangeKind::Import);
  }
  TRY_ASSIGN(std::vector<DrawRow> rows, store.Current());
  // The history the preview was made on may have grown since; then there is less to add.
  if (rows.size() >= preview.Rows.size())
    return ChangeDone{{}, {}, store.Exists(), rows.size(), {}};
  // Appends only the draws beyond the stored length: with 100 stored and 103 previewed, rows 100
  // to 102 are added, and the stored 100 stay even where the preview differs. The size test above
  // keeps the start of this range inside the preview.
  rows.insert(rows.end(), preview.Rows.begin() + static_cast<std::ptrdiff_t>(rows.size()),
              preview.Rows.end());
  return ReplaceBackedUp(store, rows, ChangeKind::Import);
}

std::string DrawChangeText(const DrawChange& change) {
  return "draw " + std::to_string(change.Index) + " (" + IsoDateOfDraw(change.Index) +
         "): " + NumbersText(change.Old) + " -> " + NumbersText(change.New);
}

Status ExportDraws(std::span<const DrawRow> rows, const std::filesystem::path& storeFile,
                   const std::filesystem::path& target, bool follow) {
  // Refuses a bad target before the rows are turned into text. WriteOutputFile checks again,
  // because it writes to the place that its own check answers.
  if (Result<std::filesystem::path> allowed = CheckOutputTarget(target, storeFile, follow);
      !allowed)
    return Fail(allowed.Error() + "; nothing was written");
  return WriteOutputFile(target, FormatHistoryCsv(rows, IsoDateOfDraw), storeFile, follow);
}

Status ExportHistory(HistoryStore& store, const std::filesystem::path& target, bool follow) {
  // Checked here as well, so a refused target is reported without reading the draws from the
  // store.
  if (Result<std::filesystem::path> allowed = CheckOutputTarget(target, store.File(), follow);
      !allowed)
    return Fail(allowed.Error() + "; nothing was written");
  TRY_ASSIGN(const std::vector<DrawRow> rows, store.Current());
  return ExportDraws(rows, store.File(), target, follow);
}

std::vector<BackupEntry> ListBackupEntries(const std::filesystem::path& storeFile) {
  std::vector<BackupEntry> out;
  const std::filesystem::path folder = BackupFolderOf(storeFile);
  for (const std::string& name : ListBackups(folder)) {
    const Result<StoredHistory> copy = ReadStore(folder / name);
    if (!copy) {
      // An unreadable copy keeps its place in the list with its error, so one damaged backup
      // neither hides itself nor stops the listing.
      out.push_back(BackupEntry{name, copy.Failed()});
      continue;
    }
    const int draws = static_cast<int>(copy->Rows.size());
    // Draws count from 0, so a copy with 100 of them ends at draw 99, whose date is shown.
    out.push_back(BackupEntry{name, BackupContents{draws, IsoDateOfDraw(draws - 1)}});
  }
  return out;
}

Result<std::vector<DrawRow>> ReadBackup(const std::filesystem::path& storeFile,
                                        const std::string& name) {
  // Tested before the name becomes part of a path.
  if (!IsBackupName(name))
    return Fail("'" + name + "' is not the name of a backup (see pentivo-data backups)");
  const std::filesystem::path file = BackupFolderOf(storeFile) / name;
  Result<StoredHistory> copy = ReadStore(file);
  if (!copy) return Fail("the backup " + name + " cannot be read (" + copy.Error() + ")");
  // A missing file is not a read error: it arrives as a success with Exists unset and needs its
  // own answer.
  if (!copy->Exists) return Fail("there is no backup " + file.string());
  return std::move(copy->Rows);
}

Result<ChangeDone> RestoreHistory(HistoryStore& store, const std::vector<DrawRow>& rows,
                                  const std::string& from) {
  // Marked first, so the backup made of the replaced history cannot prune it.
  if (!from.empty()) static_cast<void>(MarkBackupInUse(BackupFolderOf(store.File()), from));
  // An empty `from` skips the marking, and a failed mark is ignored: the restore goes ahead either
  // way.
  return ReplaceBackedUp(store, rows, ChangeKind::Restore);
}

Result<std::optional<UndoTarget>> NextUndo(HistoryStore& store) {
  // Asked at every look at the File menu, the first time right after the main window
  // shows: only the newest change's rows are read, not the whole log, which an
  // import makes 19,000 rows long. ChangeToUndo's choice, in SQL.
  TRY_ASSIGN(Database* const db, store.OpenDatabase());
  // No database means nothing to undo, which is an empty success and not an error.
  if (db == nullptr) return std::optional<UndoTarget>();
  try {
    Statement newest = db->Prepare(
        "SELECT change FROM changes WHERE kind <> 'undo' AND undone IS NULL"
        " ORDER BY seq DESC LIMIT 1");
    if (!newest.Step()) return std::optional<UndoTarget>();
    const std::int64_t target = newest.Integer(0);
    // One change can span several rows of the log. If its rows are seq 40 to 42, kind and time
    // come from row 42 and the count gives 3 draws.
    Statement last =
        db->Prepare("SELECT kind, time FROM changes WHERE change = ?1 ORDER BY seq DESC LIMIT 1");
    last.Bind(1, target);
    Statement count = db->Prepare("SELECT count(*) FROM changes WHERE change = ?1");
    count.Bind(1, target);
    if (!last.Step() || !count.Step()) return std::optional<UndoTarget>();
    UndoTarget out;
    out.Kind = last.Text(0);
    out.Time = last.Text(1);
    out.Draws = static_cast<int>(count.Integer(0));
    return std::optional<UndoTarget>(std::move(out));
  } catch (const SqliteError& e) {
    // The statements above report errors by throwing; here the exception is turned into the Result
    // that callers test.
    return store.Broken(e);
  }
}

Result<std::optional<UndoOutcome>> UndoLastChange(HistoryStore& store) {
  // Checked first: nothing to undo, or an undo refused, leaves backups/ as it was.
  Result<std::optional<UndoOutcome>> plan = store.PlanUndo();
  // Passes on both a failure and an empty plan. Past this line the Result and the optional inside
  // it are both filled, which the double dereference below relies on.
  if (!plan || !*plan) return plan;
  // The backup has to precede ApplyUndo to hold the draws as they were before the undo; if it
  // fails, the undo is not applied.
  TRY(MakeBackup(store));
  TRY(store.ApplyUndo(**plan));

  // Read after the undo, because the backup to protect is the one equal to the history now in
  // force. If this read fails, the marking is skipped and the undo still stands.
  if (Result<std::vector<DrawRow>> now = store.Current(); now) {
    // Looked for only where pruning is near: below that no backup is removed.
    const std::filesystem::path folder = BackupFolderOf(store.File());
    // The + 1 allows for one more backup: if BackupsKept were 10, the search would begin at 9
    // files.
    if (ListBackups(folder).size() + 1 >= static_cast<std::size_t>(BackupsKept)) {
      if (const std::string from = BackupHolding(folder, *now); !from.empty())
        static_cast<void>(MarkBackupInUse(folder, from));
    }
  }
  (*plan)->Warning = store.TakeWarning();
  // The undo is already applied, so a failed close is added to the warning and does not turn the
  // result into an error.
  if (Status closed = store.Close(); !closed)
    (*plan)->Warning += ((*plan)->Warning.empty() ? "" : "; ") + closed.Error();
  return plan;
}
