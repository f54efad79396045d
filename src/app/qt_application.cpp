#include "app/qt_application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "app/file_menu.h"
#include "app/program_screens.h"
#include "app/quit_signals.h"
#include "app/startup_history.h"
#include "app/store_location.h"
#include "chance/backtest_screen.h"
#include "platform/qt/bitmap_image.h"
#include "platform/qt/display_check.h"
#include "platform/qt/frame_spares.h"
#include "platform/qt/instance_lock.h"
#include "platform/qt/menu_style.h"
#include "platform/qt/presented_image.h"
#include "platform/qt/qt_window_system.h"
#include "platform/qt/raise_server.h"
#include "platform/qt/scale_factor.h"
#include "platform/window/bitmap_resource.h"
#include "shell/session.h"

void UsePrivateRuntimeDirectory(const std::string& directory) {
  // Without a usable runtime directory some Qt platforms complain on stderr at start;
  // the lock's private directory serves them as well.
  const char* current = std::getenv("XDG_RUNTIME_DIR");
  if (current == nullptr || directory != current) setenv("XDG_RUNTIME_DIR", directory.c_str(), 1);
}

void PrepareQtScaling() {
  // The factors a user gives are rounded here, the screen's own by Qt's policy: the
  // product is then whole too.
  RoundScaleFactorsInEnvironment();
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

namespace {

// Every screen with the whole factor Qt gave it and its available area in device
// pixels.
std::vector<ScreenRoom> ScreenRooms() {
  std::vector<ScreenRoom> rooms;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const double ratio = screen->devicePixelRatio();
    const QRect area = screen->availableGeometry();
    rooms.push_back({screen->name().toStdString(), WholeScale(ratio),
                     static_cast<int>(std::lround(area.width() * ratio)),
                     static_cast<int>(std::lround(area.height() * ratio))});
  }
  return rooms;
}

// The copy that runs is asked to come to the front; whatever it answers, this start
// ends with 0 and changes nothing else.
int RaiseRunningCopy(const std::string& directory, int argc, char** argv) {
  int qtArgc = argc > 0 ? 1 : 0;
  char* noArguments[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  QCoreApplication app(qtArgc, noArguments);
  AskRunningCopyToRaise(directory);
  return 0;
}

}  // namespace

void ConfigureQtApplication() {
  QApplication::setApplicationName(QString::fromLatin1(AppName));
  QGuiApplication::setDesktopFileName(QStringLiteral("pentivo"));
  // One font at a fixed pixel size, whatever the desktop's: every button text fits
  // its fixed-size button and the menu bar is equally high everywhere. Setting it
  // also drops the desktop's own menu and button fonts.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  auto* style = new PentivoStyle;
  QApplication::setStyle(style);  // the application takes ownership
  QApplication::setPalette(style->standardPalette());
  if (const Framebuffer* icon = FindBitmap("QX"))
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ImageCopy(*icon))));
  QApplication::setQuitOnLastWindowClosed(false);
  // Every menu bar is the window's own (setNativeMenuBar(false)); without this, Qt
  // first asks the session bus for a global menu at each menu bar it makes.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

int RunQtApplication(int argc, char** argv, const std::filesystem::path& dataFolder) {
  // Before the runtime directory changes: a Wayland display is found in it.
  if (const Status display = PrepareDisplayPlatform(); !display) {
    std::fprintf(stderr, "%s\n", display.Error().c_str());
    return 1;
  }
  const Result<std::string> lockDirectory = ChooseLockDirectory();
  InstanceLock lock;
  switch (!lockDirectory ? InstanceLock::Status::Failed : lock.Acquire(*lockDirectory)) {
    case InstanceLock::Status::Acquired:
      break;
    case InstanceLock::Status::HeldByOther:
      // One copy runs per user, on the folder it was started with: a folder asked for
      // now is not silently taken for the running one's.
      if (!dataFolder.empty()) {
        std::fprintf(stderr,
                     "pentivo: the program is already running, on its own data folder; it "
                     "was brought to the front (--data-dir applies to a new start)\n");
      }
      return RaiseRunningCopy(*lockDirectory, argc, argv);
    case InstanceLock::Status::Failed:
      // Two copies could overwrite each other's draws; better not to start.
      std::fprintf(stderr, "pentivo: cannot make sure only one copy runs: %s\n",
                   (!lockDirectory ? lockDirectory.Error() : lock.Error()).c_str());
      return 1;
  }
  // The instance lock lives in the runtime folder, which a session without one does not
  // share; the lock beside the draws excludes every other writer of them.
  StartupStore store(dataFolder);
  const Status storeLock = store.Lock("pentivo", 10);
  const bool heldByOther =
      !storeLock && storeLock.Code() == static_cast<int>(StoreLock::Outcome::HeldByOther);
  const std::string& holder = storeLock.Error();
  if (heldByOther && holder.starts_with("pentivo (")) {
    // Another copy works on these draws, one the runtime folder did not show (another
    // session's): say which, rather than vanish.
    std::fprintf(stderr, "pentivo: the program (%s) already has these draws open; use that one\n",
                 holder.substr(9, holder.size() - 10).c_str());
    return 0;
  }
  if (heldByOther) {
    std::fprintf(stderr, "pentivo: the draws are in use by %s; try again when it is done\n",
                 storeLock.Error().c_str());
    return 1;
  }
  // A lock that cannot be made at all (a read-only data folder) leaves the program
  // running on what it can read; the start-up message says why nothing is saved.
  UsePrivateRuntimeDirectory(*lockDirectory);

  PrepareQtScaling();
  // The draws are read while Qt connects to the display and sets itself up: at 19,000
  // draws the two take about as long, and neither needs the other. Nothing here
  // touches `store` until the read is taken.
  std::future<StartupRead> read = std::async(
      std::launch::async, [&store, file = store.File()] { return store.Read(file, "pentivo"); });
  // So are the main window's two pictures: touching their two megabytes for the first
  // time costs some 1.5 ms of page faults, on a thread that has nothing else to do.
  std::future<WindowPictures> pictures = std::async(std::launch::async, NewWindowPictures);
  // Qt would read options such as -style or -platform from the command line.
  int qtArgc = argc > 0 ? 1 : 0;
  char* noArguments[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  std::optional<PlatformStartGuard> platformStart(std::in_place);
  std::optional<QApplication> app(std::in_place, qtArgc, noArguments);
  if (const std::string fitted = FittedScreenFactors(ScreenRooms()); !fitted.empty()) {
    // A factor at which the window would not fit its screen: Qt takes its factors only
    // when the application is made, so it is made again with ones that fit. The read
    // ends first: the environment must not change under another thread.
    read.wait();
    app.reset();
    setenv("QT_SCREEN_SCALE_FACTORS", fitted.c_str(), 1);
    unsetenv("QT_SCALE_FACTOR");
    app.emplace(qtArgc, noArguments);
  }
  platformStart.reset();
  ConfigureQtApplication();

  Session session;
  const Status loaded = store.Apply(session, read.get());
  QtWindowSystem system;
  system.UsePicturesForNextWindow(pictures.get());
  system.SetOutputCheck([&store](const std::string& path) -> Status {
    TRY(OutputPlace(path, store.File()));
    return {};
  });
  SetPlatform(&system);
  const QuitSignals quitOnSignal([&system](int) {
    system.Quit(0);
    QCoreApplication::exit(0);  // also ends a message box that is open
  });
  RaiseServer raiseServer;
  raiseServer.Listen(*lockDirectory, [&system] { system.Family().RaiseAll(); });
  const Status started = session.Start(ProgramScreens());
  // The walk-forward test takes longer than any screen's opening at 19,000 draws: it
  // starts on a worker as soon as the main window shows, so the Backtest of Rules
  // finds it ready; not before, where it would share the machine with the first paint.
  if (started)
    system.AfterFirstPicture(*session.MainWindow(), [&session] { PrepareBacktest(session); });
  if (started) system.PrepareScreenFrame(*session.MainWindow());
  FileMenu fileMenu(session, store, system,
                    std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
                        "pentivo-report");
  if (started) fileMenu.Install();
  if (started && !loaded)
    system.ShowMessage(session.MainWindow(), "Veltora 'Pentivo' Lottery Analyzer", loaded.Error());
  if (!started && !system.QuitRequested()) {
    // The user chose to go on without the main window: there is nothing to go on with.
    system.Quit(started.Code());
  }
  const int code = system.RunMessageLoop();
  session.Shutdown();
  SetPlatform(nullptr);
  store.Close();
  return code;
}
