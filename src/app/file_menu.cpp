/*
 * Runs the main window's File popup and carries out its items on the user's draws. Import, undo
 * and restore take one path: StoreToChange gives the store, one store operation changes it, and
 * Follow then brings the draw model, the chosen date, the windows and the menu texts into line. A
 * dropped file and the Import item meet in ImportFile. The report runs in a child process, and
 * reporting_ is set while it does, which holds back a second one. Install comes first: without it
 * there are no actions, and UpdateItems returns at once.
 */
#include "app/file_menu.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

#include "app/backups_dialog.h"
#include "app/import_preview_dialog.h"
#include "app/startup_history.h"
#include "dates/date_selection.h"
#include "model/draw_history.h"
#include "platform/qt/qt_window_system.h"
#include "shell/commands.h"
#include "shell/screen_table.h"
#include "shell/session.h"

namespace {

constexpr const char* Caption = "Veltora 'Pentivo' Lottery Analyzer";
// A preview lists this many problems of a bad file; a file with more is not one to
// read through line by line anyway.
constexpr std::size_t ProblemsShown = 50;

QString FromPath(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

// For the undo item, so with a capital: 1 gives "1 Draw", 12 gives "12 Draws", and 0 takes the
// plural too.
QString DrawsText(int n) {
  return n == 1 ? QStringLiteral("1 Draw") : QStringLiteral("%1 Draws").arg(n);
}

// The one local file a drag carries, or empty.
QString DroppedFile(const QMimeData* data) {
  // Two files at once, or a drag of plain text, count as no file; eventFilter then leaves the
  // event to the frame.
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  // A link dragged from a web page is a URL as well, but it names no file on this machine.
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The date screen open, if one is: its choice follows a changed history.
std::optional<ChoiceKind> OpenDateScreen(const Session& session) {
  // The first window whose row has one of the two navigations decides. Windows of other screens,
  // or without a row, are passed over, so a chart open above its date screen does not hide that
  // date screen.
  for (const auto& w : session.Windows()) {
    const ScreenRow* row = session.FindScreen(w->State());
    if (row == nullptr) continue;
    if (row->Navigate == Navigation::Archive) return ChoiceKind::Archive;
    if (row->Navigate == Navigation::Entry) return ChoiceKind::Entry;
  }
  // With no date screen open Follow leaves the chosen date as it is.
  return std::nullopt;
}

}  // namespace

// A kind that is none of the four named here reads as "Entry", so a new kind of change needs its
// own branch to get its own word. Kind "replace" with 3 draws gives "Undo Replace of 3 Draws".
QString UndoItemText(const std::optional<UndoTarget>& next) {
  if (!next) return QStringLiteral("Undo Last Change");
  QString what;
  if (next->Kind == "import")
    what = QStringLiteral("Import");
  else if (next->Kind == "replace")
    what = QStringLiteral("Replace");
  else if (next->Kind == "restore")
    what = QStringLiteral("Restore");
  else if (next->Kind == "correction")
    what = QStringLiteral("Correction");
  else
    what = QStringLiteral("Entry");
  return QStringLiteral("Undo %1 of %2").arg(what, DrawsText(next->Draws));
}

// Session, store and window system are held by reference and must outlive the menu; only the
// tool's path is its own.
FileMenu::FileMenu(Session& session, StartupStore& store, QtWindowSystem& system,
                   std::filesystem::path reportTool)
    : session_(session), store_(store), system_(system), reportTool_(std::move(reportTool)) {}

// Both members are QPointers and read as null if the widget or the process has gone first. A
// running report is a child of this object and is killed with it after this body; without the
// disconnect its signals could still reach handlers that use a menu half taken down.
FileMenu::~FileMenu() {
  if (frame_) frame_->removeEventFilter(this);
  if (reporting_) reporting_->disconnect(this);
}

// Without a main window or its host nothing is set up, and undo_ and report_ stay null.
void FileMenu::Install() {
  TMainWindow* main = session_.MainWindow();
  QtWindowHost* host = main != nullptr ? system_.HostOf(*main) : nullptr;
  if (host == nullptr) return;
  QMenuBar* bar = host->MenuBar();
  menu_ = new QMenu(QStringLiteral("File"), bar);
  menu_->setObjectName(QStringLiteral("menu-File"));
  // Before the separator that puts "Help" at the right end: after every popup of the
  // screens' own.
  QAction* before = nullptr;
  for (QAction* action : bar->actions()) {
    if (action->isSeparator()) {
      before = action;
      break;
    }
  }
  // In a bar without a separator `before` is still null, and insertMenu then puts the popup at the
  // end.
  bar->insertMenu(before, menu_);

  // One row per menu item, in menu order. A null Run marks the item that goes to the main window
  // instead of a method of this class.
  struct Item {
    int Id;
    const char* Text;
    QKeySequence Keys;
    void (FileMenu::*Run)();
  };
  const Item items[] = {
      {FileCmd::Import, "Import Draws...", QKeySequence(Qt::CTRL | Qt::Key_O), &FileMenu::Import},
      {FileCmd::Export, "Export Draws...", QKeySequence(Qt::CTRL | Qt::Key_E), &FileMenu::Export},
      {FileCmd::Undo, "Undo Last Change", QKeySequence(Qt::CTRL | Qt::Key_Z), &FileMenu::Undo},
      {FileCmd::Backups, "Backups...", QKeySequence(Qt::CTRL | Qt::Key_B), &FileMenu::Backups},
      {FileCmd::WriteReport, "Write Report...", QKeySequence(Qt::CTRL | Qt::Key_R),
       &FileMenu::WriteReport},
      {FileCmd::Exit, "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q), nullptr},
  };
  for (const Item& item : items) {
    if (item.Id == FileCmd::WriteReport || item.Id == FileCmd::Exit) menu_->addSeparator();
    QAction* action = menu_->addAction(QString::fromLatin1(item.Text));
    action->setObjectName(QStringLiteral("action-%1").arg(item.Id));
    action->setShortcut(item.Keys);
    // From every window of the program: the screens cover the main window. A modal
    // dialog blocks them, as it blocks the windows beneath it.
    action->setShortcutContext(Qt::ApplicationShortcut);
    if (item.Run != nullptr) {
      // Copied out of the row because the lambda outlives `items`, which ends with this method.
      const auto run = item.Run;
      connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
    } else {
      // The main window's own way out, with all it does on the way.
      connect(action, &QAction::triggered, this, [this] {
        if (TMainWindow* w = session_.MainWindow()) w->Command(Cmd::ExitProgram);
      });
    }
    // These two are kept because UpdateItems changes them later; the other items stay as they are
    // made here.
    if (item.Id == FileCmd::Undo) undo_ = action;
    if (item.Id == FileCmd::WriteReport) report_ = action;
  }
  // Read again at each opening. The shortcuts work without opening the menu, and a grayed action
  // ignores its keys, so Follow and WriteReport call UpdateItems as well.
  connect(menu_, &QMenu::aboutToShow, this, [this] { UpdateItems(); });

  frame_ = host->Frame();
  frame_->setAcceptDrops(true);
  // The filter sees the frame's drag and drop events before the frame does; the destructor takes
  // it off again.
  frame_->installEventFilter(this);
  // The undo item is named from the store's change log, which grows with the store
  // (an import of 19,000 draws logs each): read once the main window is on screen,
  // not before its first paint. Until then it is grayed, as with nothing to undo.
  undo_->setEnabled(false);
  report_->setEnabled(reporting_ == nullptr);
  host->AfterFirstShow([this] { UpdateItems(); });
}

// Store not held, change log unreadable or nothing to undo all end the same way here: `next` stays
// empty and the item is grayed under its general text. No message is shown, since this runs at
// every opening of the menu.
void FileMenu::UpdateItems() {
  if (undo_ == nullptr) return;
  std::optional<UndoTarget> next;
  if (const Result<HistoryStore*> store = store_.Held()) {
    Result<std::optional<UndoTarget>> found = NextUndo(**store);
    if (found) next = *found;
  }
  undo_->setText(UndoItemText(next));
  undo_->setEnabled(next.has_value());
  report_->setEnabled(reporting_ == nullptr);
}

// True ends the event here, false passes it on to the frame as if there were no filter.
bool FileMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != frame_) return false;
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types.
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (DroppedFile(drag->mimeData()).isEmpty()) return false;
    drag->acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    // The path is taken out now and copied into the queued call, because the event and its data
    // are gone when that call runs.
    const QString file = DroppedFile(drop->mimeData());
    if (file.isEmpty()) return false;
    drop->acceptProposedAction();
    // After the drop has ended: the drag source waits for its answer meanwhile.
    QMetaObject::invokeMethod(
        this, [this, file] { ImportFile(file); }, Qt::QueuedConnection);
    return true;
  }
  return false;
}

QWidget* FileMenu::Frame() const {
  return system_.FrameOf(session_.MainWindow());
}

void FileMenu::Tell(const std::string& text) const {
  system_.ShowMessage(session_.MainWindow(), Caption, text);
}

// The store is asked for anew before each change and the pointer is not kept, so a store no longer
// held is noticed at the next use.
HistoryStore* FileMenu::StoreToChange() const {
  const Result<HistoryStore*> store = store_.Held();
  if (!store) {
    Tell("Your draws cannot be changed now: " + store.Error() + ". Nothing was changed.");
    return nullptr;
  }
  return *store;
}

void FileMenu::Import() {
  QFileDialog dialog(Frame(), QStringLiteral("Import Draws"), QDir::homePath(),
                     QStringLiteral("Draw files (*.csv *.txt);;All files (*)"));
  dialog.setObjectName(QStringLiteral("import-file-dialog"));
  // Qt's own dialog rather than the desktop's, so the object name set above belongs to the widgets
  // really shown.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  ImportFile(dialog.selectedFiles().front());
}

// Order matters: the store is asked for before the file is read, the preview is made before the
// dialog opens, and nothing is imported until the user has chosen. A file that cannot be checked
// at all ends in a message, while one with bad lines still opens the dialog, which lists them.
void FileMenu::ImportFile(const QString& file) {
  HistoryStore* store = StoreToChange();
  if (store == nullptr) return;
  Result<CsvCheck> check = CheckImportFile(ToPath(file), ProblemsShown);
  if (!check) {
    Tell(check.Error());
    return;
  }
  std::optional<ImportPreview> preview;
  if (check->Problems.empty()) {
    // Comes before the comparison, and a failure ends the import with no dialog shown. The notes
    // of a success are not used.
    if (Result<std::vector<std::string>> notes = OpenForOperation(*store); !notes) {
      Tell(notes.Error());
      return;
    }
    // The rows are moved out of `check` here. The dialog below still gets `check`, but takes from
    // it only the problems and the More flag, and counts the rows in the preview.
    Result<ImportPreview> made = PreviewImport(*store, std::move(check->Rows));
    if (!made) {
      Tell(made.Error());
      return;
    }
    preview = std::move(made).Value();
  }
  ImportPreviewDialog dialog(Frame(), file, *check, preview ? &*preview : nullptr);
  dialog.exec();
  // Closing the dialog in any way but its two import buttons leaves Cancel. The test of `preview`
  // also guards the dereference below.
  if (dialog.Chosen() == ImportPreviewDialog::Choice::Cancel || !preview) return;
  const ImportChoice choice = dialog.Chosen() == ImportPreviewDialog::Choice::Replace
                                  ? ImportChoice::Replace
                                  : ImportChoice::AddNew;
  // Applies the very preview the user was shown rather than a new comparison.
  Result<ChangeDone> done = ApplyImport(*store, *preview, choice);
  // Even a failed change may have been cut off after the backup: the model reads the
  // store again either way.
  Follow();
  if (!done) Tell(done.Error());
}

// Reads only the session's draws, so it does not go through StoreToChange and works when the store
// is not held.
void FileMenu::Export() {
  QFileDialog dialog(Frame(), QStringLiteral("Export Draws"),
                     QDir::home().filePath(QStringLiteral("draws.csv")),
                     QStringLiteral("Draw files (*.csv);;All files (*)"));
  dialog.setObjectName(QStringLiteral("export-file-dialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A typed "june" becomes "june.csv"; a name that already has a suffix keeps it.
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::filesystem::path target = ToPath(dialog.selectedFiles().front());
  // The history the windows show: the stored one, or without the lock what was read.
  if (const Status written = ExportDraws(session_.Draws.All(), store_.File(), target); !written)
    Tell(written.Error());
}

void FileMenu::Undo() {
  HistoryStore* store = StoreToChange();
  if (store == nullptr) return;
  Result<std::optional<UndoOutcome>> undone = UndoLastChange(*store);
  // Runs before the result is looked at, so the windows are brought up to date after a failed undo
  // too.
  Follow();
  if (!undone) Tell(undone.Error());
}

void FileMenu::Backups() {
  BackupsDialog dialog(Frame(), ListBackupEntries(store_.File()),
                       [this](const std::string& name) -> std::string {
                         // The backup is read before the store is asked for, so one that cannot be
                         // read leaves the history untouched. Follow comes after the restore
                         // whether it worked or not.
                         Result<std::vector<DrawRow>> rows = ReadBackup(store_.File(), name);
                         if (!rows) return rows.Error();
                         HistoryStore* store = StoreToChange();
                         if (store == nullptr) return "";
                         Result<ChangeDone> done = RestoreHistory(*store, *rows);
                         Follow();
                         return done ? std::string() : done.Error();
                       });
  dialog.exec();
}

void FileMenu::WriteReport() {
  // One report at a time. The item is grayed meanwhile, and this holds even if the call comes
  // another way.
  if (reporting_) return;
  QFileDialog dialog(Frame(), QStringLiteral("Write Report into Folder"), QDir::homePath());
  dialog.setObjectName(QStringLiteral("report-folder-dialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString folder = dialog.selectedFiles().front();
  // Its own process: the report draws every screen headless, which the window's thread
  // must not wait for, and reads the draws as any reader does.
  auto* process = new QProcess(this);
  // Set before the start, since a failed start may be reported from within start() and its handler
  // clears this again.
  reporting_ = process;
  // Kept apart so that the message on failure quotes the tool's error output alone.
  process->setProcessChannelMode(QProcess::SeparateChannels);
  connect(
      process, &QProcess::finished, this,
      [this, process, folder](int code, QProcess::ExitStatus status) {
        const QString errors = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
        // Deleted later, because this handler runs inside a signal of that same process.
        process->deleteLater();
        // Cleared by hand and before UpdateItems: the process still exists until the event loop
        // deletes it, so the QPointer would not be null yet and the report item would stay gray.
        reporting_ = nullptr;
        UpdateItems();
        // Both are tested because the exit code means something only after a normal exit.
        if (status != QProcess::NormalExit || code != 0) {
          Tell("The report could not be written into " + folder.toStdString() + ": " +
               (errors.isEmpty() ? std::string("pentivo-report failed") : errors.toStdString()));
          return;
        }
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("index.html"))));
      });
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    // Only a failed start goes without a finished signal. A crash, for one, also ends in the
    // handler above, and cleaning up here too would do it twice.
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    reporting_ = nullptr;
    UpdateItems();
    Tell("The report could not be written: " + reportTool_.string() + " cannot be started.");
  });
  // The arguments go as a list without a shell, so a folder name with spaces stays one argument.
  // The tool gets the folder of the store's file: for /data/a/draws.sqlite that is /data/a.
  process->start(FromPath(reportTool_),
                 {QStringLiteral("--out"), folder, QStringLiteral("--data-dir"),
                  FromPath(store_.File().parent_path())});
  UpdateItems();
}

// The order counts: the model first, then the chosen date, which is fitted to the new number of
// draws, then the painting, which shows both, and the menu last. A failure is told only if it has
// a text, and the later steps run in any case.
void FileMenu::Follow() {
  if (const Status followed = store_.Follow(session_); !followed && !followed.Error().empty())
    Tell(followed.Error());
  if (const std::optional<ChoiceKind> kind = OpenDateScreen(session_))
    session_.Chosen.Date = AfterHistoryChanged(session_.Chosen.Date, *kind, session_.Draws.Count());
  for (const auto& w : session_.Windows())
    if (QtWindowHost* host = system_.HostOf(*w)) host->EraseAndPaintWhole();
  UpdateItems();
}
