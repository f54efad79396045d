// The main window's "File" popup as a user works it: the file dialogs answered, the
// import preview read and pressed, the undo item's name, the backups and a restore, a
// CSV dropped on the window, the report opened in the browser, and the open screens
// showing the new history at once.

#include "app/file_menu.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "app/startup_history.h"
#include "app/store_location.h"
#include "dates/date_selection.h"
#include "gui_fixture.h"
#include "model/calendar.h"
#include "shell/draw_saving.h"
#include "store/csv_history.h"
#include "store/history_store.h"
#include "support/live_session.h"

namespace {

// Used both to make files for import and as the expected text of an export, so the two directions
// are held to one format.
std::string Csv(const std::vector<DrawRow>& rows) {
  return FormatHistoryCsv(rows, IsoDateOfDraw);
}

// The delivered 820 draws plus `count` more, whose last number runs 5, 6, 7 and so on. A smaller
// count gives a prefix of a larger one, so importing 5 after 2 adds three draws and changes none.
std::vector<DrawRow> WithNewDraws(int count) {
  std::vector<DrawRow> rows = DeliveredHistory();
  for (int i = 0; i < count; ++i)
    rows.push_back(DrawRow{1, 2, 3, 4, static_cast<std::uint8_t>(5 + i)});
  return rows;
}

// Catches what the program hands the desktop's browser.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> Opened;
 public slots:
  // QDesktopServices finds this slot by the string "Open", so the name here and the one passed to
  // setUrlHandler must agree. Q_OBJECT in a source file also needs the .moc include at the end.
  void Open(const QUrl& url) { Opened.append(url); }
};

// Gives each test its own data folder, a started session and an installed FileMenu. The Preview
// step leaves what it saw in the members at the end, for the test to check once the dialogs are
// closed.
class FileMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X's, so it needs a string it can modify.
    std::string pattern = (std::filesystem::temp_directory_path() / "pentivo-file-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    previous_ = qgetenv("XDG_DATA_HOME");
    // Must come before the store is loaded, so that the user's store file is looked for in the
    // temporary folder and not in the real one.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir_ / "data").string()));
    static_cast<void>(store_.Load(Live()));
    SetPlatform(&system_);
    ASSERT_TRUE(Live().Start(ProgramScreens()).Ok());
    // Created last, since it is handed the running session, the loaded store and the window
    // system. The report program is expected beside the main binary.
    menu_ = std::make_unique<FileMenu>(
        Live(), store_, system_,
        std::filesystem::path(PENTIVO_BIN).parent_path() / "pentivo-report");
    menu_->Install();
    SettleEvents();
  }
  // Undoes SetUp from the end: the menu goes while the session, store and window system it was
  // given still stand, the platform is withdrawn only after the shutdown, and the folder is
  // removed once the store is closed.
  void TearDown() override {
    menu_.reset();
    Live().Shutdown();
    SettleEvents();
    SetPlatform(nullptr);
    store_.Close();
    qputenv("XDG_DATA_HOME", previous_);
    std::filesystem::remove_all(dir_);
    // Live() outlasts the fixture, so draws imported by one test would otherwise be the starting
    // history of the next.
    LoadDeliveredHistory(Live().Draws);
  }

  // Replaces a file of the same name. Binary mode keeps the line ends as given, and the unnamed
  // stream closes at the end of its statement, so the file is complete on return.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Finds an item by the object name "action-" plus its id; null if the popup has no such item.
  QAction* Item(int id) const {
    return menu_->Menu()->findChild<QAction*>(QStringLiteral("action-%1").arg(id));
  }

  QWidget* MainFrame() const { return system_.FrameOf(Live().MainWindow()); }
  QWidget* TopFrame() const { return system_.FrameOf(Live().TopWindow()); }

  // Runs `start` (which opens modal boxes one after the other) and hands each box, in
  // order, to the next of `steps`.
  void WithModals(const std::function<void()>& start,
                  std::vector<std::function<void(QWidget*)>> steps) {
    // Both live on the heap because the timers share them, and these fire inside the modal loops
    // while start() has not yet returned.
    auto remaining = std::make_shared<std::vector<std::function<void(QWidget*)>>>(std::move(steps));
    auto next = std::make_shared<std::function<void()>>();
    *next = [remaining, next] {
      if (remaining->empty()) return;
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) {
        // No box yet: look again in 10 ms.
        QTimer::singleShot(10, *next);
        return;
      }
      // Copied out and removed first: the step can run a nested loop in which the next timer
      // fires, and that one must find its own step at the front.
      auto step = remaining->front();
      remaining->erase(remaining->begin());
      // Before the step: it may open the next box from inside itself.
      QTimer::singleShot(10, *next);
      step(modal);
    };
    // Queued before start(), which may block until the last box has closed.
    QTimer::singleShot(0, *next);
    start();
    SettleEvents();
    EXPECT_TRUE(remaining->empty()) << remaining->size() << " modal box(es) did not appear";
  }

  // Answers a file dialog with `path`.
  static std::function<void(QWidget*)> Choose(const std::filesystem::path& path) {
    // The path is captured by value, because the step runs after the caller's argument may be
    // gone.
    return [path](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr) << "no file dialog came up: " << modal->metaObject()->className()
                                 << " " << Texts(*modal);
      dialog->selectFile(QString::fromStdString(path.string()));
      // QFileDialog makes its accept() protected; called through QDialog it is accessible, and the
      // virtual call still runs the file dialog's own version.
      static_cast<QDialog*>(dialog)->accept();
    };
  }

  // The preview, read and saved as a picture to look at, then handed to `act`.
  std::function<void(QWidget*)> Preview(const std::string& shot,
                                        std::function<void(QDialog&)> act) {
    // Everything is recorded before `act`, which usually closes the dialog. Afterwards only the
    // copied texts and flags may be used, not the two button pointers.
    return [this, shot, act](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      ASSERT_EQ(dialog->objectName().toStdString(), "import-preview") << Texts(*dialog);
      dialog->grab().save(QString::fromStdString((ShotFolder() / shot).string()));
      seen_ = Texts(*dialog);
      title_ = dialog->windowTitle();
      add_ = dialog->findChild<QPushButton*>(QStringLiteral("import-add"));
      replace_ = dialog->findChild<QPushButton*>(QStringLiteral("import-replace"));
      addEnabled_ = add_->isEnabled();
      addDefault_ = add_->isDefault();
      // isHidden() asks about the button's own state; isVisible() would also depend on whether its
      // parents are shown.
      replaceShown_ = !replace_->isHidden();
      act(*dialog);
    };
  }

  // PENTIVO_SHOTS names the folder for the pictures, the temporary directory otherwise. Tests that
  // reuse a picture name overwrite the earlier one.
  static std::filesystem::path ShotFolder() {
    const char* folder = std::getenv("PENTIVO_SHOTS");
    return folder != nullptr ? folder : std::filesystem::temp_directory_path();
  }

  // Every text the dialog shows, one per line.
  static std::string Texts(QWidget& dialog) {
    // Labels come first, then the text lists, whatever their places on screen; tests should look
    // for phrases and not rely on the order.
    std::string out;
    for (QLabel* label : dialog.findChildren<QLabel*>()) out += label->text().toStdString() + "\n";
    for (QPlainTextEdit* list : dialog.findChildren<QPlainTextEdit*>())
      out += list->toPlainText().toStdString() + "\n";
    return out;
  }

  // Reads the file anew, so comparing with it shows what was really saved and not just what is in
  // memory. An unreadable store fails the test and gives no rows.
  std::vector<DrawRow> StoredRows() {
    Result<StoredHistory> read = ReadStore(UserStoreFile());
    EXPECT_TRUE(read && read->Exists);
    return read ? read->Rows : std::vector<DrawRow>();
  }

  std::filesystem::path dir_;
  QByteArray previous_;
  QtWindowSystem system_;
  StartupStore store_;
  // Declared after the window system and the store it was given, so that it is also destroyed
  // before them.
  std::unique_ptr<FileMenu> menu_;
  std::string seen_;
  QString title_;
  // Valid only while a preview is open.
  QPushButton* add_ = nullptr;
  QPushButton* replace_ = nullptr;
  bool addEnabled_ = false;
  bool addDefault_ = false;
  bool replaceShown_ = false;
};

TEST_F(FileMenuTest, ThePopupStandsBeforeHelpWithItsShortcuts) {
  QStringList titles;
  // Only entries with a submenu count as popups. "File" must be the last but one: with five
  // titles, index 3.
  for (QAction* a : system_.HostOf(*Live().MainWindow())->MenuBar()->actions())
    if (a->menu() != nullptr) titles << a->text();
  ASSERT_GE(titles.size(), 3);
  EXPECT_EQ(titles.indexOf(QStringLiteral("File")), titles.size() - 2)
      << titles.join(',').toStdString();
  EXPECT_GT(titles.indexOf(QStringLiteral("File")), titles.indexOf(QStringLiteral("Statistics")));
  const std::pair<int, const char*> items[] = {
      {FileCmd::Import, "Ctrl+O"},  {FileCmd::Export, "Ctrl+E"},      {FileCmd::Undo, "Ctrl+Z"},
      {FileCmd::Backups, "Ctrl+B"}, {FileCmd::WriteReport, "Ctrl+R"}, {FileCmd::Exit, "Ctrl+Q"}};
  for (const auto& [id, keys] : items) {
    QAction* action = Item(id);
    ASSERT_NE(action, nullptr) << id;
    // toString() gives the portable form by default, so "Ctrl+O" reads the same on every desktop.
    EXPECT_EQ(action->shortcut().toString().toStdString(), keys) << id;
  }
  EXPECT_EQ(Item(FileCmd::Import)->text(), QStringLiteral("Import Draws..."));
  // Nothing was changed yet: there is nothing to undo.
  EXPECT_EQ(Item(FileCmd::Undo)->text(), QStringLiteral("Undo Last Change"));
  EXPECT_FALSE(Item(FileCmd::Undo)->isEnabled());
}

// By the keyboard alone: Ctrl+O, the file, Enter takes "Add New Draws"; the open
// screen counts the new draws at once; Ctrl+Z, named for the import, takes them back.
TEST_F(FileMenuTest, AnImportIsPreviewedAddedShownEverywhereAndUndone) {
  const auto file = Write("new.csv", Csv(WithNewDraws(12)));
  Live().MainWindow()->Command(Cmd::OpenFrequency);
  SettleEvents();
  ASSERT_EQ(Live().State(), Screen::Frequency);
  // Compared after the import; a higher count shows that the open screen was repainted without
  // being reopened.
  const int paintsBefore = system_.HostOf(*Live().TopWindow())->Paints();

  // The key goes to the open screen's frame, not the main window's, so the shortcut has to work
  // from there too.
  WithModals([this] { QTest::keyClick(TopFrame(), Qt::Key_O, Qt::ControlModifier); },
             {Choose(file), Preview("import-preview-add.png",
                                    [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); })});
  EXPECT_TRUE(title_.startsWith(QStringLiteral("Import"))) << title_.toStdString();
  // 820 delivered draws and 12 new ones.
  EXPECT_NE(seen_.find("832 draws"), std::string::npos) << seen_;
  EXPECT_NE(seen_.find("12 draws would be added, 0 changed and 0 removed"), std::string::npos)
      << seen_;
  EXPECT_TRUE(addEnabled_);
  EXPECT_TRUE(addDefault_);
  EXPECT_FALSE(replaceShown_) << "nothing would change or go";

  // The history in memory and the file on disk are checked separately, since either could be
  // updated without the other.
  EXPECT_EQ(Live().Draws.Count(), 832);
  EXPECT_EQ(StoredRows(), WithNewDraws(12));
  EXPECT_GT(system_.HostOf(*Live().TopWindow())->Paints(), paintsBefore)
      << "the open screen was not painted anew";

  // Brings the undo item's name and enabled state up to date before they are read.
  menu_->UpdateItems();
  EXPECT_EQ(Item(FileCmd::Undo)->text(), QStringLiteral("Undo Import of 12 Draws"));
  ASSERT_TRUE(Item(FileCmd::Undo)->isEnabled());
  // The user is back in the screen's window (the offscreen platform gives no window
  // the focus back when a dialog closes).
  TopFrame()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(TopFrame()));
  QTest::keyClick(TopFrame(), Qt::Key_Z, Qt::ControlModifier);
  SettleEvents();
  EXPECT_EQ(Live().Draws.Count(), 820);
  EXPECT_EQ(StoredRows(), DeliveredHistory());
  EXPECT_EQ(Item(FileCmd::Undo)->text(), QStringLiteral("Undo Last Change"));
  EXPECT_FALSE(Item(FileCmd::Undo)->isEnabled());
}

// A file that rewrites stored draws offers "Replace History"; the first changed draws
// are listed old and new; the date screen that is open follows the shorter history.
TEST_F(FileMenuTest, AReplaceIsOfferedShownAndFollowedByTheOpenDateScreen) {
  // The user's own file first, so that the import rewrites draws of theirs.
  const auto longer = Write("longer.csv", Csv(WithNewDraws(3)));
  WithModals([this] { Item(FileCmd::Import)->trigger(); },
             {Choose(longer),
              Preview("unused.png", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); })});
  ASSERT_EQ(Live().Draws.Count(), 823);
  // Of the 823 stored draws this keeps the first 700 and alters the one at index 5: 1 changed and
  // 123 removed.
  std::vector<DrawRow> other(DeliveredHistory().begin(), DeliveredHistory().begin() + 700);
  other[5] = DrawRow{1, 2, 3, 4, 5};
  const auto file = Write("other.csv", Csv(other));

  Live().MainWindow()->Command(Cmd::OpenTrendDate);
  SettleEvents();
  Live().TopWindow()->Command(Cmd::LastEnteredDraw);
  // Draws count from 0, so the last of 823 is 822; the replacement will leave this selection
  // beyond the end.
  ASSERT_EQ(Live().Chosen.Date.Selected, 822);

  WithModals([this] { Item(FileCmd::Import)->trigger(); },
             {Choose(file), Preview("import-preview-replace.png", [this](QDialog&) {
                // Pressed with the mouse, because Enter belongs to the Add button, which is
                // disabled for this file.
                ASSERT_TRUE(replace_ != nullptr);
                QTest::mouseClick(replace_, Qt::LeftButton);
              })});
  EXPECT_TRUE(replaceShown_);
  EXPECT_FALSE(addEnabled_) << "the file adds nothing";
  EXPECT_NE(seen_.find("0 draws would be added, 1 changed and 123 removed"), std::string::npos)
      << seen_;
  EXPECT_NE(seen_.find("draw 5 (" + IsoDateOfDraw(5) + "): "), std::string::npos) << seen_;
  EXPECT_NE(seen_.find(" -> 1,2,3,4,5"), std::string::npos) << seen_;
  // 1 changed and 123 removed make 124 entries; with 114 left over, ten are listed.
  EXPECT_NE(seen_.find("... and 114 more"), std::string::npos) << seen_;

  EXPECT_EQ(StoredRows(), other);
  EXPECT_EQ(Live().Draws.Count(), 700);
  // The selection moved from 822 to the last draw that still exists, and the limit follows the new
  // count.
  EXPECT_EQ(Live().Chosen.Date.Selected, 699);
  EXPECT_EQ(Live().Chosen.Date.Limit, 700);
  Live().TopWindow()->Command(Cmd::DrawAhead);
  EXPECT_EQ(Live().Chosen.Date.Selected, 699) << "beyond the new history";
  menu_->UpdateItems();
  EXPECT_EQ(Item(FileCmd::Undo)->text(), QStringLiteral("Undo Replace of 124 Draws"));
}

// Every bad line of the file is listed by its number; only "Cancel" can be pressed.
TEST_F(FileMenuTest, AFileWithProblemsIsListedByLineAndChangesNothing) {
  std::string text = Csv(WithNewDraws(2));
  text.replace(text.find("\n3,"), 1, "\n3,x,");
  text += "822,2001-01-01,1,2,3,4,36\n";
  const auto file = Write("bad.csv", text);
  WithModals([this] { Item(FileCmd::Import)->trigger(); },
             {Choose(file), Preview("import-preview-problems.png", [](QDialog& d) {
                QTest::keyClick(&d, Qt::Key_Return);  // the default does nothing here
                ASSERT_TRUE(d.isVisible());
                QTest::keyClick(&d, Qt::Key_Escape);
              })});
  EXPECT_NE(seen_.find("line 5: 9 fields, expected 7"), std::string::npos) << seen_;
  EXPECT_NE(seen_.find("line 824: date"), std::string::npos) << seen_;
  EXPECT_FALSE(addEnabled_);
  EXPECT_FALSE(replaceShown_);
  EXPECT_EQ(Live().Draws.Count(), 820);
  // Not even an unchanged copy may have been written: the store file does not exist before a first
  // change.
  EXPECT_FALSE(std::filesystem::exists(UserStoreFile()));
}

TEST_F(FileMenuTest, ACsvDroppedOnTheMainWindowOpensThePreview) {
  const auto file = Write("dropped.csv", Csv(WithNewDraws(1)));
  // Declared outside both events, which only point to it, so that it outlives them.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
  QWidget* frame = MainFrame();
  const QPoint at(320, 200);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &enter);
  // Qt offers the drop only to a widget that accepted the drag before it.
  EXPECT_TRUE(enter.isAccepted()) << "the window refused the drag";
  WithModals(
      [&] {
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // Gives a preview that is opened only after the drop event has returned the chance to come
        // up within this call.
        SettleEvents();
      },
      {Preview("unused.png", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); })});
  EXPECT_NE(seen_.find("1 draw would be added"), std::string::npos) << seen_;
  EXPECT_EQ(Live().Draws.Count(), 821);
}

TEST_F(FileMenuTest, BackupsListTheirDrawsAndARestoreAsksFirst) {
  // The first import makes 822 draws and creates the store; the second makes 825 and backs up the
  // 822. That leaves exactly one backup.
  for (int n : {2, 5}) {
    const auto file = Write("f.csv", Csv(WithNewDraws(n)));
    WithModals([this] { Item(FileCmd::Import)->trigger(); },
               {Choose(file),
                Preview("unused.png", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); })});
  }
  ASSERT_EQ(Live().Draws.Count(), 825);
  std::vector<std::string> lines;
  auto readList = [&lines](QWidget* modal) {
    auto* list = modal->findChild<QListWidget*>(QStringLiteral("backup-list"));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  };
  auto pressRestore = [](QWidget* modal) {
    QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("backup-restore")),
                      Qt::LeftButton);
  };
  auto answer = [](const char* button) {
    // Only the pointer is captured, which is enough because string literals are passed in, and
    // these last as long as the program.
    return [button](QWidget* modal) {
      ASSERT_EQ(modal->objectName(), QStringLiteral("restore-question"));
      QTest::mouseClick(modal->findChild<QPushButton*>(QString::fromLatin1(button)),
                        Qt::LeftButton);
    };
  };
  // Asked, and declined: nothing changes, the list stays.
  WithModals([this] { Item(FileCmd::Backups)->trigger(); },
             {[&](QWidget* m) {
                readList(m);
                // The question opens on top of the list, so the next step runs from inside this
                // click. Once it is declined the list is the active box again, and the third step
                // closes it.
                pressRestore(m);
              },
              answer("restore-no"),
              [](QWidget* m) {
                QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("backup-close")),
                                  Qt::LeftButton);
              }});
  ASSERT_EQ(lines.size(), 1U) << "the first import had no file of the user's to back up";
  EXPECT_TRUE(lines[0].ends_with("   822 draws, the last of " + IsoDateOfDraw(821))) << lines[0];
  EXPECT_EQ(Live().Draws.Count(), 825);
  // Asked, and restored: the newest backup, 822 draws, is the history.
  WithModals([this] { Item(FileCmd::Backups)->trigger(); }, {pressRestore, answer("restore-yes")});
  EXPECT_EQ(Live().Draws.Count(), 822);
  EXPECT_EQ(StoredRows(), WithNewDraws(2));
  menu_->UpdateItems();
  // Going from 825 to 822 draws touches 3, and a restore can itself be undone.
  EXPECT_EQ(Item(FileCmd::Undo)->text(), QStringLiteral("Undo Restore of 3 Draws"));
}

TEST_F(FileMenuTest, AnExportWritesTheHistoryAndRefusesTheStoreItself) {
  const auto target = dir_ / "out.csv";
  WithModals([this] { Item(FileCmd::Export)->trigger(); }, {Choose(target)});
  std::ifstream in(target, std::ios::binary);
  // The extra parentheses keep this from being read as the declaration of a function.
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, Csv(DeliveredHistory()));

  const auto store = Write("draws-link.csv", "");
  // Write() served only to get the path; the empty file has to make way for a link of the same
  // name.
  std::filesystem::remove(store);
  // Nothing has been saved in this test, so the store's folder may not exist yet.
  std::filesystem::create_directories(UserStoreFile().parent_path());
  // The chosen name ends in .csv and lies outside the store's folder, but the link leads to
  // draws.lock inside it. The refusal therefore has to follow the link and not judge by the name.
  std::filesystem::create_symlink(UserStoreFile().parent_path() / "draws.lock", store);
  std::string told;
  auto confirmReplace = [](QWidget* m) {  // the file dialog asks before replacing a file
    auto* box = qobject_cast<QMessageBox*>(m);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
  };
  auto readMessage = [&told](QWidget* m) {
    auto* box = qobject_cast<QMessageBox*>(m);
    ASSERT_NE(box, nullptr);
    told = box->text().toStdString();
    // The message box is modal too; unless it is closed, the export never returns to the test.
    box->accept();
  };
  WithModals([this] { Item(FileCmd::Export)->trigger(); },
             {Choose(store), confirmReplace, readMessage});
  EXPECT_NE(told.find("nothing was written"), std::string::npos) << told;
}

TEST_F(FileMenuTest, AReportIsWrittenAndOpenedInTheBrowser) {
  UrlCatcher catcher;
  // From here on file URLs go to the catcher and no real browser is started.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
  const auto folder = dir_ / "report";
  std::filesystem::create_directories(folder);
  WithModals([this] { Item(FileCmd::WriteReport)->trigger(); }, {Choose(folder)});
  EXPECT_FALSE(Item(FileCmd::WriteReport)->isEnabled()) << "one report at a time";
  // Waits for the report up to 600 times 50 ms, 30 seconds, and stops as soon as a URL arrives.
  for (int i = 0; i < 600 && catcher.Opened.isEmpty(); ++i) QTest::qWait(50);
  // Done before the fatal check below: leaving the test early would destroy the catcher while it
  // was still registered as the handler.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.Opened.size(), 1);
  EXPECT_EQ(catcher.Opened[0].toLocalFile().toStdString(), (folder / "index.html").string());
  EXPECT_TRUE(std::filesystem::exists(folder / "index.html"));
  // The item is available again once the report is finished.
  EXPECT_TRUE(Item(FileCmd::WriteReport)->isEnabled());
}

}  // namespace

#include "file_menu_test.moc"
