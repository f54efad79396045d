/*
 * Decides from the environment, the installed plugins and trial connections whether Qt can show
 * windows, and on which platform. ProbeDisplays gathers the facts into a DisplayProbe,
 * ChoosePlatform turns them into a platform name or a one-line problem without touching the
 * system, and PrepareDisplayPlatform writes the answer back into the environment for Qt to read.
 * PlatformStartGuard covers what the probe could not foresee: it swaps Qt's message handler while
 * the application object is built, and shares its state with that handler through file-level
 * variables.
 */
#include "platform/qt/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/concat.h"

namespace {

constexpr std::array<std::string_view, 7> HeadlessPlatforms = {
    "offscreen", "minimal", "minimalegl", "vnc", "linuxfb", "eglfs", "vkkhrdisplay"};

constexpr const char* NoDisplay = "pentivo: no display found; set DISPLAY or WAYLAND_DISPLAY";
constexpr const char* NoXcbPlugin =
    "pentivo: showing windows on X11 needs Qt's xcb platform plugin: install libqt6gui6";
constexpr const char* NoWaylandPlugin =
    "pentivo: showing windows on Wayland needs Qt's wayland platform plugin: install "
    "qt6-wayland, or set DISPLAY to use X11";
constexpr const char* NoPluginStarted =
    "pentivo: no Qt platform plugin could start: install libqt6gui6 for X11 or qt6-wayland for "
    "Wayland";

// A variable that is set but empty counts as not set.
bool Set(const char* value) {
  return value != nullptr && *value != '\0';
}

// The first entry of a QT_QPA_PLATFORM list ("wayland;xcb"), without its options
// ("offscreen:fontengine=freetype").
std::string_view FirstPlatform(std::string_view list) {
  // Without a separator, find returns npos and substr keeps the whole text.
  list = list.substr(0, list.find(';'));
  return list.substr(0, list.find(':'));
}

// Looks at every entry, not just the first. For "xcb;vnc:port=5901" the entry "xcb" does not
// match, four characters are dropped, and "vnc" then matches once its options are cut off.
bool NamesHeadlessPlatform(std::string_view list) {
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    const std::string_view entry = FirstPlatform(list.substr(0, end));
    for (std::string_view headless : HeadlessPlatforms)
      if (entry == headless) return true;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return false;
}

// Whether something accepts a connection on the Unix socket `path`, in the file
// system or (`abstract`) in the abstract namespace.
bool SocketAnswers(const std::string& path, bool abstract) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;  // cannot tell: leave it to Qt
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a NUL byte
  // Keeps the copy inside sun_path with a NUL byte to spare. On Linux, where it has 108 bytes,
  // that leaves 107 for a file path and 106 for an abstract name.
  const std::size_t length = std::min(path.size(), sizeof address.sun_path - 1 - offset);
  std::memcpy(address.sun_path + offset, path.data(), length);
  // An abstract name is measured by this size, not by a NUL at its end, so passing sizeof address
  // would make the trailing zeros part of the name. For the abstract "/tmp/.X11-unix/X0" the size
  // on Linux is 2 + 1 + 17 = 20.
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + length);
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0;
  ::close(fd);
  return connected;
}

std::string UnreachableX(const char* display) {
  return Concat({"pentivo: cannot reach the X display ", display});
}

std::string UnreachableCompositor(const DisplayProbe& p) {
  return Concat({"pentivo: no Wayland compositor answers on WAYLAND_DISPLAY ", p.WaylandDisplay,
                 "; start the desktop session first, or set DISPLAY to use X11"});
}

bool WaylandUsable(const DisplayProbe& p) {
  return Set(p.WaylandDisplay) && p.WaylandPlugin && p.CompositorAnswers;
}

// Why Wayland cannot serve, for a WAYLAND_DISPLAY that is set.
std::string WaylandProblem(const DisplayProbe& p) {
  // A missing plugin is named first, even if the compositor is silent too.
  return p.WaylandPlugin ? UnreachableCompositor(p) : std::string(NoWaylandPlugin);
}

// A platform the user named in QT_QPA_PLATFORM: kept, and only the displays it needs
// are checked.
Result<std::string> CheckChosenPlatform(const DisplayProbe& p) {
  // Only the first entry is judged, so "wayland;xcb" is checked as Wayland. Names other than xcb
  // and wayland pass unchecked, and the empty result tells PrepareDisplayPlatform to leave the
  // variable alone.
  const std::string_view first = FirstPlatform(p.QpaPlatform);
  if (first == "xcb") {
    if (!p.XcbPlugin) return Fail(NoXcbPlugin);
    if (!p.XServerAnswers) return Fail(UnreachableX(p.Display));
  } else if (first == "wayland" || first.starts_with("wayland-")) {
    if (!Set(p.WaylandDisplay)) return Fail(NoDisplay);
    if (!p.WaylandPlugin || !p.CompositorAnswers) return Fail(WaylandProblem(p));
  }
  return std::string();
}

bool PluginInstalled(const std::vector<std::string>& folders, const char* file) {
  // The overload with an error code does not throw: a folder that cannot be read counts as one
  // without the plugin.
  std::error_code ignored;
  for (const std::string& folder : folders)
    if (std::filesystem::exists(folder + "/" + file, ignored)) return true;
  return false;
}

// Where Qt looks for platform plugins: its own folder, and those the environment adds.
std::vector<std::string> PlatformPluginFolders() {
  std::vector<std::string> folders;
  if (const char* own = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"); Set(own))
    folders.emplace_back(own);
  // These entries are plugin roots, so the platforms subfolder is added; the variable above names
  // the plugin folder itself.
  if (const char* extra = std::getenv("QT_PLUGIN_PATH"); Set(extra))
    for (const QString& folder : QString::fromLocal8Bit(extra).split(u':', Qt::SkipEmptyParts))
      folders.push_back(folder.toStdString() + "/platforms");
  folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
  return folders;
}

}  // namespace

bool HasDisplay(const char* display, const char* waylandDisplay, const char* qpaPlatform) {
  if (Set(display) || Set(waylandDisplay)) return true;
  return Set(qpaPlatform) && NamesHeadlessPlatform(qpaPlatform);
}

bool XServerReachable(const char* display) {
  // [host]:number[.screen]
  const std::string_view name(display);
  // The last colon is the one before the number, as a host may hold colons itself: "::1:0" splits
  // into "::1" and "0". For ":0.1" the host is empty and the screen is cut off, leaving "0".
  const std::size_t colon = name.rfind(':');
  if (colon == std::string_view::npos) return true;
  const std::string_view host = name.substr(0, colon);
  std::string_view rest = name.substr(colon + 1);
  rest = rest.substr(0, rest.find('.'));
  if (rest.empty() || rest.size() > 5 ||
      rest.find_first_not_of("0123456789") != std::string_view::npos)
    return true;
  if (!host.empty() && host != "unix") {
    // Remote or TCP displays are left to Qt: a blocking network probe at start-up
    // would cost more than it saves.
    return true;
  }
  const std::string path = Concat({"/tmp/.X11-unix/X", rest});
  // An X server may listen on either kind of socket, so one answer is enough.
  return SocketAnswers(path, true) || SocketAnswers(path, false);
}

std::string WaylandSocketPath(const char* waylandDisplay, const char* runtimeDir) {
  if (!Set(waylandDisplay)) return {};
  if (waylandDisplay[0] == '/') return waylandDisplay;
  if (!Set(runtimeDir)) return {};
  return Concat({runtimeDir, "/", waylandDisplay});
}

// The order of the tests is the policy: the user's choice, then X11, then Wayland. An X server
// that answers while the xcb plugin is missing still yields "wayland" if that is usable, and only
// otherwise the plugin message.
Result<std::string> ChoosePlatform(const DisplayProbe& p) {
  if (!HasDisplay(p.Display, p.WaylandDisplay, p.QpaPlatform)) return Fail(NoDisplay);
  if (Set(p.QpaPlatform)) return CheckChosenPlatform(p);
  if (Set(p.Display) && p.XServerAnswers) {
    if (p.XcbPlugin) return std::string("xcb");
    if (WaylandUsable(p)) return std::string("wayland");
    return Fail(NoXcbPlugin);
  }
  if (WaylandUsable(p)) return std::string("wayland");
  if (Set(p.Display)) return Fail(UnreachableX(p.Display));
  // Reached only with DISPLAY unset, so HasDisplay has made sure that WAYLAND_DISPLAY is set.
  return Fail(WaylandProblem(p));
}

DisplayProbe ProbeDisplays() {
  DisplayProbe p;
  // These pointers lead into the environment and are not copies, so setting the same variable
  // later can leave them stale.
  p.Display = std::getenv("DISPLAY");
  p.WaylandDisplay = std::getenv("WAYLAND_DISPLAY");
  p.QpaPlatform = std::getenv("QT_QPA_PLATFORM");
  const std::vector<std::string> folders = PlatformPluginFolders();
  p.XcbPlugin = PluginInstalled(folders, "libqxcb.so");
  p.WaylandPlugin = PluginInstalled(folders, "libqwayland-generic.so") ||
                    PluginInstalled(folders, "libqwayland-egl.so");
  if (Set(p.Display)) p.XServerAnswers = XServerReachable(p.Display);
  if (Set(std::getenv("WAYLAND_SOCKET"))) {
    p.CompositorAnswers = true;  // the compositor handed over a connected socket
  } else if (Set(p.WaylandDisplay)) {
    const std::string socket = WaylandSocketPath(p.WaylandDisplay, std::getenv("XDG_RUNTIME_DIR"));
    // An empty path means a relative name without a runtime directory, which counts as no answer.
    p.CompositorAnswers = !socket.empty() && SocketAnswers(socket, false);
  }
  return p;
}

// Has to run before the application object is built, since Qt reads QT_QPA_PLATFORM then, and
// before other threads use the environment, since setenv is not safe beside them.
Status PrepareDisplayPlatform() {
  const DisplayProbe probe = ProbeDisplays();
  TRY_ASSIGN(const std::string platform, ChoosePlatform(probe));
  if (!platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  if (platform == "wayland") {
    const std::string socket =
        WaylandSocketPath(probe.WaylandDisplay, std::getenv("XDG_RUNTIME_DIR"));
    if (!socket.empty()) setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
  }
  return {};
}

namespace {

// Qt takes a plain function as handler, so the state it needs sits here, and only one guard may
// live at a time.
QtMessageHandler PreviousHandler = nullptr;
// Owns copies of the category and text, because the context's pointers need not outlast the
// logging call.
struct HeldMessage {
  QtMsgType Type;
  QByteArray Category;
  QString Text;
};
std::vector<HeldMessage> Held;

void PlatformStartHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Nothing has been shown or saved yet; the instance lock goes with the process.
    std::fprintf(stderr, "%s\n", NoPluginStarted);
    // _Exit runs no destructors or exit handlers and need not flush streams, so the line is pushed
    // out first.
    std::fflush(stderr);
    std::_Exit(1);
  }
  const std::string_view category = context.category != nullptr ? context.category : "";
  // The prefix also takes in subcategories such as "qt.qpa.plugin".
  if (category.starts_with("qt.qpa")) {
    Held.push_back({type, QByteArray(context.category), text});
    return;
  }
  if (PreviousHandler != nullptr) PreviousHandler(type, context, text);
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() {
  Held.clear();
  PreviousHandler = qInstallMessageHandler(PlatformStartHandler);
}

PlatformStartGuard::~PlatformStartGuard() {
  // Must come before the loop: with PlatformStartHandler still installed, replayed messages would
  // be appended to Held while it is being walked.
  qInstallMessageHandler(PreviousHandler);
  for (const HeldMessage& m : Held) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.Category.constData());
    qt_message_output(m.Type, context, m.Text);
  }
  Held.clear();
}
