#include <QApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_screens.h"
#include "app/render_setup.h"
#include "app/startup_history.h"
#include "app/store_location.h"
#include "app/version.h"
#include "platform/headless/headless_system.h"
#include "platform/qt/instance_lock.h"
#include "platform/qt/png_file.h"
#include "platform/qt/qt_dialog.h"
#include "shell/session.h"

// pentivo-render: draws one screen (or dialog) to a PNG file without a display.
namespace {

constexpr int UsageFault = 2;

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "pentivo-render: %s\n", reason.c_str());
  return UsageFault;
}

int RenderDialog(int argc, char** argv, const RenderRequest& request) {
  // Dialogs are real widgets: they need an application, on the platform that needs no
  // display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A runtime directory of the user's own keeps Qt from warning about a missing one.
  if (const Result<std::string> runtime = ChooseLockDirectory())
    qputenv("XDG_RUNTIME_DIR", runtime->c_str());
  QApplication app(argc, argv);
  const Result<std::filesystem::path> place =
      OutputPlace(request.Out, UserStoreFile(), request.Follow);
  if (!place) return Refuse(place.Error());
  const Status drawn = RenderDialogToFile(request.Dialog, place->string());
  return drawn ? 0 : Refuse(drawn.Error());
}

// The picture, then the place it may go, then the write: the first failure counts.
Status RenderToFile(const RenderRequest& request, Session& session, HeadlessWindowSystem& system) {
  TRY_ASSIGN(const Framebuffer* const pixels, RenderScreen(request, session, system));
  TRY_ASSIGN(const std::filesystem::path place,
             OutputPlace(request.Out, UserStoreFile(), request.Follow));
  return WritePng(*pixels, place.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const Result<RenderRequest> parsed = ParseRenderArgs(args);
  if (!parsed) return Refuse(parsed.Error());
  const RenderRequest& request = *parsed;
  if (request.Help) {
    std::fputs(RenderUsage().c_str(), stdout);
    return 0;
  }
  if (request.Version) return PrintVersion("pentivo-render");
  if (const Result<std::filesystem::path> place =
          OutputPlace(request.Out, UserStoreFile(), request.Follow);
      !place)
    return Refuse(place.Error());
  if (request.Screen == "dialog") return RenderDialog(argc, argv, request);

  HeadlessWindowSystem system;
  SetPlatform(&system);
  StartupStore store;
  Session session;
  if (const Status loaded = store.Load(session, "pentivo-render"); !loaded)
    std::fprintf(stderr, "pentivo-render: %s\n", loaded.Error().c_str());
  if (const Status started = session.Start(ProgramScreens()); !started)
    return Refuse("the main window could not be made: " + started.Error());

  const Status outcome = RenderToFile(request, session, system);
  const int code = outcome ? 0 : Refuse(outcome.Error());

  session.Shutdown();
  SetPlatform(nullptr);
  store.Close();
  return code;
}
